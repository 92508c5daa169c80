#!/usr/bin/python3
"""Plays Pairlet by keys alone, as a blind player does, and checks what a
screen reader is told over AT-SPI, in order: the sentences announced (a
notification being shown, what Orca speaks) and every move of the focus.

It knows only what it hears: button names ("Button 5, row 2, column 1"),
the announcements and the focus. It cannot hear the sounds, so it finds
pairs by trying: the first button left against each other in turn.

Usage (inside a session with the program running, see tools/orca_session.sh -x):
    atspi_game.py check          a whole 12-button game, a new champion at
                                 place 3, the table, then two players, a
                                 wrong guess, back to one player, Goodbye
    atspi_game.py one            a whole 12-button game, then Goodbye
    atspi_game.py two ANSWERS CLUES [LIBRARY]
                                 two players: picks until the first clue is
                                 heard, then guesses from the clues until
                                 right (ANSWERS: src/game/Answers.cpp,
                                 CLUES: data/clues.txt; LIBRARY: lib16 or
                                 lib256, the pictures chosen, as a player
                                 knows them)
Exit 0 when everything was heard as expected, 1 otherwise (with the reason
and the transcript of what was heard). ATSPI_GAME_TS=pairlet_<lang>.ts and
ATSPI_GAME_LANG=<lang>: "check" and "one" expect the names and sentences in
that language, as its catalogue translates them (the English where a
message is not translated yet; ATSPI_GAME_ALL_TRANSLATED=1 fails on those). ATSPI_GAME_PACE=SECONDS waits that
long after each key, as a player listening to Orca does (default 0: as fast
as the program answers).
"""
import os
import queue
import re
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

from atspi_catalogue import Catalogue, arg

T = Catalogue(os.environ.get("ATSPI_GAME_TS") or None, os.environ.get("ATSPI_GAME_LANG", "en"))


def focus_pattern(role, source, context=None):
    """A focus on a control of the role with the message's text as name."""
    return "%s\\|%s" % (role, re.escape(T.text(source, context)))


def heard(source, *args, context=None):
    """The pattern of a plain sentence, %1... filled in."""
    return re.escape(arg(T.text(source, context), *args))


def heard_n(source, n, english_one=None, *args):
    """The pattern of a sentence with a count, %1... filled in."""
    return re.escape(arg(T.counted(source, n, english_one), *args))


def player(n):
    return T.text("Player %d" % n)

events = queue.Queue()


def ours(app):
    """The program's name on the bus: its desktop id, or "pairlet"."""
    try:
        return app is not None and "pairlet" in (app.name or "").lower()
    except Exception:
        return False


class Failed(Exception):
    pass


def on_showing(ev):
    if not ev.detail1:
        return
    try:
        if not ours(ev.host_application) or ev.source.getRole() != pyatspi.ROLE_NOTIFICATION:
            return
        # Read when heard: a slot keeps its sentence long after.
        events.put(("say", ev.source.name))
    except Exception as e:
        print("        (an announcement could not be read: %s)" % e, flush=True)


def on_focus(ev):
    if not ev.detail1:
        return
    try:
        if not ours(ev.host_application):
            return
        text = "%s|%s" % (ev.source.getRoleName(), ev.source.name)
        # A table's cell is read with its row.
        if ev.source.getRole() == pyatspi.ROLE_TABLE_CELL:
            text += "|" + (ev.source.description or "")
        events.put(("focus", text))
    except Exception:
        pass


def on_main(fn):
    """Runs fn in the main loop (libatspi is not for threads) and returns its result."""
    done = threading.Event()
    box = {}

    def run():
        try:
            box["value"] = fn()
        except Exception as e:  # handed to the player thread
            box["error"] = e
        done.set()
        return False

    GLib.idle_add(run)
    if not done.wait(20):
        raise Failed("the main loop did not answer")
    if "error" in box:
        raise box["error"]
    return box.get("value")


