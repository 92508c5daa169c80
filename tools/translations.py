#!/usr/bin/env python3
"""What is left to translate in Pairlet's catalogues, and what is wrong.

Usage: tools/translations.py [--check] [--quiet] [folder-or-ts-file ...]

Reads translations/pairlet_<lang>.ts (or the files and folders given) and
lists, per language, the messages not yet translated (empty), unfinished
(type="unfinished", as lupdate marks new and changed ones) and vanished
(type="vanished" or "obsolete": no longer in the program), and the
translations whose place markers (%1, %L1, %n) or access key (&) differ
from the English source. Needs Python 3 only.

  --check   exit 1 when any language has any of these (for ctest, and before
            a release)
  --quiet   only the summary line per language
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

MARKER = re.compile(r"%L?(\d+|n)")


def markers(text):
    """The place markers of a text as a sorted list, %L1 counting as %1."""
    return sorted(m.group(1) for m in MARKER.finditer(text))


def access_keys(text):
    """How many access keys ("&x", not "&&") a text has."""
    return len(re.findall(r"&(?!&)(?=\S)", text.replace("&&", "")))


def text_of(element):
    """An element's text, with <byte value="xd"/> (a control character XML
    cannot carry) put back."""
    if element is None:
        return ""
    out = element.text or ""
    for child in element:
        if child.tag == "byte":
            v = child.get("value", "0")
            out += chr(int(v[1:], 16) if v.startswith("x") else int(v))
        else:
            out += text_of(child)
        out += child.tail or ""
    return out


def read_ts(path):
    """(language, [(context, source, translation forms, type, numerus)])."""
    root = ET.parse(path).getroot()
    if root.tag != "TS":
        raise ValueError("not a Qt translation file (no <TS>)")
    lang = root.get("language") or os.path.basename(path)
    messages = []
    for context in root.iter("context"):
        name = text_of(context.find("name"))
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            tr = message.find("translation")
            numerus = message.get("numerus") == "yes"
            if tr is None:
                forms, kind = [""], "unfinished"
            else:
                kind = tr.get("type", "")
                forms = [text_of(f) for f in tr.iter("numerusform")] if numerus else [text_of(tr)]
                if not forms:
                    forms = [""]
            messages.append((name, source, forms, kind, numerus))
    return lang, messages


def faults_of(source, forms, numerus):
    """What a finished translation gets wrong against its source."""
    faults = []
    want = markers(source)
    want_keys = access_keys(source)
    for form in forms:
        have = markers(form)
        if numerus:
            # A plural form may leave the number out ("one pair"), not the rest.
            if [m for m in have if m != "n"] != [m for m in want if m != "n"] or have.count("n") > 1:
                faults.append("place markers %s, the source has %s" % (fmt(have), fmt(want)))
        elif have != want:
            faults.append("place markers %s, the source has %s" % (fmt(have), fmt(want)))
        if access_keys(form) != want_keys:
            faults.append("%d access keys (&), the source has %d" % (access_keys(form), want_keys))
    if numerus and "n" in want and not any("n" in markers(f) for f in forms):
        faults.append("no plural form has %n")
    return faults


def fmt(ms):
    return "none" if not ms else " ".join("%" + m for m in ms)


def ts_files(args):
    here = os.path.dirname(os.path.abspath(__file__))
    args = args or [os.path.join(here, "..", "translations")]
    files = []
    for arg in args:
        if os.path.isdir(arg):
            files += sorted(os.path.join(arg, f) for f in os.listdir(arg)
                            if f.startswith("pairlet_") and f.endswith(".ts"))
        else:
            files.append(arg)
    return files


def main(argv):
    check = "--check" in argv
    quiet = "--quiet" in argv
    if "-h" in argv or "--help" in argv:
        print(__doc__.strip())
        return 0
    unknown = [a for a in argv if a.startswith("-") and a not in ("--check", "--quiet")]
    if unknown:
        print("unknown option: %s" % unknown[0], file=sys.stderr)
        return 2
    files = ts_files([a for a in argv if not a.startswith("-")])
    if not files:
        print("no pairlet_*.ts files found", file=sys.stderr)
        return 2
    bad = False
    for path in files:
        try:
            lang, messages = read_ts(path)
        except (OSError, ET.ParseError, ValueError) as e:
            print("%s: %s" % (path, e))
            bad = True
            continue
        lists = {"untranslated": [], "unfinished": [], "vanished": [], "wrong": []}
        for context, source, forms, kind, numerus in messages:
            where = '%s "%s"' % (context, source)
            if kind in ("vanished", "obsolete"):
                lists["vanished"].append(where)
            elif kind == "unfinished":
                lists["unfinished"].append(where)
            elif not all(forms):
                lists["untranslated"].append(where)
            else:
                for fault in faults_of(source, forms, numerus):
                    lists["wrong"].append('%s -> "%s": %s' % (where, " | ".join(forms), fault))
        counts = ", ".join("%d %s" % (len(v), k) for k, v in lists.items())
        print("%s (%s): %d messages, %s" % (lang, os.path.basename(path), len(messages), counts))
        if not quiet:
            for kind, items in lists.items():
                for item in items:
                    print("  %s: %s" % (kind, item))
        bad = bad or any(lists.values())
    return 1 if check and bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
