#!/bin/sh
# Builds the Debian package, checks its control data, unpacks it into a
# temporary root and plays the unpacked program once under Xvfb as a user
# with an empty home: it must find its data under share/, start, keep its
# settings in the per-user file and write nothing into its own tree.
# Usage: deb_test.sh CPACK BUILD_DIR VERSION
set -eu
CPACK=$1 BUILD=$2 VERSION=$3
work=$(mktemp -d)
xvfb="" game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

(cd "$BUILD" && "$CPACK" -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb="$work/out/pairlet_${VERSION}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work/out")"

[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libsdl2; do
  case "$depends" in *"$lib"*) ;; *) fail "Depends lacks $lib: $depends" ;; esac
done
dpkg-deb -e "$deb" "$work/control"
extra=$(ls "$work/control" | grep -v -x -e control -e md5sums || true)
[ -z "$extra" ] || fail "maintainer scripts or other control files: $extra"

root="$work/root"
dpkg-deb -x "$deb" "$root"
chmod -R a-w "$root"  # as installed: root's tree, not the player's
tree() { (cd "$root" && find . -printf '%p %s %T@ %m\n' | sort); }
tree >"$work/before"

export HOME="$work/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR
mkdir -p "$HOME"
user="$HOME/.local/share/pairlet/pairlet.ini"

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
i=0
while [ ! -s "$work/display" ]; do
  i=$((i + 1)); [ $i -le 300 ] || fail "Xvfb did not start"; sleep 0.1
done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
# Leaks are the unit tests' business; here only the behaviour counts.
export ASAN_OPTIONS="detect_leaks=0"

"$root/usr/bin/pairlet" >"$work/game.log" 2>&1 &
game=$!
intro=$(timeout 120 xdotool search --sync --onlyvisible --name '^WELCOME TO PAIRLET$' | head -n 1)
[ -n "$intro" ] || { cat "$work/game.log"; fail "the intro did not appear"; }
[ -f "$user" ] || fail "no per-user settings file at first start"
cmp -s "$user" "$root/usr/share/pairlet/pairlet.ini" || fail "the per-user file is no copy of the shipped one"
first=$(stat -c %i "$user")

i=0  # CONTINUE, until the intro is gone
while xdotool search --onlyvisible --name '^WELCOME TO PAIRLET$' >/dev/null 2>&1; do
  i=$((i + 1)); [ $i -le 60 ] || fail "the intro did not close"
  xdotool mousemove --window "$intro" 168 101 click 1 2>/dev/null || true
  sleep 0.5
done
main=$(timeout 120 xdotool search --sync --onlyvisible --name '^PAIRLET$' | head -n 1)
[ -n "$main" ] || fail "the game window did not appear"
height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
xdotool mousemove --window "$main" 250 $((height - 345 + 25)) click 1  # Goodbye
i=0
while kill -0 "$game" 2>/dev/null; do
  i=$((i + 1)); [ $i -le 600 ] || fail "Goodbye did not end the game"; sleep 0.1
done
rc=0; wait "$game" || rc=$?
game=""
[ $rc -eq 0 ] || { cat "$work/game.log"; fail "the game ended with $rc"; }

[ "$(stat -c %i "$user")" != "$first" ] || fail "nothing was saved to $user"
tree >"$work/after"
cmp -s "$work/before" "$work/after" || { diff "$work/before" "$work/after" >&2; fail "the unpacked tree changed"; }
echo "ok: $(basename "$deb")"