class Ear:
    """What was heard, in order; announcements are taken one by one."""

    def __init__(self):
        self.heard = []       # ("say"|"focus", text)
        self.unread = []      # announcements not yet expected
        self.focus = ""
        self.focus_moves = 0
        self.t0 = time.time()

    def _take(self, timeout):
        kind, text = events.get(timeout=timeout)
        self.heard.append((kind, text))
        print("%7.2f %-5s %s" % (time.time() - self.t0, kind, text), flush=True)
        if kind == "focus":
            self.focus = text
            self.focus_moves += 1
        else:
            self.unread.append(text)

    def drain(self, seconds):
        end = time.time() + seconds
        while time.time() < end:
            try:
                self._take(max(0.01, end - time.time()))
            except queue.Empty:
                break

    def said(self, pattern, timeout=15):
        """The next announcement must match pattern (a regular expression)."""
        end = time.time() + timeout
        while not self.unread:
            try:
                self._take(max(0.01, end - time.time()))
            except queue.Empty:
                raise Failed("expected to hear /%s/, heard nothing more" % pattern)
        text = self.unread.pop(0)
        if not re.fullmatch(pattern, text):
            raise Failed("expected to hear /%s/, heard %r" % (pattern, text))
        return text

    def focus_on(self, pattern, timeout=15):
        """Waits until the focus is on something matching pattern."""
        end = time.time() + timeout
        while not re.fullmatch(pattern, self.focus):
            try:
                self._take(max(0.01, end - time.time()))
            except queue.Empty:
                raise Failed("expected the focus on /%s/, it is on %r" % (pattern, self.focus))

    def until(self, test, what, timeout=15):
        """Waits until test(self) holds, hearing all that comes meanwhile."""
        end = time.time() + timeout
        while not test(self):
            try:
                self._take(max(0.01, end - time.time()))
            except queue.Empty:
                raise Failed("waited in vain for %s; the focus is on %r" % (what, self.focus))

    def next_focus(self, timeout=10):
        moves = self.focus_moves
        end = time.time() + timeout
        while self.focus_moves == moves:
            try:
                self._take(max(0.01, end - time.time()))
            except queue.Empty:
                raise Failed("the focus did not move from %r" % self.focus)
        return self.focus


PACE = float(os.environ.get("ATSPI_GAME_PACE", "0"))


def key(k):
    print("        key   %s" % k, flush=True)
    subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True)
    time.sleep(PACE)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
    time.sleep(PACE)


_button, _order = T.pattern("Button %1, row %2, column %3", {"1": r"\d+", "2": r"\d+", "3": r"\d+"})
BUTTON = re.compile(r"push button\|" + _button)


def cell_of(focus):
    m = BUTTON.fullmatch(focus)
    if not m:
        return None
    at = dict(zip(_order, m.groups()))
    return (int(at["2"]), int(at["3"]))


def go_to(ear, target):
    """Arrows across to the target's column, then along it."""
    for _ in range(30):
        at = cell_of(ear.focus)
        if at == target:
            return
        if at is None:
            key("Tab")
        elif at[1] != target[1]:
            key("Right" if target[1] > at[1] else "Left")
        else:
            key("Down" if target[0] > at[0] else "Up")
        ear.next_focus()
    raise Failed("could not reach row %d, column %d" % target)


def to_board(ear):
    for _ in range(6):
        if cell_of(ear.focus):
            return
        key("Tab")
        ear.next_focus()
    raise Failed("Tab never reached the board")


def tab_to(ear, pattern):
    for _ in range(8):
        if re.fullmatch(pattern, ear.focus):
            return
        key("Tab")
        ear.next_focus()
    raise Failed("Tab never reached /%s/" % pattern)


