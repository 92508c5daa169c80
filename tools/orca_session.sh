#!/bin/bash
# orca_session.sh - run a program under the Orca screen reader, headless, and
# print what Orca speaks.
#
# Usage: orca_session.sh [options] -- COMMAND [ARGS...]
#   -k KEYS     keys to press, separated by spaces, in xdotool key syntax
#               ("Tab space ctrl+n Return"); a token "@SECONDS" pauses that long
#   -x DRIVER   instead of -k: a shell command run once the program's window
#               is up, in the same session (DISPLAY, buses); it plays, and its
#               exit status becomes this script's (tests/app/atspi_game.py)
#   -n          no Orca: only the program and the AT-SPI bus (for a driver)
#   -g SECONDS  pause after each key (default 0.8)
#   -s SECONDS  settle time after the program's window appears (default 2)
#   -e SECONDS  time to wait after the last key before stopping (default 3)
#   -o FILE     also keep the raw speech log there (epoch-time<TAB>KIND<TAB>text)
#   -a FILE     also record AT-SPI events there (needs atspi_listen.py beside
#               this script; see that file)
#   -d FILE     Orca debug log (LEVEL_INFO: event decisions, SPEECH OUTPUT lines)
#   -p FILE     the program's stdout+stderr (default: shown only on failure)
#   -v          verbose: print "+seconds KIND text" lines, with key presses
#               (KEYPRESS) and speech flushes (STOP) interleaved
#   -q          drop Orca's key echo from the output
#   -h          this help
# Environment: ORCA_PYTHON (default /usr/bin/python3) runs Orca and the listener.
# Output: one line per utterance Orca sent to its speech server, in order
# (key echo lines are prefixed with "[key] ").  Exit 0 on a complete run,
# 2 on usage errors, 3 when a needed tool is missing, 4 when the session
# could not be brought up (details on stderr), 5 when the driver failed.
#
# What it sets up: Xvfb on a free display, a private session D-Bus
# (dbus-run-session), the AT-SPI bus (at-spi-bus-launcher, registryd by
# activation), Qt with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, and Orca with a
# private settings dir and a speech "server" that only writes a log (no
# audio, no speech-dispatcher).  Orca is started through python (not
# /usr/bin/orca), so another Orca of the same user does not stop it and is
# never touched.  Every process it starts is in one process group that is
# killed at the end; HOME and XDG dirs point into a temp dir that is removed.
# Works as root and as a normal user.  Debian 12 packages: xvfb orca
# python3-pyatspi at-spi2-core dbus-daemon (dbus-run-session) xdotool
# (orca not with -n).
set -u

usage() { sed -n '2,/^set -u/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'; }

KEYS="" GAP=0.8 SETTLE=2 TAILWAIT=3 RAW="" EVLOG="" DBG="" APPLOG="" VERBOSE=0 QUIET=0 DRIVER="" NOORCA=0
while getopts "k:x:ng:s:e:o:a:d:p:vqh" opt; do
    case $opt in
        k) KEYS=$OPTARG ;; x) DRIVER=$OPTARG ;; n) NOORCA=1 ;;
        g) GAP=$OPTARG ;; s) SETTLE=$OPTARG ;; e) TAILWAIT=$OPTARG ;;
        o) RAW=$OPTARG ;; a) EVLOG=$OPTARG ;; d) DBG=$OPTARG ;; p) APPLOG=$OPTARG ;;
        v) VERBOSE=1 ;; q) QUIET=1 ;; h) usage; exit 0 ;; *) usage >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ "${1:-}" = "--" ] && shift
