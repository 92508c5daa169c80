#!/bin/sh
# Builds the Debian package and checks it as a packager would: lintian (when
# installed), the hardening of the program, Debian's layout (/usr/games,
# /usr/share/games), the copyright, changelog and man page, and the desktop
# entry. Then unpacks it into a temporary root and plays the unpacked program
# once under Xvfb as a user with an empty home and no sound device: it must
# find its data, start, print nothing about sound, show a window whose class
# is the desktop entry's, keep its settings in the per-user file and write
# nothing into its own tree.
# Usage: deb_test.sh CPACK BUILD_DIR VERSION APP_ID
# Exits 77 (skipped) only when a tool it needs is not installed.
set -eu
CPACK=$1 BUILD=$2 VERSION=$3 APP_ID=$4
for tool in dpkg dpkg-deb readelf Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -x "$CPACK" ] || { echo "skipped: no cpack at $CPACK"; exit 77; }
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

if command -v lintian >/dev/null; then
  # Errors and warnings only, as lintian reports by default.
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian"; }
  ! grep -E '^[EW]: ' "$work/lintian.log" || fail "lintian complains"
else
  echo "lintian is not installed: its check is left out"
fi

[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
case "$(dpkg-deb -f "$deb" Maintainer)" in *"<"*@*">") ;; *) fail "Maintainer has no address" ;; esac
# SDL is loaded at run time, out of dpkg-shlibdeps' sight.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libsdl2; do
  case "$depends" in *"$lib"*) ;; *) fail "Depends lacks $lib: $depends" ;; esac
done
dpkg-deb -e "$deb" "$work/control"
extra=$(ls "$work/control" | grep -v -x -e control -e md5sums || true)
[ -z "$extra" ] || fail "maintainer scripts or other control files: $extra"

root="$work/root"
dpkg-deb -x "$deb" "$root"
game_exe="$root/usr/games/pairlet"
data="$root/usr/share/games/pairlet"
doc="$root/usr/share/doc/pairlet"
[ -x "$game_exe" ] || fail "no /usr/games/pairlet"
[ ! -e "$root/usr/bin" ] || fail "/usr/bin in a game's package: $(ls "$root/usr/bin")"
[ -f "$data/blknotes.ico" ] && [ -f "$data/pairlet.ini" ] || fail "no data in /usr/share/games/pairlet"
[ -f "$data/translations/pairlet_de.qm" ] && [ -f "$data/translations/pairlet_ar.qm" ] ||
  fail "the translations did not follow the data to /usr/share/games/pairlet"
dpkg-deb -f "$deb" Recommends | grep -q 'fonts-noto-core' || fail "no Recommends of the Arabic and Chinese fonts"
[ -f "$root/usr/share/man/man6/pairlet.6.gz" ] || fail "the man page is not compressed"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
  fail "no machine-readable copyright file"
[ "$(zcat "$doc/changelog.gz" | head -n 1 | sed 's/^pairlet (\([^)]*\)).*/\1/')" = "$VERSION" ] ||
  fail "the changelog's latest entry is not $VERSION"

# Hardening, read from the ELF file itself.
readelf -lW "$game_exe" >"$work/segments"
readelf -dW "$game_exe" >"$work/dynamic"
readelf --dyn-syms -W "$game_exe" >"$work/symbols"
grep -q 'Elf file type is DYN' "$work/segments" && grep -q 'FLAGS_1.*PIE' "$work/dynamic" || fail "not a PIE"
grep -q '__stack_chk_fail' "$work/symbols" || fail "no stack protector"
grep -q 'GNU_RELRO' "$work/segments" || fail "no RELRO"
grep -Eq '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' "$work/dynamic" || fail "no immediate binding"

entry="$root/usr/share/applications/$APP_ID.desktop"
[ -f "$entry" ] || fail "no desktop entry $APP_ID.desktop"
for line in "StartupWMClass=$APP_ID" "StartupNotify=true" "Icon=$APP_ID"; do
  grep -qx "$line" "$entry" || fail "the desktop entry lacks $line"