def one_player_game(ear, rows, columns):
    """Tries pairs until the board is clear; returns the clicks."""
    left = [(r, c) for r in range(1, rows + 1) for c in range(1, columns + 1)]
    pairs = len(left) // 2
    clicks = found = 0
    to_board(ear)
    while left:
        first = left[0]
        for other in left[1:]:
            go_to(ear, first)
            key("space")
            clicks += 1
            ear.said(heard("Face up."))
            ear.said(heard_n("%n clicks.", clicks, "1 click."))
            go_to(ear, other)
            key("space")
            clicks += 1
            no_match = T.text("No match.")
            if found + 1 < pairs:
                want = arg(T.counted("Match! %n pairs found, %1 left.", found + 1, "Match! 1 pair found, %1 left."),
                           pairs - found - 1)
            else:
                want = T.counted("Match! All %n pairs found.", pairs)
            outcome = ear.said("%s|%s" % (re.escape(no_match), re.escape(want)))
            if outcome == no_match:
                ear.said(heard_n("%n clicks.", clicks, "1 click."))
                continue
            found += 1
            ear.said(heard_n("%n clicks.", clicks, "1 click."))
            left.remove(first)
            left.remove(other)
            # The vanished button hands the focus on.
            ear.until(lambda e, gone=other: cell_of(e.focus) != gone, "the focus to leave a vanished button")
            break
    ear.said(heard_n("You won in %n clicks!", clicks, "You won in 1 click!"))
    return clicks


def find(root, role, name=None, depth=0):
    if root is None or depth > 12:
        return None
    try:
        if root.getRole() == role and (name is None or root.name == name):
            return root
        for i in range(root.childCount):
            hit = find(root.getChildAtIndex(i), role, name, depth + 1)
            if hit:
                return hit
    except Exception:
        return None
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if ours(app):
            return app
    return None


def champions_table():
    """The champions window's table: headers, rows of cells, selected rows."""
    app = application()
    dialog = find(app, pyatspi.ROLE_DIALOG, T.text("PAIRLET CHAMPS"))
    table = find(dialog, pyatspi.ROLE_TABLE)
    if table is None:
        raise Failed("the champions window has no table")
    t = table.queryTable()
    return {
        "headers": [t.getColumnHeader(c).name for c in range(t.nColumns)],
        "rows": [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)],
        "selected": [r for r in range(t.nRows) if t.isRowSelected(r)],
        "description": dialog.description,
    }


def wait_for_exit(seconds=15):
    pid = int(os.environ.get("APP_PID", "0"))
    end = time.time() + seconds
    while pid and time.time() < end:
        try:
            os.kill(pid, 0)
        except OSError:
            return
        time.sleep(0.1)
    if pid:
        raise Failed("the program did not end after Goodbye")


def focused_now():
    """The focused object, for a start that came before the listening."""
    def search(node, depth=0):
        if node is None or depth > 12:
            return None
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return "%s|%s" % (node.getRoleName(), node.name)
            for i in range(node.childCount):
                hit = search(node.getChildAtIndex(i), depth + 1)
                if hit:
                    return hit
        except Exception:
            return None
        return None
    return search(application())


def start(ear):
    end = time.time() + 30
    while not ear.focus and time.time() < end:
        ear.focus = on_main(focused_now) or ""
        ear.drain(0.3)
    ear.focus_on(focus_pattern("push button", "CONTINUE"), 30)
    key("Return")
    ear.focus_on(focus_pattern("push button", "New Game"))


def goodbye(ear):
    tab_to(ear, focus_pattern("push button", "Goodbye"))
    key("Return")
    wait_for_exit()


