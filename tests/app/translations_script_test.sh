#!/bin/sh
# tools/translations.py against catalogues made to have one of each fault,
# and against a finished one: what it lists, and its exit status.
# Usage: translations_script_test.sh <python3> <source dir>
set -u
py=$1
src=$2
fail=0
out=$("$py" "$src/tools/translations.py" "$src/tests/app/fixtures/script")
expected='yy (pairlet_yy.ts): 9 messages, 1 untranslated, 1 unfinished, 1 vanished, 3 wrong
  untranslated: Checks "Goodbye"
  unfinished: Checks "New Game"
  vanished: Checks "Old text"
  wrong: Checks "Clicks: %1" -> "Klicks": place markers none, the source has %1
  wrong: Checks "&About" -> "Über": 0 access keys (&), the source has 1
  wrong: Checks "%n clicks by %1" -> "%n Klick | %n Klicks von %1": place markers %n, the source has %1 %n'
if [ "$out" != "$expected" ]; then
  echo "listed:"; echo "$out"; echo "expected:"; echo "$expected"; fail=1
fi
"$py" "$src/tools/translations.py" "$src/tests/app/fixtures/script" >/dev/null || { echo "without --check it failed"; fail=1; }
if "$py" "$src/tools/translations.py" --check --quiet "$src/tests/app/fixtures/script" >/dev/null; then
  echo "--check passed a catalogue with faults"; fail=1
fi
"$py" "$src/tools/translations.py" --check "$src/tests/app/fixtures/pairlet_xx.ts" >/dev/null ||
  { echo "--check failed a finished catalogue"; fail=1; }
exit $fail
