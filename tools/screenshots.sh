#!/bin/sh
# Takes a screenshot of every window of Pairlet, from the real windows on a
# virtual X display (Xvfb) under a small window manager (openbox), and saves
# them to one folder so they can be looked at side by side.
#
# Usage: tools/screenshots.sh [--docs] [--lang LANG|all] [outdir]
#   outdir   where the PNG files go (default: build/screenshots)
#   --docs   also writes docs/screenshot.png: the main window mid-game
#   --lang   the windows in one language (de, ar, zh_CN, ...: a catalogue
#            in translations/), or "all": English and every language, each
#            into outdir/<lang>/
# Environment: SHOTS_DISPLAY  X display to use (default :99)
#              SHOTS_SEED     a number: the same deals and intro in every run
#              SHOTS_WM=none  no window manager (windows without frames)
#              SHOTS_LANG     as --lang
set -e
cd "$(dirname "$0")/.."
root=$(pwd)

docs=0
out=""
lang=${SHOTS_LANG:-}
while [ $# -gt 0 ]; do
  case "$1" in
    --docs) docs=1 ;;
    --lang) [ $# -ge 2 ] || { echo "--lang needs a language" >&2; exit 1; }; lang=$2; shift ;;
    --lang=*) lang=${1#--lang=} ;;
    -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
    -*) echo "unknown option: $1" >&2; exit 1 ;;
    *) out="$1" ;;
  esac
  shift
done
case "$lang" in
  *[!A-Za-z_]*) echo "not a language: $lang" >&2; exit 1 ;;
esac
out=${out:-build/screenshots}
display=${SHOTS_DISPLAY:-:99}
wm=${SHOTS_WM:-openbox}

extra="xvfb xdotool imagemagick x11-utils"
[ "$wm" = none ] || extra="$extra openbox"
tools/deps.sh $extra

# The program and the tour that drives its windows, built like ./run builds.
cmake -S . -B build/tour -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAIRLET_TESTS=OFF -DPAIRLET_TOUR=ON >/dev/null
cmake --build build/tour --target pairlet pairlet_tour pairlet_data

# A folder of its own, so the player's settings and champions stay untouched.
run=$(mktemp -d)
xpid=""
wmpid=""
cleanup() {
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT INT TERM
cp -R build/tour/bin/* "$run/"
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ -e "/tmp/.X${display#:}-lock" ]; then
  echo "display $display is in use; choose another with SHOTS_DISPLAY" >&2
  exit 1
fi
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
export DISPLAY="$display" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
tries=0
until xwininfo -root >/dev/null 2>&1; do
  tries=$((tries + 1))
  [ $tries -gt 100 ] && { echo "Xvfb did not start on $display" >&2; exit 1; }
  sleep 0.1
done
if [ "$wm" != none ]; then
  openbox --sm-disable >/dev/null 2>&1 &
  wmpid=$!
  sleep 1
fi

# The whole tour into one folder ($1), in one language ($2; empty: as the
# environment has it, which is what the English shots always were).
shoot() {
  dir=$1
  mkdir -p "$dir"
  rm -f "$dir"/*.png
  (
  if [ -n "$2" ]; then
    # Qt takes the interface language from LANGUAGE; LANG for the rest.
    case "$2" in
      *_*) locale=$2 ;;
      ar) locale=ar_EG ;;
      en) locale=en_US ;;
      *) locale=$(printf '%s_%s' "$2" "$2" | tr 'a-z' 'A-Z' | sed "s/^[A-Z]*_/$2_/") ;;
    esac
    export LANGUAGE="$2" LANG="$locale.UTF-8"
  fi
  out=$dir
  # Without its settings file the program says so and ends. Its title is
  # translated: in another language the box is found as the program's window.
  rm -f "$run/pairlet.ini"
  "$run/pairlet" &
  ppid=$!
  if [ -n "$2" ]; then
    box=$(timeout 20 xdotool search --sync --onlyvisible --pid "$ppid" | head -n 1) || box=""
  else
    box=$(timeout 20 xdotool search --sync --onlyvisible --name "PAIRLET INFORMATION" | head -n 1) || box=""
  fi
  if [ -n "$box" ]; then
    sleep 0.5
    import -window root "$out/00-settings-file-missing.png"
    echo "$out/00-settings-file-missing.png"
    xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
  else
    echo "the settings message did not come up" >&2
  fi
  wait $ppid || true

  # Every other window, by the tour, from the 48-button board in one-player mode.
  {
    printf 'lib256\r\nintermediate\r\n'
    k=1
    while [ $k -le 20 ]; do printf 'Quib,%d\r\n' $((25 * k)); k=$((k + 1)); done
  } >"$run/pairlet.ini"
  "$run/pairlet_tour" "$out"
  # What the session left in the settings file.
  cp "$run/pairlet.ini" "$out/pairlet.ini"
  )
}

if [ "$lang" = all ]; then
  shoot "$out/en" en
  for qm in build/tour/bin/translations/pairlet_*.qm; do
    [ -e "$qm" ] || continue
    l=${qm##*/pairlet_}
    shoot "$out/${l%.qm}" "${l%.qm}"
  done
else
  if [ -n "$lang" ] && [ "$lang" != en ] && [ ! -e "build/tour/bin/translations/pairlet_$lang.qm" ]; then
    echo "no catalogue for $lang in build/tour/bin/translations" >&2
    exit 1
  fi
  shoot "$out" "$lang"
fi

if [ "$docs" = 1 ]; then
  mkdir -p "$root/docs"
  shots=$out
  [ "$lang" = all ] && shots=$out/en
  cp "$shots"/*-main-48-mid-game-window.png "$root/docs/screenshot.png"
  echo "$root/docs/screenshot.png"
fi
