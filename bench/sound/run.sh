#!/bin/sh
# Click-to-sound, gaps, idle and start-up figures of the real program, beside
# a bare libpulse client and paplay measured in the same run.
# Usage: bench/sound/run.sh BUILD_DIR [GAMES] [HOGS]
#   BUILD_DIR: a Release build (bin/pairlet beside its data files)
#   GAMES: games of ten clicks each (default 5; 0: start-up only); HOGS: CPU-bound processes
#   run beside the game, as its user (default 0).
# Run as root: the recorder then keeps real-time priority, and the program,
# the references, the sound server and the hogs run as BENCH_USER (default
# pairlet-bench, made when missing), as on a player's desktop. There,
# RealtimeKit answers the session's programs; here it is started with the
# system bus and polkit when not running, and a polkit rule grants it to
# BENCH_USER alone for the run (a desktop grants it to the active local
# session). BENCH_RTKIT=0 leaves it out: nothing then raises the user's threads.
# BENCH_SERVER_NICE=N renices the sound server's main thread (the one that
# takes the clients' data), to make the stalls that loaded machines show on
# their own happen every time. BENCH_REF_RUNS: sounds per reference (40).
# BENCH_FLOOD=1: the program reaches the server through a relay that floods
# it with the server's news in every other game (BENCH_FLOOD_RATE packets a
# second, default 1500; "max": as fast as its socket takes them), and the
# click to the sound's first samples at the server is given for both.
# BENCH_SET=1: the program plays a set of its own sounds (the game's WAVs
# copied into a set folder, --set FOLDER), so the figures are those of a
# set's sounds, loaded and kept in memory; the set is remembered in a
# scratch XDG_DATA_HOME, never in BENCH_USER's own.
# Needs: pulseaudio pulseaudio-utils xvfb rtkit polkitd dbus libpulse-dev
# libxtst-dev libx11-dev qt6-base-dev g++.
set -e
BUILD=$(realpath "$1"); GAMES=${2:-5}; HOGS=${3:-0}
HERE=$(cd "$(dirname "$0")" && pwd)
DISPLAY_NO=${BENCH_DISPLAY:-:95}
WORK=$(mktemp -d)
RULE=/etc/polkit-1/rules.d/49-pairlet-bench.rules
STARTED=""
cleanup() {
  kill $HOGPIDS $XVFB $PA $STARTED 2>/dev/null || true
  [ -s "$WORK/pa.log" ] && tail -5 "$WORK/pa.log" | sed 's/^/sound server: /' >&2
  [ -n "$BENCH_KEEP_LOG" ] && cp "$WORK/pa.log" "$BENCH_KEEP_LOG"
  rm -f "$RULE"; rm -rf "$WORK"
}
trap cleanup EXIT INT TERM
ROOT=$(cd "$HERE/../.." && pwd)
g++ -O2 -std=c++20 -DCLICKBENCH_FLOOD -I"$ROOT/src" -I"$ROOT/tests" -o "$WORK/clickbench" "$HERE/clickbench.cpp" \
  "$ROOT/src/sound/PulseProtocol.cpp" -lpulse-simple -lpulse -lX11 -lXtst -pthread
g++ -O2 -std=c++20 -fPIC $(pkg-config --cflags Qt6Widgets) -o "$WORK/bare" "$HERE/BareWindow.cpp" $(pkg-config --libs Qt6Widgets)

AS=""
if [ "$(id -u)" = 0 ]; then
  BENCH_USER=${BENCH_USER:-pairlet-bench}
  id "$BENCH_USER" >/dev/null 2>&1 || useradd -m "$BENCH_USER"
  export BENCH_USER
  chown "$BENCH_USER" "$WORK"; chmod 755 "$WORK"
  AS="runuser -u $BENCH_USER --"
  if [ "${BENCH_RTKIT:-1}" != 0 ]; then
    if [ ! -S /run/dbus/system_bus_socket ]; then
      mkdir -p /run/dbus; dbus-daemon --system --fork; STARTED="$STARTED $(cat /run/dbus/pid)"
    fi
    mkdir -p "$(dirname "$RULE")"
    cat > "$RULE" <<RULES
