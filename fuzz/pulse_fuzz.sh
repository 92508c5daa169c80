#!/bin/sh
# Fuzzes the sound client against a scripted server (PulseSessionFuzz.cpp),
# from the seeds in fuzz/corpus-pulse/: tools/fuzz.sh --sound.
# Usage: fuzz/pulse_fuzz.sh [seconds] [more libFuzzer options, e.g. -jobs=2 -workers=2]
exec "$(dirname "$0")/../tools/fuzz.sh" --sound "$@"
