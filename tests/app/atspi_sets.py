#!/usr/bin/python3
"""Chooses a set by keys alone, as a blind player does, and checks what a
screen reader is told over AT-SPI: the set window's list and its rows (each
set's name, what it holds and which boards it deals), the focus moving from
row to row, and the sentence heard once the chosen set is dealt.

Usage (inside a session with the program running, see tools/orca_session.sh -x):
    atspi_sets.py check NAME SOUNDS [NAME SOUNDS ...]
        the sets the program lists after its own, in order, with their
        number of sound files; the last is chosen
Exit 0 when everything was heard as expected, 1 otherwise.
"""
import re
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

import atspi_game as g


def boards(sounds):
    if sounds >= 24:
        return "Boards: 12 and 48 buttons."
    if sounds >= 6:
        return "Boards: 12 buttons (48 need 24 different sounds)."
    return "Boards: none (12 buttons need 6 different sounds)."


def detail(sounds):
    return "%d sound file%s. %s" % (sounds, "" if sounds == 1 else "s", boards(sounds))


def set_list():
    """The set window's list: its name and each row's name and description."""
    dialog = g.find(g.application(), pyatspi.ROLE_DIALOG, "CHOOSE A SET")
    if dialog is None:
        raise g.Failed("no set window")
    lst = g.find(dialog, pyatspi.ROLE_LIST)
    if lst is None:
        raise g.Failed("the set window has no list")
    rows = []
    for i in range(lst.childCount):
        item = lst.getChildAtIndex(i)
        rows.append((item.getRoleName(), item.name, item.description))
    return {"name": lst.name, "rows": rows}


def hear_among(ear, pattern, timeout=30):
    """Announcements until one matches pattern; the others are only shown."""
    end = time.time() + timeout
    while True:
        try:
            return ear.said(pattern, max(0.5, end - time.time()))
        except g.Failed:
            if time.time() >= end:
                raise


def check(ear, sets):
    g.start(ear)
    g.key("alt+0")
    time.sleep(0.5)
    g.key("e")
    item = g.focus_pattern("list item", "The game's own set")
    ear.focus_on(item, 20)
    found = g.on_main(set_list)
    print("list:", found, flush=True)
    if found["name"] != "Sets":
        raise g.Failed("the list is named %r" % found["name"])
    expected = [("list item", "The game's own set", "24 sounds, 24 pictures. Boards: 12 and 48 buttons.")]
    expected += [("list item", name, detail(sounds)) for name, sounds in sets]
    if found["rows"] != expected:
        raise g.Failed("the rows read %r, expected %r" % (found["rows"], expected))
    # Down to each set in turn: each row is heard as the focus reaches it.
    for name, _ in sets:
        g.key("Down")
        ear.focus_on("list item\\|%s" % re.escape(name))
    g.key("Up")
    ear.focus_on("list item\\|%s" % re.escape(sets[-2][0] if len(sets) > 1 else "The game's own set"))
    g.key("Down")
    ear.focus_on("list item\\|%s" % re.escape(sets[-1][0]))
    g.key("Return")
    name, sounds = sets[-1]
    hear_among(ear, re.escape("Set %s: %d sound%s, ready." % (name, sounds, "" if sounds == 1 else "s")))
    ear.focus_on(g.focus_pattern("push button", "New Game"))
    g.goodbye(ear)


def main():
    if len(sys.argv) < 4 or sys.argv[1] != "check" or len(sys.argv) % 2:
        print(__doc__, file=sys.stderr)
        return 2
    sets = [(sys.argv[i], int(sys.argv[i + 1])) for i in range(2, len(sys.argv), 2)]
    ear = g.Ear()
    outcome = {"rc": 1}

    def play():
        try:
            check(ear, sets)
            outcome["rc"] = 0
            print("PASS: the set window was heard as expected", flush=True)
        except g.Failed as e:
            print("FAIL: %s" % e, flush=True)
        except Exception as e:
            print("FAIL: %s: %s" % (type(e).__name__, e), flush=True)
        GLib.idle_add(lambda: pyatspi.Registry.stop() and False)

    pyatspi.Registry.registerEventListener(g.on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(g.on_focus, "object:state-changed:focused")
    threading.Thread(target=play, daemon=True).start()
    pyatspi.Registry.start()
    return outcome["rc"]


if __name__ == "__main__":
    sys.exit(main())