polkit.addRule(function(action, subject) {
    if (action.id.indexOf("org.freedesktop.RealtimeKit1.") == 0 && subject.user == "$BENCH_USER") return polkit.Result.YES;
});
RULES
    pgrep -x polkitd >/dev/null || { /usr/lib/polkit-1/polkitd --no-debug >/dev/null 2>&1 & STARTED="$STARTED $!"; }
    pgrep -x rtkit-daemon >/dev/null || { /usr/libexec/rtkit-daemon >/dev/null 2>&1 & STARTED="$STARTED $!"; }
    sleep 1
    echo "RealtimeKit answers $BENCH_USER"
  else
    echo "no RealtimeKit for $BENCH_USER"
  fi
  echo "program, references, sound server and hogs run as $BENCH_USER"
fi

Xvfb "$DISPLAY_NO" -screen 0 1024x768x24 >/dev/null 2>&1 & XVFB=$!
# A private sound server: 22050 Hz mono throughout, so the monitor holds the
# WAV samples bit for bit and silence is exact zeros.
export XDG_RUNTIME_DIR="$WORK/run"; mkdir -p -m 700 "$XDG_RUNTIME_DIR"
[ -n "$AS" ] && chown "$BENCH_USER" "$XDG_RUNTIME_DIR"
export PULSE_SERVER="unix:$WORK/pulse.sock"
cat > "$WORK/pa.pa" <<PA
load-module module-native-protocol-unix socket=$WORK/pulse.sock auth-anonymous=1
load-module module-null-sink sink_name=bench rate=22050 channels=1 format=s16le
set-default-sink bench
PA
$AS env HOME="$WORK" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" pulseaudio -n -F "$WORK/pa.pa" --daemonize=no \
  --exit-idle-time=-1 --disallow-exit --no-cpu-limit --resample-method=trivial --log-target=stderr --log-level=${BENCH_SERVER_LOG:-warning} \
  2>"$WORK/pa.log" & PA=$!
n=0; while ! pactl info >/dev/null 2>&1 && [ $n -lt 100 ]; do sleep 0.1; n=$((n+1)); done
pactl info >/dev/null 2>&1 || { cat "$WORK/pa.log"; exit 1; }
# Nice is per thread on Linux: the server's own pid is its main thread.
[ -n "$BENCH_SERVER_NICE" ] && renice -n "$BENCH_SERVER_NICE" -p $(pgrep -x pulseaudio -n) >/dev/null && echo "server main thread at nice $BENCH_SERVER_NICE"
export DISPLAY=$DISPLAY_NO QT_QPA_PLATFORM=xcb
HOGPIDS=""
if [ "${BENCH_SET:-0}" = big ]; then
  # 24 three-minute MP3 files (stereo, 44.1 kHz, 128 kb/s: a tone over pink
  # noise, each another note), made before the hogs start.
  mkdir -p "$WORK/set" "$WORK/xdg" "$WORK/cache" "$WORK/xdg-own" "$WORK/cache-own"
  for n in $(seq 1 24); do
    f=$(awk "BEGIN { printf \"%.1f\", 220 * 2 ^ (($n - 1) / 12) }")
    ffmpeg -v error -nostdin -f lavfi -i "sine=frequency=$f:duration=${BENCH_BIG_SECONDS:-180}:sample_rate=44100" \
      -f lavfi -i "anoisesrc=color=pink:duration=${BENCH_BIG_SECONDS:-180}:sample_rate=44100:amplitude=0.1:seed=$n" \
      -filter_complex "[0][1]amix=inputs=2,aformat=channel_layouts=stereo" -b:a 128k "$WORK/set/big-$(printf %02d $n).mp3" &
    MAKING="$MAKING $!"
    [ $((n % 3)) = 0 ] && { wait $MAKING; MAKING=""; }
  done
  printf '[set]\nname=Big\n' > "$WORK/set/set.ini"
  [ -n "$AS" ] && chown -R "$BENCH_USER" "$WORK/set" "$WORK/xdg" "$WORK/cache" "$WORK/xdg-own" "$WORK/cache-own"
  export BENCH_PROGRAM_ARGS="--set $WORK/set"
  export BENCH_PROGRAM_ENV="XDG_DATA_HOME=$WORK/xdg XDG_CACHE_HOME=$WORK/cache"
  export BENCH_CLIPS="$WORK/cache/pairlet/sounds"
  sha256sum "$WORK/set/"* > "$WORK/clipnames"; export BENCH_CLIP_NAMES="$WORK/clipnames"
  echo "the program plays the set $WORK/set: $(ls "$WORK/set" | grep -c mp3) MP3 files, $(du -sh "$WORK/set" | cut -f1)"
