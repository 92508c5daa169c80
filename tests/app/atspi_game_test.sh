#!/bin/sh
# A whole game by keys, heard by a real AT-SPI client: the program under its
# own Xvfb with a private session bus and the accessibility bus, played and
# checked by atspi_game.py. Skips (77) only when the packages are absent;
# when they are there, a session that cannot be brought up fails with why.
# Usage: atspi_game_test.sh PAIRLET DATA_DIR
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

W=$(mktemp -d "${TMPDIR:-/tmp}/atspi-game.XXXXXX") || exit 1
trap 'rm -rf "$W"' EXIT
# A portable folder: the program with its data and its own settings file.
cp "$EXE" "$DATA"/*.wav "$DATA"/*.ico "$DATA"/*.bmp "$DATA"/clues.txt "$W"/ || exit 1
# Two champions no game found by trying can beat: a new one is third.
{
  printf 'lib256\r\nbeginner\r\nAnn,10\r\nBea,11\r\n'
  for k in 990 991 992 993 994 995 996 997; do printf 'Quib,%d\r\n' "$k"; done
  for k in 1 2 3 4 5 6 7 8 9 10; do printf 'Quib,%d00\r\n' "$k"; done
} >"$W/pairlet.ini"

SDL_AUDIODRIVER=dummy "$SRC/tools/orca_session.sh" -n -s 1 \
  -x "/usr/bin/python3 '$SRC/tests/app/atspi_game.py' check" -- "$W/pairlet"
rc=$?
case $rc in
  0) exit 0 ;;
  3) echo "FAILED: the packages are installed, yet a tool is missing (above)" ;;
  4) echo "FAILED: the display, the buses or the program did not come up (above)" ;;
  5) echo "FAILED: the game was not heard as expected (above)" ;;
  *) echo "FAILED: orca_session.sh ended with $rc" ;;
esac
exit 1
