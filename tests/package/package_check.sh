#!/usr/bin/env bash
# The checks of the Debian package, one per CTest entry:
#   package_check.sh build   BUILD_DIR SOURCE_DIR  makes the package with cpack
#   package_check.sh desktop BUILD_DIR SOURCE_DIR  desktop-file-validate
#   package_check.sh appstream BUILD_DIR SOURCE_DIR  appstreamcli validate
#   package_check.sh unpacked BUILD_DIR SOURCE_DIR  the unpacked report works
#   package_check.sh lintian BUILD_DIR SOURCE_DIR  lintian finds no error
# A check whose tool is missing exits 77, which CTest shows as skipped.
set -euo pipefail

check=$1
build=$(cd "$2" && pwd)
source=$(cd "$3" && pwd)
out=$build/package-test

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (tools/setup.sh installs it)"
    done
}

the_package() {
    local found=("$out"/zifarion_*.deb)
    [ -f "${found[0]}" ] || skip "no package was made (see the test package_build)"
    echo "${found[0]}"
}

# Unpacks the package into a new folder and prints its path.
unpack() {
    local root
    root=$(mktemp -d)
    dpkg-deb -x "$(the_package)" "$root"
    echo "$root"
}

case $check in
build)
    need cpack dpkg-deb dpkg-shlibdeps
    rm -rf "$out"
    cpack --config "$build/CPackConfig.cmake" -B "$out" >"$build/package-test.log" 2>&1 ||
        { cat "$build/package-test.log"; exit 1; }
    version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
    expected="$out/zifarion_${version}_$(dpkg --print-architecture).deb"
    [ -f "$expected" ] || { echo "expected $expected; made:"; ls "$out"; exit 1; }
    dpkg-deb --info "$expected"
    ;;
desktop)
    need desktop-file-validate dpkg-deb
    root=$(unpack)
    trap 'rm -rf "$root"' EXIT
    desktop-file-validate "$root/usr/share/applications/zifarion.desktop"
    echo "the desktop entry is valid"
    ;;
appstream)
    need appstreamcli dpkg-deb
    root=$(unpack)
    trap 'rm -rf "$root"' EXIT
    appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml
    ;;
unpacked)
    need dpkg-deb
    root=$(unpack)
    trap 'rm -rf "$root"' EXIT
    for file in usr/bin/zifarion usr/bin/zifarion-report \
        usr/share/man/man1/zifarion.1.gz usr/share/man/man1/zifarion-report.1.gz \
        usr/share/applications/zifarion.desktop \
        usr/share/icons/hicolor/256x256/apps/zifarion.png \
        usr/share/icons/hicolor/scalable/apps/zifarion.svg \
        usr/share/doc/zifarion/copyright usr/share/doc/zifarion/changelog.gz; do
        [ -f "$root/$file" ] || { echo "the package lacks /$file"; exit 1; }
    done
    # From a folder with no ../Zifarion/Interpritation the unpacked program
    # must find the texts unpacked beside it.
    elsewhere=$root/elsewhere/deeper
    mkdir -p "$elsewhere"
    arguments=(--name АЛЕКСАНДР --date 10.01.1960 --today 14.12.2025)
    (cd "$elsewhere" && "$root/usr/bin/zifarion-report" "${arguments[@]}") >"$root/unpacked.txt"
    "$build/bin/zifarion-report" "${arguments[@]}" \
        --library "$source/Zifarion/Interpritation" >"$root/built.txt"
    [ -s "$root/unpacked.txt" ] || { echo "the unpacked zifarion-report printed nothing"; exit 1; }
    cmp "$root/built.txt" "$root/unpacked.txt"
    echo "the unpacked zifarion-report makes the report from the unpacked texts"
    # The manual page made from --help keeps its Cyrillic.
    page=$(gzip -dc "$root/usr/share/man/man1/zifarion-report.1.gz")
    if ! grep -q 'Ход расчёта' <<<"$page" || grep -q '????' <<<"$page"; then
        echo "zifarion-report's manual page lost its Cyrillic"
        exit 1
    fi
    echo "zifarion-report's manual page shows its Cyrillic"
    # The register of people needs Qt's SQLite driver, a plugin no library links.
    dpkg-deb -f "$(the_package)" Depends | grep -q 'libqt6sql6-sqlite' ||
        { echo "the package does not depend on Qt's SQLite driver"; exit 1; }
    # A list never makes a register; an import does.
    printf 'name,birth_date,note\nАННА,05.03.1980,\n' > "$root/people.csv"
    "$root/usr/bin/zifarion-report" --people import "$root/people.csv" --db "$root/people.sqlite"
    [ -s "$root/people.sqlite" ] || { echo "the unpacked zifarion-report made no register"; exit 1; }
    "$root/usr/bin/zifarion-report" --people list --db "$root/people.sqlite" | grep -q '"name":"АННА"' ||
        { echo "the unpacked zifarion-report does not list the person it imported"; exit 1; }
    echo "the unpacked zifarion-report keeps a register of people"
    ;;
lintian)
    need lintian
    package=$(the_package)
    # Errors fail the check; warnings and notes are shown for the record.
    lintian --fail-on error --display-info "$package"
    ;;
*)
    echo "unknown check $check" >&2
    exit 2
    ;;
esac
