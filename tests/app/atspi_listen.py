#!/usr/bin/python3
"""Print the AT-SPI events that applications emit, one per line:

    <epoch-seconds> <event type> [<source role>|<source name>] d1=<n> d2=<n> any=<any_data>

Usage: atspi_listen.py [--seconds N] [--app NAME-SUBSTRING] [EVENT-TYPE ...]
Default event types: object: window: focus:  (everything but mouse/keyboard).
Needs a running AT-SPI bus (DISPLAY / session bus as for the program under
test); orca_session.sh -a FILE starts it for you.  Stops after --seconds
(default: run until killed) or on SIGTERM/SIGINT.
"""
import argparse
import signal
import sys
import time

import pyatspi
from gi.repository import GLib


def describe(acc):
    if acc is None:
        return "-"
    try:
        return "%s|%s" % (acc.getRoleName(), acc.name)
    except Exception:  # defunct objects, objects gone by now
        return "<gone>"


def any_data_text(value):
    if value is None:
        return ""
    if isinstance(value, pyatspi.Accessible):
        return "[" + describe(value) + "]"
    return repr(value)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--seconds", type=float, default=0)
    ap.add_argument("--app", default="", help="only events from applications whose name contains this")
    ap.add_argument("types", nargs="*", default=["object:", "window:", "focus:"])
    args = ap.parse_args()

    def on_event(ev):
        try:
            app = ev.host_application.name if ev.host_application else ""
        except Exception:
            app = "?"
        if args.app and args.app not in (app or ""):
            return
        print("%.3f %s [%s] d1=%s d2=%s any=%s app=%s" % (
            time.time(), ev.type, describe(ev.source), ev.detail1, ev.detail2,
            any_data_text(ev.any_data), app), flush=True)

    for t in args.types:
        pyatspi.Registry.registerEventListener(on_event, t)

    def stop(*_):
        pyatspi.Registry.stop()
        return False

    signal.signal(signal.SIGTERM, lambda *_: GLib.idle_add(stop))
    signal.signal(signal.SIGINT, lambda *_: GLib.idle_add(stop))
    if args.seconds > 0:
        GLib.timeout_add(int(args.seconds * 1000), stop)
    print("%.3f LISTENING %s" % (time.time(), " ".join(args.types)), flush=True)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
