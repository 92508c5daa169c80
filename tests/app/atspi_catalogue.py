"""What the program says in the player's language, read from its own .ts
catalogue, so the AT-SPI test expects the translators' words without
writing any of them down.

Catalogue(None) is English: every text is its source. Catalogue(path, lang)
gives a message's finished translation, or the source where there is none
yet (as Qt does); `missing` collects those, so a run can say how much of
what it heard was checked in the language.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from translations import text_of  # noqa: E402


def plural_form(lang, n):
    """Which numerus form Qt's rules pick for n in the language."""
    if lang == "pt_BR" or lang.split("_")[0] == "fr":
        return 0 if n <= 1 else 1
    lang = lang.split("_")[0]
    if lang in ("zh", "ja", "ko", "vi", "th", "id"):
        return 0
    if lang == "pl":
        if n == 1:
            return 0
        return 1 if 2 <= n % 10 <= 4 and not 12 <= n % 100 <= 14 else 2
    if lang == "ar":
        if n == 0:
            return 0
        if n == 1:
            return 1
        if n == 2:
            return 2
        if 3 <= n % 100 <= 10:
            return 3
        if 11 <= n % 100 <= 99:
            return 4
        return 5
    return 0 if n == 1 else 1


# The catalogues are read as the translators' tool reads them.
_text = text_of


class Catalogue:
    def __init__(self, path=None, lang="en"):
        self.lang = lang
        self.by_source = {}    # source -> {context: forms}
        self.missing = []      # sources heard without a translation
        self.used = []         # sources heard in the language
        if not path:
            return
        root = ET.parse(path).getroot()
        for context in root.iter("context"):
            name = _text(context.find("name"))
            for message in context.iter("message"):
                tr = message.find("translation")
                if tr is None or tr.get("type") in ("unfinished", "vanished", "obsolete"):
                    continue
                if message.get("numerus") == "yes":
                    forms = [_text(f) for f in tr.iter("numerusform")]
                else:
                    forms = [_text(tr)]
                if forms and all(forms):
                    self.by_source.setdefault(_text(message.find("source")), {})[name] = forms

    def _forms(self, source, context):
        found = self.by_source.get(source)
        if not found:
            if self.lang != "en" and source not in self.missing:
                self.missing.append(source)
            return None
        if context is not None and context in found:
            forms = found[context]
        else:
            # The same English in several places is translated alike (or
            # the caller names the context).
            forms = next(iter(found.values()))
        if source not in self.used:
            self.used.append(source)
        return forms

    def text(self, source, context=None):
        """A plain message."""
        forms = self._forms(source, context)
        return forms[0] if forms else source

    def counted(self, source, n, english_one=None, context=None):
        """A message with %n: the language's plural form, or the English
        source (with its singular given for n == 1, as the program has it)."""
        forms = self._forms(source, context)
        if forms:
            form = forms[min(plural_form(self.lang, n), len(forms) - 1)]
        elif n == 1 and english_one is not None:
            return english_one
        else:
            form = source
        return re.sub(r"%L?n", str(n), form)

    def pattern(self, source, groups, context=None):
        """A regular expression for a message with %1, %2, ...: each marker
        becomes the pattern given for it (groups["1"]), the rest literal;
        returns the pattern and the markers in the order they appear."""
        text = self.text(source, context)
        parts = re.split(r"%L?(\d+)", text)
        out, order = "", []
        for i, part in enumerate(parts):
            if i % 2 == 0:
                out += re.escape(part)
            else:
                out += "(%s)" % groups[part]
                order.append(part)
        return out, order


def arg(text, *values):
    """QString::arg for %1, %2, ... in order."""
    for i, v in enumerate(values, 1):
        text = re.sub(r"%%L?%d(?!\d)" % i, lambda _m, v=v: str(v), text)
    return text
