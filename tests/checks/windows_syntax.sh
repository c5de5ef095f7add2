#!/bin/sh
# Checks the syntax of Windows-only sources with a MinGW-w64 cross compiler.
# Usage: windows_syntax.sh COMPILER ARGUMENT_FILE...
# Each argument file holds one source and the arguments its target compiles it with.
# Exits 77, which CTest counts as skipped, where the compiler is missing.
compiler=$1
shift
if ! command -v "$compiler" >/dev/null 2>&1; then
    echo "Skipped: $compiler is not installed (Debian's g++-mingw-w64-x86-64-posix; tools/setup.sh installs it)."
    exit 77
fi
status=0
for arguments in "$@"; do
    source=$(tail -n 1 "$arguments" | tr -d '"')
    if "$compiler" -fsyntax-only "@$arguments"; then
        echo "compiles for Windows: $source"
    else
        echo "does not compile for Windows: $source"
        status=1
    fi
done
exit $status