[ $# -ge 1 ] || { usage >&2; exit 2; }

HERE=$(cd "$(dirname "$0")" && pwd)
LISTENER="$HERE/../tests/app/atspi_listen.py"
missing=""
# Debian's python3 (pyenv and the like shadow it and lack orca/pyatspi).
PY=${ORCA_PYTHON:-/usr/bin/python3}
for t in Xvfb dbus-run-session xdotool "$PY" setsid timeout; do
    command -v "$t" >/dev/null 2>&1 || missing="$missing $t"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing="$missing at-spi-bus-launcher(at-spi2-core)"
"$PY" -c 'import importlib.util as u, sys; sys.exit(not u.find_spec("pyatspi"))' 2>/dev/null || missing="$missing python3-pyatspi"
[ $NOORCA = 1 ] || "$PY" -c 'import importlib.util as u, sys; sys.exit(not u.find_spec("orca"))' 2>/dev/null || missing="$missing orca"
if [ -n "$EVLOG" ] && [ ! -f "$LISTENER" ]; then missing="$missing $LISTENER"; fi
if [ -n "$missing" ]; then
    echo "orca_session.sh: missing:$missing (apt-get install xvfb orca python3-pyatspi at-spi2-core dbus-daemon xdotool)" >&2
    exit 3
fi

abspath() { case $1 in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac; }
[ -n "$RAW" ] && RAW=$(abspath "$RAW")
[ -n "$EVLOG" ] && EVLOG=$(abspath "$EVLOG")
[ -n "$DBG" ] && DBG=$(abspath "$DBG")
[ -n "$APPLOG" ] && APPLOG=$(abspath "$APPLOG")

W=$(mktemp -d "${TMPDIR:-/tmp}/orca-session.XXXXXX") || exit 4
chmod 700 "$W"
mkdir -p "$W/home" "$W/run" "$W/config" "$W/data" "$W/cache" "$W/prefs" "$W/py"
chmod 700 "$W/run"
SPEECH="$W/speech.log"; : > "$SPEECH"; : > "$W/keys.log"

# --- the log-only speech server Orca loads as its speech factory ----------
cat > "$W/py/orca_logspeech.py" <<'PYEOF'
# Orca speech factory that writes every request to $ORCA_SPEECH_LOG.
import os, time
from orca import speechserver

_path = os.environ.get("ORCA_SPEECH_LOG", "/dev/null")

def _log(kind, text):
    text = " ".join(str(text).split())
    with open(_path, "a", encoding="utf-8") as f:
        f.write("%.3f\t%s\t%s\n" % (time.time(), kind, text))

class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Log only"

    @staticmethod
    def _get():
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def getSpeechServers():
        return [SpeechServer._get()]

    @staticmethod
    def getSpeechServer(info=None):
        return SpeechServer._get()

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Log only", "log"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            _log("SPEAK", text)

    def speakCharacter(self, character, acss=None):
        _log("KEYECHO", character)

    def speakKeyEvent(self, event, acss=None):
        _log("KEYECHO", getattr(event, "event_string", event))

    def sayAll(self, utteranceIterator, progressCallback):
        for context, acss in utteranceIterator:
            _log("SPEAK", context.utterance)

    def stop(self):
        _log("STOP", "")
PYEOF

cat > "$W/prefs/orca-customizations.py" <<'PYEOF'
import orca.settings as s
s.speechServerFactory = "orca_logspeech"
s.speechFactoryModules = ["orca_logspeech"]
s.speechServerInfo = None
s.enableSpeech = True
s.enableBraille = False
s.enableBrailleMonitor = False
s.enableSound = False
PYEOF

cat > "$W/run_orca.py" <<'PYEOF'
# Start Orca like /usr/bin/orca does, minus its "another Orca is running" check.
import os, sys
from orca import debug
if os.environ.get("ORCA_DEBUG_LOG"):
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(os.environ["ORCA_DEBUG_LOG"], "w")
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
PYEOF

# --- the part that runs inside the private session bus --------------------
cat > "$W/inner.sh" <<'SHEOF'
#!/bin/bash
set -u
W=$1; shift
log() { echo "orca_session.sh: $*" >&2; }
now() { date +%s.%N; }
# org.a11y.Bus is D-Bus activated (at-spi-bus-launcher); asking for its
# address starts it and the accessibility bus; registryd follows by activation.
ok=0
# Up to 30 s: a loaded machine (a whole test suite beside it) is slow to start it.
for _ in $(seq 1 150); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >"$W/atspi.log" 2>&1; then ok=1; break; fi
    sleep 0.2
done
[ $ok = 1 ] || { log "AT-SPI bus did not come up"; cat "$W/atspi.log" >&2; exit 4; }

if [ -n "$EVLOG" ]; then
    "$PY" -u "$LISTENER" >"$EVLOG" 2>"$W/listen.err" &
    sleep 1
fi

ORCA_PID=""
if [ $NOORCA = 0 ]; then
    ORCA_SPEECH_LOG="$W/speech.log" PYTHONPATH="$W/py${PYTHONPATH:+:$PYTHONPATH}" \
        "$PY" "$W/run_orca.py" "$W/prefs" >"$W/orca.out" 2>&1 &
    ORCA_PID=$!
    ok=0
    for _ in $(seq 1 150); do
        [ -s "$W/speech.log" ] && { ok=1; break; }
        kill -0 $ORCA_PID 2>/dev/null || break
        sleep 0.2
    done
    [ $ok = 1 ] || { log "Orca did not start speaking"; tail -20 "$W/orca.out" >&2; exit 4; }
    sleep 1
fi

"$@" >"$W/app.log" 2>&1 &
APP_PID=$!
WIN=""
for i in $(seq 1 100); do    # up to 20 s; the command may be a wrapper (then: any window)
    kill -0 $APP_PID 2>/dev/null || { log "program exited before showing a window: $*"; exit 4; }
    WIN=$(xdotool search --onlyvisible --pid $APP_PID 2>/dev/null | head -1)
    [ -z "$WIN" ] && [ $i -gt 25 ] && WIN=$(xdotool search --onlyvisible --name . 2>/dev/null | tail -1)
    [ -n "$WIN" ] && break
    sleep 0.2
done
[ -n "$WIN" ] || { log "no window appeared for: $*"; exit 4; }
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN" 2>/dev/null
echo "$(now)	APPWINDOW	$WIN" >>"$W/keys.log"
sleep "$SETTLE"

if [ -n "$DRIVER" ]; then
    APP_PID=$APP_PID PY=$PY bash -c "$DRIVER" >"$W/driver.log" 2>&1 || { echo $? >"$W/driver.rc"; }
    kill $APP_PID 2>/dev/null
    sleep 0.5
    [ -n "$ORCA_PID" ] && kill $ORCA_PID 2>/dev/null
    sleep 0.5
    exit 0
fi

for k in $KEYS; do
    case $k in
        @*) sleep "${k#@}"; continue ;;
    esac
    echo "$(now)	KEYPRESS	$k" >>"$W/keys.log"
    xdotool key --clearmodifiers "$k"
    sleep "$GAP"