elif [ "${BENCH_SET:-0}" != 0 ]; then
  mkdir -p "$WORK/set" "$WORK/xdg" "$WORK/cache"
  for n in 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24; do
    cp "$BUILD/bin/$n.wav" "$WORK/set/set-$n.wav"
  done
  printf '[set]\nname=Bench\n' > "$WORK/set/set.ini"
  [ -n "$AS" ] && chown -R "$BENCH_USER" "$WORK/set" "$WORK/xdg" "$WORK/cache"
  export BENCH_PROGRAM_ARGS="--set $WORK/set"
  # A scratch cache too: the first game loads the set afresh, and its shaped
  # sounds (what the program sends) are what the recording is matched with.
  export BENCH_PROGRAM_ENV="${BENCH_PROGRAM_ENV:-XDG_DATA_HOME=$WORK/xdg XDG_CACHE_HOME=$WORK/cache}"
  export BENCH_CLIPS="$WORK/cache/pairlet/sounds"
  sha256sum "$WORK/set/"* > "$WORK/clipnames"; export BENCH_CLIP_NAMES="$WORK/clipnames"
  echo "the program plays the set $WORK/set ($(ls "$WORK/set" | grep -c wav) sounds)"
fi
i=0; while [ $i -lt "$HOGS" ]; do $AS sh -c 'while :; do :; done' 2>/dev/null & HOGPIDS="$HOGPIDS $!"; i=$((i+1)); done
[ -n "$HOGPIDS" ] && echo "with $HOGS CPU hogs"
MODE=sound
[ "${BENCH_FLOOD:-0}" != 0 ] && MODE=flood && export BENCH_RELAY="$WORK/relay.sock"
if [ "${BENCH_SET:-0}" = big ]; then
  # Three starts: the first decodes every file, the others are served from the cache.
  echo "== the set loading, the File menu opened over and over =="
  "$WORK/clickbench" load "$BUILD/bin/pairlet" "$WORK/set" ${BENCH_BIG_STARTS:-3}
  STATUS=0
  if [ "$GAMES" -gt 0 ]; then
    echo "== clicks with the big set (loaded from the cache) =="
    "$WORK/clickbench" $MODE "$BUILD/bin/pairlet" "$BUILD/bin" "$GAMES" || STATUS=1
    echo "== clicks with the game's own set, same run =="
    env -u BENCH_PROGRAM_ARGS -u BENCH_CLIPS BENCH_PROGRAM_ENV="XDG_DATA_HOME=$WORK/xdg-own XDG_CACHE_HOME=$WORK/cache-own" \
      "$WORK/clickbench" $MODE "$BUILD/bin/pairlet" "$BUILD/bin" "$GAMES" || STATUS=1
  fi
  exit $STATUS
fi
[ "$GAMES" -gt 0 ] && "$WORK/clickbench" $MODE "$BUILD/bin/pairlet" "$BUILD/bin" "$GAMES"
[ -n "$HOGPIDS" ] && exit 0
[ -n "$BENCH_NO_STARTUP" ] || "$WORK/clickbench" startup "$BUILD/bin/pairlet" "$WORK/bare" 9
