#!/bin/sh
# Fuzzes the sound client against a scripted server (PulseSessionFuzz.cpp)
# with libFuzzer for a given time, from the seeds in fuzz/corpus-pulse/.
# Usage: fuzz/pulse_fuzz.sh [seconds] [more libFuzzer options, e.g. -jobs=2 -workers=2]
# New inputs go to build/fuzz/corpus-pulse; a failing input is saved as
# build/fuzz/crash-* and replayed with: build/fuzz/fuzz/pulse_fuzz <file>
set -e
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
tools/deps.sh clang libclang-rt-14-dev
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DPAIRLET_FUZZ=ON -DPAIRLET_TESTS=OFF >/dev/null
cmake --build build/fuzz --target pulse_fuzz -j"${FUZZ_BUILD_JOBS:-6}"
mkdir -p build/fuzz/corpus-pulse
cd build/fuzz
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The repository's seeds are read, never written: new finds stay in build/.
exec fuzz/pulse_fuzz -max_total_time="$seconds" -max_len=90000 -timeout=10 -print_final_stats=1 -artifact_prefix=./ \
  corpus-pulse ../../fuzz/corpus-pulse "$@"