def check(ear):
    start(ear)
    clicks = one_player_game(ear, 3, 4)
    # The board emptied under the focus: New Game, never Goodbye.
    ear.focus_on(focus_pattern("push button", "New Game"))
    ear.focus_on(focus_pattern("text", "You are a Champion!! Enter Your Name"))
    type_text("Kay")
    key("Return")
    ear.said(heard_n("New champion: number %1 of 10, %n clicks.", clicks, "New champion: number %1 of 10, 1 click.", 3))
    ear.focus_on(focus_pattern("push button", "OK"))
    table = on_main(champions_table)
    print("table:", table, flush=True)
    if table["headers"] != [T.text("Rank"), T.text("Name"), T.text("Score")]:
        raise Failed("table headers %r" % table["headers"])
    if table["rows"][2] != ["3", "Kay", str(clicks)] or table["rows"][0][0] != "1":
        raise Failed("table rows %r" % table["rows"][:4])
    if table["selected"] != [2]:
        raise Failed("the new row is not the selected one: %r" % table["selected"])
    if arg(T.text("%1, new"), arg(T.text("%1, %2, %3"), 3, "Kay", clicks)) not in table["description"]:
        raise Failed("the window does not read the new row: %r" % table["description"])
    # The arrow keys walk the table cell by cell (a screen reader reads the
    # row it comes to); the first goes to the new champion's, which is marked.
    new = T.text("new champion", "pairlet::ChampionsGrid")
    walk = [("Down", "3", new), ("Right", "Kay", new), ("Right", str(clicks), new),
            ("Up", "11", ""), ("Up", "10", ""), ("Left", "Ann", ""), ("Down", "Bea", "")]
    for k, name, mark in walk:
        key(k)
        reached = ear.next_focus()
        if reached != "table cell|%s|%s" % (name, mark):
            raise Failed("%s in the champions table went to %r, not %r" % (k, reached, name))
    print("table walked:", [w[1] for w in walk], flush=True)
    key("Return")
    ear.focus_on(focus_pattern("push button", "New Game"))

    # Two players: one move of the focus at most, never through the board.
    moves = ear.focus_moves
    key("ctrl+c")
    ear.said(heard("Two-player competition."))
    ear.said(heard_n("New game, %n buttons.", 48))
    ear.said(heard("%1 to play.", player(1)))
    ear.drain(1)
    if ear.focus_moves - moves > 1 or T.text("Goodbye") in ear.focus:
        raise Failed("the mode switch moved the focus %d times, to %r" % (ear.focus_moves - moves, ear.focus))
    to_board(ear)
    key("Home")
    ear.drain(0.5)
    first = cell_of(ear.focus)
    key("space")
    ear.said(heard("Face up."))
    key("Right")
    ear.next_focus()
    key("space")
    no_match = T.text("No match.")
    outcome = ear.said("%s|%s" % (re.escape(no_match),
                                  heard_n("Match! %n pairs found, %1 left.", 1, "Match! 1 pair found, %1 left.", 23)))
    if outcome == no_match:
        ear.said(heard("%1 to play.", player(2)))
        guesser, other = 2, 1
    else:
        ear.said(heard_n("%1 has %n pairs.", 1, "%1 has 1 pair.", player(1)))
        guesser, other = 1, 2
    print("first pick at", first, flush=True)
    tab_to(ear, focus_pattern("push button", "Guess?"))
    key("space")
    ear.focus_on(focus_pattern("text", "Type in what the picture is:"))
    type_text("xyzzy")
    key("Return")
    ear.said(heard("%1 guessed wrong.", player(guesser)))
    ear.said(heard("%1 to play.", player(other)))
    ear.focus_on(focus_pattern("push button", "Guess?"))

    # Back to one player with the focus on Guess?, which goes away.
    key("ctrl+c")
    ear.said(heard("One player."))
    ear.said(heard_n("New game, %n buttons.", 48))
    ear.focus_on(focus_pattern("push button", "New Game"))
    goodbye(ear)


def one(ear):
    start(ear)
    one_player_game(ear, 3, 4)
    ear.focus_on(focus_pattern("push button", "New Game"))
    ear.drain(2)
    if any(kind == "focus" and "Champion" in text for kind, text in ear.heard):
        type_text("Kay")
        key("Return")
        ear.said(r"New champion: number \d+ of 10, .*")
        ear.focus_on(r"push button\|OK")
        ear.drain(6)  # the window reads the table out
        key("Return")
        ear.focus_on(r"push button\|New Game")
    goodbye(ear)


