#!/bin/sh
# Installs the Debian 12 packages Broadsider needs to build, test and run.
# Does nothing (and asks for nothing) when they are all present already.
set -eu

packages="
    cmake
    make
    g++
    qt6-base-dev
    qt6-qpa-plugins
    libgl-dev
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    fonts-dejavu-core
    fonts-noto-color-emoji
    xvfb
    xauth
    xdotool
    x11-apps
    dbus-daemon
    at-spi2-core
    python3-pyatspi
    time
    valgrind
    desktop-file-utils
    appstream
    dpkg-dev
    file
    lintian
    clang-format
"

missing=""
for package in $packages; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing="$missing $package"
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    as_root=""
else
    as_root="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$as_root apt-get update
# shellcheck disable=SC2086
$as_root apt-get install -y --no-install-recommends $missing
