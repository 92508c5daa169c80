#!/bin/sh
# Takes a screenshot of every window of Pairlet, from the real windows on a
# virtual X display (Xvfb) under a small window manager (openbox), and saves
# them to one folder so they can be looked at side by side.
#
# Usage: tools/screenshots.sh [--docs] [outdir]
#   outdir   where the PNG files go (default: build/screenshots)
#   --docs   also writes docs/screenshot.png: the main window mid-game
# Environment: SHOTS_DISPLAY  X display to use (default :99)
#              SHOTS_SEED     a number: the same deals and intro in every run
#              SHOTS_WM=none  no window manager (windows without frames)
set -e
cd "$(dirname "$0")/.."
root=$(pwd)

docs=0
out=""
for arg in "$@"; do
  case "$arg" in
    --docs) docs=1 ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    -*) echo "unknown option: $arg" >&2; exit 1 ;;
    *) out="$arg" ;;
  esac
done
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
rm -f "$out"/*.png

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

# Without its settings file the program says so and ends.
rm -f "$run/pairlet.ini"
"$run/pairlet" &
ppid=$!
if box=$(timeout 20 xdotool search --sync --onlyvisible --name "PAIRLET INFORMATION" | head -n 1) && [ -n "$box" ]; then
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

if [ "$docs" = 1 ]; then
  mkdir -p "$root/docs"
  cp "$out"/*-main-48-mid-game-window.png "$root/docs/screenshot.png"
  echo "$root/docs/screenshot.png"
fi