def read_answers(path):
    """picture -> accepted answers, from the guess box's own table."""
    text = open(path, encoding="utf-8").read()
    return {m.group(1): re.findall(r'"([A-Z ]+)"', m.group(2))
            for m in re.finditer(r'\{"(\d\dlib\d+)", \{([^}]*)\}\}', text)}


def read_clues(path):
    clues, current = {}, None
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            current = clues.setdefault(line[1:-1], [])
        elif current is not None:
            current.append(line)
    return clues


def two(ear, answers, clues, library=""):
    """Two players take turns by trying pairs until a clue is heard; then
    whoever is to play guesses from the clues heard, one candidate a turn."""
    start(ear)
    key("ctrl+c")
    ear.said(r"Two-player competition\.")
    ear.said(r"New game, 48 buttons\.")
    ear.said(r"Player (1|2) to play\.")
    left = [(r, c) for r in range(1, 7) for c in range(1, 9)]
    heard_clues = []
    to_board(ear)
    while not heard_clues:
        first = left[0]
        for other in left[1:]:
            go_to(ear, first)
            key("space")
            ear.said(r"Face up\.")
            go_to(ear, other)
            key("space")
            outcome = ear.said(r"No match\.|Match! .*")
            if outcome == "No match.":
                ear.said(r"Player (1|2) to play\.")
                continue
            ear.said(r"Player (1|2) has \d+ pairs?\.")
            left.remove(first)
            left.remove(other)
            ear.drain(1)
            while ear.unread and ear.unread[0].startswith("Clue: "):
                heard_clues.append(ear.unread.pop(0)[len("Clue: "):-1])
            break
    candidates = [p for p, c in clues.items()
                  if c[:len(heard_clues)] == heard_clues and p in answers and p.endswith(library)]
    print("clues heard:", heard_clues, "candidates:", candidates, flush=True)
    for picture in candidates:
        tab_to(ear, r"push button\|Guess\?")
        key("space")
        ear.focus_on(r"text\|Type in what the picture is:")
        type_text(answers[picture][0].lower())
        key("Return")
        verdict = ear.said(r"Player (1|2) guessed (right!|wrong\.)")
        if verdict.endswith("right!"):
            ear.said(r"Game over: Player (1|2) wins\.")
            ear.focus_on(r"push button\|New Game")
            break
        ear.said(r"Player (1|2) to play\.")
    else:
        raise Failed("no candidate was right")
    goodbye(ear)


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in ("check", "one", "two"):
        print(__doc__, file=sys.stderr)
        return 2
    ear = Ear()
    outcome = {"rc": 1}

    def play():
        try:
            if sys.argv[1] == "check":
                check(ear)
            elif sys.argv[1] == "one":
                one(ear)
            else:
                two(ear, read_answers(sys.argv[2]), read_clues(sys.argv[3]), sys.argv[4] if len(sys.argv) > 4 else "")
            if T.lang != "en":
                print("in %s: %d of the messages heard were translated; in English still: %s"
                      % (T.lang, len(T.used), "; ".join(T.missing) or "none"), flush=True)
                if T.missing and os.environ.get("ATSPI_GAME_ALL_TRANSLATED") == "1":
                    raise Failed("%d messages heard are not translated yet" % len(T.missing))
            outcome["rc"] = 0
            print("PASS: everything was heard in order", flush=True)
        except Failed as e:
            print("FAIL: %s" % e, flush=True)
        except Exception as e:
            print("FAIL: %s: %s" % (type(e).__name__, e), flush=True)
        GLib.idle_add(lambda: pyatspi.Registry.stop() and False)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    threading.Thread(target=play, daemon=True).start()
    pyatspi.Registry.start()
    return outcome["rc"]


if __name__ == "__main__":
    sys.exit(main())
