#!/bin/sh
# The set window heard by a real AT-SPI client: the program under its own
# Xvfb with a private session bus, a portable folder holding the shipped set
# and a small one made here; atspi_sets.py opens the window by keys, reads
# the list and chooses the small set. Skips (77) only when the packages are
# absent.
# Usage: atspi_sets_test.sh PAIRLET DATA_DIR
set -u
SRC=$(cd "$(dirname "$0")/../.." && pwd)
EXE=$1
DATA=$2
missing=""
for p in xvfb xdotool at-spi2-core python3-pyatspi dbus-daemon; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "SKIPPED: not installed:$missing (tools/deps.sh$missing installs them)"
  exit 77
fi
if [ ! -d "$DATA/sets/letters" ]; then
  echo "FAILED: no shipped set in $DATA/sets/letters"
  exit 1
fi

W=$(mktemp -d "${TMPDIR:-/tmp}/atspi-sets.XXXXXX") || exit 1
trap 'rm -rf "$W"' EXIT
cp "$EXE" "$DATA"/*.wav "$DATA"/*.ico "$DATA"/*.bmp "$DATA"/clues.txt "$W"/ || exit 1
mkdir -p "$W/sets/mine" || exit 1
cp -R "$DATA/sets/letters" "$W/sets/" || exit 1
# Seven of the game's own sounds: enough for the small board only.
for n in 01 02 03 04 05 06 07; do cp "$DATA/$n.wav" "$W/sets/mine/s$n.wav" || exit 1; done
printf '[set]\nname=Kitchen Sounds\n' >"$W/sets/mine/set.ini"
letters=$(find "$W/sets/letters" -maxdepth 1 -type f \( -name '*.ogg' -o -name '*.wav' -o -name '*.flac' \
  -o -name '*.mp3' -o -name '*.opus' -o -name '*.oga' \) | wc -l)
{
  printf 'lib256\r\nbeginner\r\n'
  for k in 1 2 3 4 5 6 7 8 9 10; do printf 'Quib,%d0\r\n' "$k"; done
  for k in 1 2 3 4 5 6 7 8 9 10; do printf 'Quib,%d00\r\n' "$k"; done
} >"$W/pairlet.ini"

SDL_AUDIODRIVER=dummy "$SRC/tools/orca_session.sh" -n -s 1 \
  -x "cd '$SRC/tests/app' && /usr/bin/python3 atspi_sets.py check Letters $letters 'Kitchen Sounds' 7" -- "$W/pairlet"
rc=$?
case $rc in
  0) exit 0 ;;
  3) echo "FAILED: the packages are installed, yet a tool is missing (above)" ;;
  4) echo "FAILED: the display, the buses or the program did not come up (above)" ;;
  5) echo "FAILED: the set window was not heard as expected (above)" ;;
  *) echo "FAILED: orca_session.sh ended with $rc" ;;
esac
exit 1
