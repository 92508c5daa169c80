#!/bin/sh
# Click-to-sound, gaps, idle and start-up figures of the real program.
# Usage: bench/sound/run.sh BUILD_DIR [GAMES] [HOGS]
#   BUILD_DIR: a Release build (bin/pairlet beside its data files)
#   GAMES: games of ten clicks each (default 5); HOGS: CPU-bound processes
#   run beside the game (default 0). BENCH_SERVER_NICE=N renices the sound
#   server's main thread (the one that takes the clients' data), to make the
#   stalls that loaded machines show on their own happen every time. Needs: pulseaudio pulseaudio-utils xvfb
#   libpulse-dev libxtst-dev libx11-dev qt6-base-dev g++.
set -e
BUILD=$(realpath "$1"); GAMES=${2:-5}; HOGS=${3:-0}
HERE=$(cd "$(dirname "$0")" && pwd)
DISPLAY_NO=${BENCH_DISPLAY:-:95}
WORK=$(mktemp -d)
trap 'kill $HOGPIDS $XVFB $PA 2>/dev/null; rm -rf "$WORK"' EXIT INT TERM
g++ -O2 -std=c++20 -o "$WORK/clickbench" "$HERE/clickbench.cpp" -lpulse-simple -lpulse -lX11 -lXtst -pthread
g++ -O2 -std=c++20 -fPIC $(pkg-config --cflags Qt6Widgets) -o "$WORK/bare" "$HERE/BareWindow.cpp" $(pkg-config --libs Qt6Widgets)

Xvfb "$DISPLAY_NO" -screen 0 1024x768x24 >/dev/null 2>&1 & XVFB=$!
# A private sound server: 22050 Hz mono throughout, so the monitor holds the
# WAV samples bit for bit and silence is exact zeros.
export XDG_RUNTIME_DIR="$WORK/run" HOME="$WORK"; mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export PULSE_SERVER="unix:$WORK/pulse.sock"
cat > "$WORK/pa.pa" <<PA
load-module module-native-protocol-unix socket=$WORK/pulse.sock auth-anonymous=1
load-module module-null-sink sink_name=bench rate=22050 channels=1 format=s16le
set-default-sink bench
PA
pulseaudio -n -F "$WORK/pa.pa" --daemonize=no --exit-idle-time=-1 --disallow-exit \
  --resample-method=trivial --log-target=stderr --log-level=warning 2>"$WORK/pa.log" & PA=$!
n=0; while [ ! -S "$WORK/pulse.sock" ] && [ $n -lt 100 ]; do sleep 0.1; n=$((n+1)); done
[ -S "$WORK/pulse.sock" ] || { cat "$WORK/pa.log"; exit 1; }
# Nice is per thread on Linux: the server's own pid is its main thread.
[ -n "$BENCH_SERVER_NICE" ] && renice -n "$BENCH_SERVER_NICE" -p $PA >/dev/null && echo "server main thread at nice $BENCH_SERVER_NICE"
export DISPLAY=$DISPLAY_NO QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=pulseaudio
HOGPIDS=""
i=0; while [ $i -lt "$HOGS" ]; do sh -c 'while :; do :; done' & HOGPIDS="$HOGPIDS $!"; i=$((i+1)); done
[ -n "$HOGPIDS" ] && echo "with $HOGS CPU hogs"
"$WORK/clickbench" sound "$BUILD/bin/pairlet" "$BUILD/bin" "$GAMES"
[ -n "$HOGPIDS" ] && exit 0
"$WORK/clickbench" startup "$BUILD/bin/pairlet" "$WORK/bare" 9
