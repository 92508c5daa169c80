#!/usr/bin/env python3
"""The shipped set "Letters": the letters A to Z spoken by Festival with the
voice goodbye.wav has (cmu_us_slt_arctic_hts), slowed a little for clarity,
silence trimmed, peak-normalised and encoded as Ogg Vorbis. The game brings
every set sound to its own loudness when it loads a set, so only the peak is
set here.

Usage: letters.py OUTDIR   (writes OUTDIR/a.ogg ... OUTDIR/z.ogg)
"""
import os
import subprocess
import sys
import tempfile

# How each letter's name is written for the voice: a single capital is
# sometimes read as a word ("A" as the article).
NAMES = {
    "a": "ay", "b": "bee", "c": "see", "d": "dee", "e": "ee", "f": "eff", "g": "gee",
    "h": "aitch", "i": "eye", "j": "jay", "k": "kay", "l": "ell", "m": "em", "n": "en",
    "o": "oh", "p": "pee", "q": "cue", "r": "are", "s": "ess", "t": "tee", "u": "you",
    "v": "vee", "w": "double you", "x": "ex", "y": "why", "z": "zee",
}


def run(*args):
    subprocess.run(args, check=True)


def main():
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for letter, name in NAMES.items():
            text = os.path.join(tmp, letter + ".txt")
            raw = os.path.join(tmp, letter + ".raw.wav")
            shaped = os.path.join(tmp, letter + ".wav")
            with open(text, "w") as f:
                f.write(name + ".\n")
            run("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", raw, text)
            # Slower without a change of pitch; the silence around cut; the
            # peak at -3 dBFS; 22050 Hz, the rate the game plays at.
            run("sox", raw, "-r", "22050", "-c", "1", shaped, "tempo", "-s", "0.85",
                "silence", "1", "0.01", "0.3%", "reverse", "silence", "1", "0.01", "0.3%", "reverse",
                "pad", "0.01", "0.05", "gain", "-n", "-3")
            out = os.path.join(outdir, letter + ".ogg")
            # No comments carrying the encoder's version, so a new run gives
            # the same bytes where the tools are the same.
            run("oggenc", "-Q", "-q", "4", "--serial", "1", "-o", out, shaped)
            print(f"  {letter}.ogg  {name}")


if __name__ == "__main__":
    main()