done
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$APP_ID.png" ] && [ -f "$root/usr/share/icons/hicolor/scalable/apps/$APP_ID.svg" ] ||
  fail "no icons named $APP_ID"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")

chmod -R a-w "$root"  # as installed: root's tree, not the player's
tree() { (cd "$root" && find . -printf '%p %s %T@ %m\n' | sort); }
tree >"$work/before"

export HOME="$work/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR SDL_AUDIODRIVER
mkdir -p "$HOME"
user="$HOME/.local/share/pairlet/pairlet.ini"
# No sound device: no sound server, and an ALSA with no devices configured.
: >"$work/asound.conf"
export PULSE_SERVER="unix:$work/no-server" ALSA_CONFIG_PATH="$work/asound.conf"

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
i=0
while [ ! -s "$work/display" ]; do
  i=$((i + 1)); [ $i -le 300 ] || fail "Xvfb did not start"; sleep 0.1
done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
# Leaks are the unit tests' business; here only the behaviour counts.
export ASAN_OPTIONS="detect_leaks=0"

"$game_exe" >"$work/game.log" 2>&1 &
game=$!
intro=$(timeout 120 xdotool search --sync --onlyvisible --name '^WELCOME TO PAIRLET$' | head -n 1)
[ -n "$intro" ] || { cat "$work/game.log"; fail "the intro did not appear"; }
[ -f "$user" ] || fail "no per-user settings file at first start"
cmp -s "$user" "$data/pairlet.ini" || fail "the per-user file is no copy of the shipped one"
first=$(stat -c %i "$user")
# WM_CLASS is "instance", "class"; docks match the class to StartupWMClass.
class=$(xprop -id "$intro" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
[ "$class" = "$wm_class" ] || fail "the intro's window class is '$class', not '$wm_class'"
# The icon comes once the first window is on screen, in every shipped size.
icon_sizes() { xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' '; }
i=0
while [ -z "$(icon_sizes "$intro")" ]; do
  i=$((i + 1)); [ $i -le 100 ] || fail "the intro has no icon"; sleep 0.1
done
case "$(icon_sizes "$intro")" in *"(16 x 16)"*"(128 x 128)"*) ;; *) fail "the intro's icon sizes: $(icon_sizes "$intro")" ;; esac

i=0  # CONTINUE, until the intro is gone
while xdotool search --onlyvisible --name '^WELCOME TO PAIRLET$' >/dev/null 2>&1; do
  i=$((i + 1)); [ $i -le 60 ] || fail "the intro did not close"
  xdotool mousemove --window "$intro" 168 101 click 1 2>/dev/null || true
  sleep 0.5
done
main=$(timeout 120 xdotool search --sync --onlyvisible --name '^PAIRLET$' | head -n 1)
[ -n "$main" ] || fail "the game window did not appear"
class=$(xprop -id "$main" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
[ "$class" = "$wm_class" ] || fail "the game window's class is '$class', not '$wm_class'"
[ -n "$(icon_sizes "$main")" ] || fail "the game window has no icon"
height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
xdotool mousemove --window "$main" 250 $((height - 345 + 25)) click 1  # Goodbye
i=0
while kill -0 "$game" 2>/dev/null; do
  i=$((i + 1)); [ $i -le 600 ] || fail "Goodbye did not end the game"; sleep 0.1
done
rc=0; wait "$game" || rc=$?
game=""
[ $rc -eq 0 ] || { cat "$work/game.log"; fail "the game ended with $rc"; }
! grep -i 'alsa' "$work/game.log" || fail "sound messages on stderr with no sound device"

[ "$(stat -c %i "$user")" != "$first" ] || fail "nothing was saved to $user"
tree >"$work/after"
cmp -s "$work/before" "$work/after" || { diff "$work/before" "$work/after" >&2; fail "the unpacked tree changed"; }
echo "ok: $(basename "$deb")"