done
sleep "$TAILWAIT"
kill $APP_PID 2>/dev/null
sleep 0.5
[ -n "$ORCA_PID" ] && kill $ORCA_PID 2>/dev/null
sleep 0.5
exit 0
SHEOF

cat > "$W/reaper.py" <<'PYEOF'
# Run a command as a child subreaper: processes it leaves behind (daemons
# started by D-Bus activation) become our children; when the command exits
# they are stopped by pid (TERM, then KILL) and reaped, so no zombies or
# strays remain.
import ctypes, os, signal, sys, time
ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
me = os.getpid()
pid = os.fork()
if pid == 0:
    os.execvp(sys.argv[1], sys.argv[1:])
def forward(sig, _):
    try:
        os.kill(pid, sig)
    except ProcessLookupError:
        pass
signal.signal(signal.SIGTERM, forward)
signal.signal(signal.SIGINT, forward)
rc = 1
while True:
    try:
        wpid, status = os.wait()
    except ChildProcessError:
        break
    if wpid == pid:
        rc = os.waitstatus_to_exitcode(status)
        break
def children():
    out = []
    for d in os.listdir("/proc"):
        if d.isdigit():
            try:
                with open("/proc/%s/stat" % d) as f:
                    st = f.read()
                if int(st.rsplit(")", 1)[1].split()[1]) == me:
                    out.append(int(d))
            except (OSError, ValueError, IndexError):
                pass
    return out
