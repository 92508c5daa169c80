#!/bin/sh
# Records what PulseOutput (built as pulse_capture from CaptureMain.cpp) and
# a private server say to each other, through relay.py. See README.md.
#   capture.sh pulseaudio|pipewire OUT_DIR PULSE_CAPTURE
set -e
# Whatever happens, the servers started here go.
trap 'kill $pid ${bus:-} 2>/dev/null || true' EXIT
server=$1 out=$2 driver=$3
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
mkdir -p "$out" "$dir/run" "$dir/home"
export HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run"
unset PULSE_SERVER PULSE_RUNTIME_PATH
# A library client through the relay: no shared memory, which a relay cannot pass.
printf 'enable-shm = no\nautospawn = no\n' > "$dir/client.conf"
export PULSE_CLIENTCONFIG="$dir/client.conf"
if [ "$server" = pulseaudio ]; then
    socket="$dir/server.sock"
    cat > "$dir/server.pa" <<PA
load-module module-native-protocol-unix socket=$socket auth-anonymous=1
load-module module-null-sink sink_name=test rate=22050 channels=1
set-default-sink test
PA
    pulseaudio -n -F "$dir/server.pa" --daemonize=no --exit-idle-time=-1 --disallow-exit --log-level=error &
    pid=$!
    version="PulseAudio $(pulseaudio --version | cut -d' ' -f2)"
else
    socket="$XDG_RUNTIME_DIR/pulse/native"
    dbus-daemon --session --address="unix:path=$dir/bus" --nofork --nopidfile &
    bus=$!
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus"
    pipewire &
    pid=$!
    sleep 0.5
    # The session manager links streams to sinks; without it none is made.
    wireplumber &
    pid="$pid $!"
    pipewire-pulse &
    pid="$pid $!"
    version="PipeWire $(pipewire --version | sed -n 's/.*libpipewire //p' | head -1)"
fi
for i in $(seq 100); do [ -S "$socket" ] && break; sleep 0.05; done
export PULSE_SERVER="unix:$socket"
if [ "$server" = pipewire ]; then
    for i in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
    pactl load-module module-null-sink sink_name=test rate=22050 channels=1 >/dev/null
    pactl set-default-sink test
fi
echo "$version" > "$out/server-version.txt"

relay() {  # relay NAME [--version N]: a relay for one client, its log in OUT/NAME.log
    name=$1; shift
    rm -f "$dir/relay.sock"
    python3 "$here/relay.py" "$dir/relay.sock" "$socket" "$out/$name.log" "$@" &
    relaypid=$!
    for i in $(seq 100); do [ -S "$dir/relay.sock" ] && break; sleep 0.02; done
}

# A game's exchange: hello, a stream made ahead, sounds on it and on new
# streams, one replaced, a stop, a stream refused, the stream made ahead
# killed from outside.
relay session
PULSE_SERVER="unix:$dir/relay.sock" "$driver" connect prepare wait:300 play wait:2500 play play wait:600 \
    stop wait:100 play:0 wait:300 "sh:$here/kill-stream.sh $socket" \
    wait:300 > "$out/session.txt"
wait $relaypid

# The same first steps at older protocol versions.
for v in 13 14 15 17 18 21 34; do
    relay "version-$v" --version $v
    PULSE_SERVER="unix:$dir/relay.sock" "$driver" connect prepare wait:300 play wait:400 > "$out/version-$v.txt"
    wait $relaypid
done

# News the server sends a client that asks for it (pactl subscribe, through libpulse).
relay subscribe
PULSE_SERVER="unix:$dir/relay.sock" timeout 1.5 pactl subscribe > "$out/subscribe.txt" &
sub=$!
sleep 0.5
PULSE_SERVER="unix:$socket" "$driver" connect prepare wait:200 play wait:400 > /dev/null
wait $sub || true
wait $relaypid || true
# pactl's hello names the machine: left out.
grep -Ev '^> .{8}ffffffff0{24}4c0000000[89]' "$out/subscribe.log" > "$out/subscribe.kept" || true
mv "$out/subscribe.kept" "$out/subscribe.log"

kill $pid ${bus:-} 2>/dev/null || true
wait 2>/dev/null || true
rm -rf "$dir"
