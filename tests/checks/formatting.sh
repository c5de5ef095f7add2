#!/bin/sh
# Checks that every C++ file of the program, its tests, benchmarks and fuzzers
# is formatted as the project's .clang-format says.
# Usage: formatting.sh SOURCE_DIR
# Each version of clang-format formats a little differently, so the check asks
# version 14, Debian 12's, and exits 77, which CTest counts as skipped, without it.
root=$1
formatter=""
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null 2>&1 &&
        "$candidate" --version | grep -q 'version 14\.'; then
        formatter=$candidate
        break
    fi
done
if [ -z "$formatter" ]; then
    echo "Skipped: clang-format 14 is not installed (Debian 12's clang-format; tools/setup.sh installs it)."
    exit 77
fi

cd "$root" || exit 1
folders=""
for folder in src tests bench fuzz; do
    [ -d "$folder" ] && folders="$folders $folder"
done
# shellcheck disable=SC2086 # the folders are separate words
count=$(find $folders -type f \( -name '*.cpp' -o -name '*.h' \) | wc -l)
# shellcheck disable=SC2086
if find $folders -type f \( -name '*.cpp' -o -name '*.h' \) \
    -exec "$formatter" --dry-run --Werror {} +; then
    echo "$count files are formatted as .clang-format says."
else
    echo "Some files are not formatted as .clang-format says; run $formatter -i on them."
    exit 1
fi
