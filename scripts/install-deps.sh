#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Tovira needs.
# Idempotent and non-interactive: packages already present are skipped.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-webengine-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libqt6svg6 qt6-image-formats-plugins
    firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils firebird3.0-server
    libbz2-dev liblz4-dev libsodium-dev qtkeychain-qt6-dev libquazip1-qt6-dev
    libbenchmark-dev
    clang libclang-rt-14-dev  # the fuzz targets: clang with libFuzzer and its sanitizer runtimes
    xvfb xauth fonts-dejavu-core imagemagick djvulibre-bin poppler-utils
    xdg-utils
    librsvg2-bin desktop-file-utils appstream  # the icon's sizes; checking the desktop entry and AppStream file
    debootstrap  # scripts/check-deb.sh installs the package into a clean Debian root
    libreoffice-writer-nogui
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

export DEBIAN_FRONTEND=noninteractive
# The Firebird server package would start its system service; nothing here needs it running
# (tests start their own server on loopback), so package scripts may not start services.
policy=/usr/sbin/policy-rc.d
made_policy=0
if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' | $SUDO tee "$policy" >/dev/null
    $SUDO chmod 755 "$policy"
    made_policy=1
fi
cleanup() {
    if [ "$made_policy" -eq 1 ]; then
        $SUDO rm -f "$policy"
    fi
}
trap cleanup EXIT

echo "Installing: ${missing[*]}"
$SUDO apt-get update -q
${SUDO:+$SUDO -E} apt-get install -y -q --no-install-recommends "${missing[@]}"
