#!/bin/sh
# Makes the game's data files in data/: sounds, icons, pictures and the
# default settings file. The results are committed, so building and running
# need none of this; run it again after changing anything under tools/make_data/.
# Installs the Debian packages it uses when they are missing.
set -e
cd "$(dirname "$0")/.."

PKGS="fluidsynth fluid-soundfont-gm sox ffmpeg festival festvox-us-slt-hts vorbis-tools librsvg2-bin
openclipart-svg fonts-noto-color-emoji tuxpaint-stamps-default gcompris-qt-data python3
python3-pil"
# Packages that lend a single photograph: unpacked into a scratch folder,
# not installed.
PHOTO_PKGS="qtwayland5-examples"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  if ! $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing; then
    $SUDO apt-get update -q
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
  fi
fi

DEBS="$(mktemp -d)"
trap 'rm -rf "$DEBS"' EXIT
if ! (cd "$DEBS" && apt-get download -q $PHOTO_PKGS); then
  $SUDO apt-get update -q
  (cd "$DEBS" && apt-get download -q $PHOTO_PKGS)
fi
for d in "$DEBS"/*.deb; do dpkg-deb -x "$d" "$DEBS/root"; done
export PAIRLET_DEB_ROOT="$DEBS/root"

# Debian's Python, which has Pillow, whatever python3 is first on the PATH.
PY=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1
mkdir -p data
echo "sounds"
$PY tools/make_data/sounds.py data
echo "sets"
$PY tools/make_data/letters.py data/sets/letters
echo "icons"
$PY tools/make_data/icons.py data
# The desktop icon in the usual hicolor sizes, transparent around the button.
for s in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w $s -h $s data/icons/pairlet.svg -o data/icons/pairlet-$s.png
done
echo "pictures"
$PY tools/make_data/pictures.py data

# What a reset of the champions table writes, with photographs and 12 buttons.
{
  printf 'lib256\r\nbeginner\r\n'
  k=1
  while [ $k -le 20 ]; do
    printf 'Quib,%d\r\n' $((25 * k))
    k=$((k + 1))
  done
} > data/pairlet.ini
echo "done: data/"
