#!/bin/sh
# Fuzzes the settings reader, or with --sound the sound client against a
# scripted server, or with --set a set's set.ini reader, with libFuzzer for a given time.
# Usage: tools/fuzz.sh [--sound | --set] [seconds] [more libFuzzer options, e.g. -runs=10000000 -jobs=2]
# New inputs go to build/fuzz/corpus (corpus-pulse); a failing input is saved
# as build/fuzz/crash-* and replayed with: build/fuzz/fuzz/settings_fuzz <file>
# (pulse_fuzz with --sound, set_fuzz with --set).
set -e
cd "$(dirname "$0")/.."
target=settings_fuzz
corpus=corpus
if [ "$1" = --sound ]; then
  target=pulse_fuzz
  corpus=corpus-pulse
  shift
elif [ "$1" = --set ]; then
  target=set_fuzz
  corpus=corpus-set
  shift
fi
seconds=${1:-60}
[ $# -gt 0 ] && shift

# Only fuzzing needs clang and its fuzzer runtime; ./test does not.
tools/deps.sh clang libclang-rt-14-dev

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DPAIRLET_FUZZ=ON -DPAIRLET_TESTS=OFF >/dev/null
cmake --build build/fuzz --target $target

mkdir -p build/fuzz/$corpus
cd build/fuzz
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The repository's seeds are read, never written: new finds stay in build/.
if [ $target = pulse_fuzz ]; then
  exec fuzz/pulse_fuzz -max_total_time="$seconds" -max_len=90000 -timeout=10 -print_final_stats=1 -artifact_prefix=./ \
    $corpus ../../fuzz/$corpus "$@"
fi
if [ $target = set_fuzz ]; then
  # Past the 256 KiB a set.ini may have (SetDescription::kMaxBytes) by a little.
  exec fuzz/set_fuzz -max_total_time="$seconds" -max_len=263000 -print_final_stats=1 -artifact_prefix=./ \
    $corpus ../../fuzz/$corpus "$@"
fi
# Inputs may pass the 1 MiB the start reads (kMaxSettingsBytes) by a little;
# a megabyte's input takes about a second, so the slow ones are picked less.
exec fuzz/settings_fuzz -max_total_time="$seconds" -max_len=1049600 -entropic_scale_per_exec_time=1 \
  -print_final_stats=1 -artifact_prefix=./ \
  $corpus ../../fuzz/$corpus "$@"
