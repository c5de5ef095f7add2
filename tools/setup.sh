#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zifarion need,
# and only those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake pkg-config clang-format
    qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev libx11-dev libxtst-dev
    libqt6sql6-sqlite
    libsdl2-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    fonts-sil-andika fonts-liberation2
    xvfb xauth openbox x11-utils sox hunspell hunspell-ru python3
    xdotool imagemagick librsvg2-bin
    qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
    g++-mingw-w64-x86-64-posix
    poppler-utils
    clang libclang-rt-14-dev
    desktop-file-utils appstream lintian help2man dpkg-dev fakeroot
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
