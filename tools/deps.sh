#!/bin/sh
# Installs the Debian packages the build and the tests need, only when missing:
# the package test needs dpkg-dev and file (cpack), the validators, Xvfb, xdotool and xprop.
# Usage: tools/deps.sh [extra packages...]
set -e
PKGS="cmake ninja-build g++ qt6-base-dev libsdl2-dev libdbus-1-dev libsndfile1-dev libsamplerate0-dev libebur128-dev pkg-config libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation2\
  dpkg-dev file desktop-file-utils appstream xvfb xdotool x11-utils $*"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Missing packages:$missing (run as root or install sudo)" >&2; exit 1; }
  SUDO="sudo"
fi
echo "Installing:$missing"
# A fresh machine has no package lists yet.
if ! $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing; then
  $SUDO apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
fi
