#!/bin/sh
# A whole game by keys, heard by a real AT-SPI client: the program under its
# own Xvfb with a private session bus and the accessibility bus, played and
# checked by atspi_game.py. Skips (77) only when the packages are absent;
# when they are there, a session that cannot be brought up fails with why.
# Usage: atspi_game_test.sh PAIRLET DATA_DIR [LANG [CATALOGUES]]
#   LANG        the game in that language (de, ar, zh_CN, ...): its names and
#               sentences are expected as translations/pairlet_LANG.ts has them
#   CATALOGUES  a folder with pairlet_LANG.ts and its pairlet_LANG.qm to play
#               with instead of the shipped ones
set -u
SRC=$(cd "$(dirname "$0")/../.." && pwd)
EXE=$1
DATA=$2
LANG_RUN=${3:-}
TS_DIR=${4:-$SRC/translations}
QM_DIR=${4:-$DATA/translations}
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
if [ -n "$LANG_RUN" ]; then
  case "$LANG_RUN" in *[!A-Za-z_]*) echo "FAILED: not a language: $LANG_RUN"; exit 1 ;; esac
  if [ ! -e "$TS_DIR/pairlet_$LANG_RUN.ts" ]; then
    echo "FAILED: no catalogue $TS_DIR/pairlet_$LANG_RUN.ts"
    exit 1
  fi
  if [ ! -e "$QM_DIR/pairlet_$LANG_RUN.qm" ]; then
    echo "SKIPPED: built without translations (no $QM_DIR/pairlet_$LANG_RUN.qm: qt6-tools-dev is needed)"
    exit 77
  fi
  mkdir "$W/translations" && cp "$QM_DIR/pairlet_$LANG_RUN.qm" "$W/translations/" || exit 1
  # Qt takes the interface language from LANGUAGE (no locale need be
  # generated for it); LANG as a player in that language has it.
  case "$LANG_RUN" in
    *_*) locale=$LANG_RUN ;;
    ar) locale=ar_EG ;;
    *) locale=${LANG_RUN}_$(printf '%s' "$LANG_RUN" | tr 'a-z' 'A-Z') ;;
  esac
  unset LC_ALL LC_MESSAGES
  export LANGUAGE="$LANG_RUN" LANG="$locale.UTF-8"
  export ATSPI_GAME_LANG="$LANG_RUN" ATSPI_GAME_TS="$TS_DIR/pairlet_$LANG_RUN.ts"
fi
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