for sig, grace in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 2.0)):
    for c in children():
        try:
            os.kill(c, sig)
        except ProcessLookupError:
            pass
    end = time.time() + grace
    while time.time() < end:
        try:
            wpid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            break
        if wpid == 0:
            time.sleep(0.05)
sys.exit(rc if rc >= 0 else 128 - rc)
PYEOF

XPID="" SPID=""
cleanup() {
    [ -n "$SPID" ] && { kill -TERM -- -"$SPID" 2>/dev/null; sleep 0.5; kill -KILL -- -"$SPID" 2>/dev/null; }
    [ -n "$XPID" ] && { kill "$XPID" 2>/dev/null; wait "$XPID" 2>/dev/null; }
    rm -rf "$W"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# --- Xvfb on a display number it picks itself ------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$W/display" >"$W/xvfb.log" 2>&1 &
XPID=$!
for _ in $(seq 1 200); do [ -s "$W/display" ] && break; sleep 0.1; done  # up to 20 s
DNUM=$(tr -dc 0-9 <"$W/display")
[ -n "$DNUM" ] || { echo "orca_session.sh: Xvfb did not start" >&2; cat "$W/xvfb.log" >&2; exit 4; }

export DISPLAY=":$DNUM" HOME="$W/home" XDG_RUNTIME_DIR="$W/run" XDG_CONFIG_HOME="$W/config" \
       XDG_DATA_HOME="$W/data" XDG_CACHE_HOME="$W/cache" GSETTINGS_BACKEND=memory \
       QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=0 \
       GTK_A11Y=atspi PY KEYS GAP SETTLE TAILWAIT EVLOG HERE LISTENER DRIVER NOORCA
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY SESSION_MANAGER
[ -n "$DBG" ] && export ORCA_DEBUG_LOG="$DBG"

# setsid + reaper.py: everything started from here on is one process group
# under a subreaper that stops and reaps what is left, by pid.
setsid "$PY" "$W/reaper.py" dbus-run-session -- bash "$W/inner.sh" "$W" "$@" >"$W/session.out" 2>"$W/session.err" &
SPID=$!
wait "$SPID"; rc=$?
kill -TERM -- -"$SPID" 2>/dev/null; sleep 0.3; kill -KILL -- -"$SPID" 2>/dev/null
SPID=""

[ -n "$RAW" ] && cp "$W/speech.log" "$RAW"
[ -n "$APPLOG" ] && cp "$W/app.log" "$APPLOG"
if [ "$rc" != 0 ]; then
    echo "orca_session.sh: session failed (rc=$rc)" >&2; tail -20 "$W/session.err" >&2
    echo "orca_session.sh: program output:" >&2
    tail -20 "$W/app.log" >&2 2>/dev/null
    exit 4
fi
DRIVER_RC=0
[ -f "$W/driver.log" ] && cat "$W/driver.log" >&2
[ -f "$W/driver.rc" ] && DRIVER_RC=5
[ "$DRIVER_RC" != 0 ] && { echo "orca_session.sh: the driver failed; program output:" >&2; tail -20 "$W/app.log" >&2; }

if [ "$VERBOSE" = 1 ]; then
    t0=$(head -1 "$W/keys.log" | cut -f1)
    sort -s -t "	" -k1,1n "$W/speech.log" "$W/keys.log" |
        awk -F'\t' -v t0="$t0" -v q="$QUIET" '
            q == 1 && $2 == "KEYECHO" { next }
            { printf "%+8.3f %-9s %s\n", $1 - t0, $2, $3 }'
else
    awk -F'\t' -v q="$QUIET" '
        $2 == "SPEAK" { print $3 }
        $2 == "KEYECHO" && q != 1 { print "[key] " $3 }' "$W/speech.log"
fi
exit $DRIVER_RC
