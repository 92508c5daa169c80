#!/bin/sh
# The only sink goes, and with it every stream on it: the server at socket
# $1 then tells each client its stream was killed. The sink comes back.
export PULSE_SERVER="unix:$1"
pactl unload-module module-null-sink
pactl load-module module-null-sink sink_name=test rate=22050 channels=1 >/dev/null
pactl set-default-sink test
