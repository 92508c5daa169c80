#!/usr/bin/python3
"""Renders the game's sounds: one short General MIDI tune per file, each on
its own instrument, through fluidsynth and sox; goodbye.wav through espeak-ng.

Usage: sounds.py OUTDIR
"""
import array
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 22050
MIN_SECONDS = 0.5
MAX_SECONDS = 1.9
TARGET_RMS_DB = -17.0   # loudness every sound is brought to ...
PEAK_DB = -1.0          # ... unless its peaks would pass this

C, D, E, F, G, A, B = 0, 2, 4, 5, 7, 9, 11


def n(name_octave):
    """'C4' -> 60, 'F#3' -> 54, 'Bb4' -> 70."""
    s = name_octave
    pitch = {"C": C, "D": D, "E": E, "F": F, "G": G, "A": A, "B": B}[s[0]]
    i = 1
    while s[i] in "#b":
        pitch += 1 if s[i] == "#" else -1
        i += 1
    return 12 * (int(s[i:]) + 1) + pitch


def tune(text):
    """'C4/1 E4.G4/2 -/1' -> [(pitches, beats)]; '.' joins a chord, '-' rests."""
    out = []
    for tok in text.split():
        notes, beats = tok.split("/")
        pitches = [] if notes == "-" else [n(p) if p[0].isalpha() else int(p)
                                          for p in notes.split(".")]
        out.append((pitches, float(beats)))
    return out


# number: (GM program, tempo in beats per minute, tune, velocity)
# Program None plays on the drum channel (pitches are drum keys).
SOUNDS = {
    # a wrong guess answers with it too: a gentle falling "uh-oh"
    1: (57, 110, "D4/0.5 A3/1.5", 90),                      # trombone
    2: (0, 150, "C5/0.5 E5/0.5 G5/0.5 C6.E5.G5/2.5", 100),  # piano
    3: (13, 200, "C7/0.5 B6/0.5 A6/0.5 G6/0.5 F6/0.5 E6/0.5 D6/0.5 C6/2", 110),  # xylophone
    4: (19, 120, "C4.E4.G4.C3/1 F4.A4.C5.F3/1 E4.G4.C5.C3/1.4", 95),  # church organ
    5: (24, 120, "G3.B3.D4.G4.B4.G2/1 -/0.25 C4.E4.G4.C5.C3/1.5", 105),  # nylon guitar
    6: (40, 140, "E5/0.25 F#5/0.25 E5/0.25 F#5/0.25 E5/0.25 F#5/0.25 B5/2", 100),  # violin
    7: (73, 130, "G5/0.5 A5/0.5 B5/0.5 D6/0.5 E6/1.5", 105),  # flute
    8: (30, 140, "E2.B2.E3/0.5 -/0.25 E2.B2.E3/0.25 G2.D3.G3/0.5 A2.E3.A3/1.5", 100),  # distortion guitar
    9: (114, 150, "C5/0.5 C5/0.25 E5/0.5 G5/0.25 E5/0.5 C6/1.5", 110),  # steel drums
    10: (71, 110, "G4/0.5 F#4/0.5 F4/0.5 E4/1.5", 100),      # clarinet
    11: (21, 150, "C3/0.5 E4.G4/0.5 G2/0.5 E4.G4/0.5 C3/0.5 E4.G4.C5/1", 100),  # accordion
    12: (36, 150, "E2/0.5 E3/0.25 E2/0.25 G2/0.5 A2/0.25 B2/0.25 E3/1", 115),  # slap bass
    13: (45, 160, "C4/0.5 G4/0.5 C5/0.5 G4/0.5 E4/0.5 C4/1", 110),  # pizzicato strings
    14: (14, 110, "E5/0.5 C5/0.5 D5/0.5 G4/1.5", 100),      # tubular bells
    15: (105, 220, "G4/0.5 B4/0.5 D5/0.5 G5/0.5 D5/0.5 B4/0.5 G4/0.5 D4/0.5 G4/1", 110),  # banjo
    16: (104, 130, "D4/0.5 E4/0.25 F#4/0.25 A4/0.5 F#4/0.25 E4/0.25 D4/1.5", 110),  # sitar
    17: (65, 140, "C4/0.5 E4/0.5 G4/0.5 Bb4/0.5 A4/1.5", 100),  # alto sax
    18: (6, 180, "C5/0.5 D5/0.5 C5/0.5 B4/0.5 C5/0.5 E5/0.5 G5/0.5 C6/1", 105),  # harpsichord
    # the fanfare that ends a game
    19: (56, 150, "G4/0.33 G4/0.33 G4/0.34 C5/0.5 E5/0.5 G5.C5.E5/2", 115),  # trumpet
    20: (52, 115, "A3.C4.E4/1.5 G3.B3.D4.G4/1.5", 100),      # choir
    21: (None, 200, "50/0.5 48/0.5 45/0.5 43/0.5 41/0.5 36.49/2", 115),  # drum fill and crash
    22: (75, 135, "A5/0.5 E5/0.5 A5/0.5 E5/0.5 D5/1.5", 100),  # pan flute
    23: (47, 130, "G2/0.5 G2/0.5 C2/2", 120),               # timpani
    24: (80, 300, "C5/0.5 E5/0.5 G5/0.5 C6/0.5 E6/0.5 G6/0.5 C7/2", 90),  # square lead
    # heard only on the intro screen
    25: (8, 160, "E6/0.5 G6/0.5 C7/0.5 B6/0.5 G6/0.5 E6/0.5 C6/1", 110),  # celesta
}


def varlen(v):
    out = [v & 0x7F]
    v >>= 7
    while v:
        out.insert(0, (v & 0x7F) | 0x80)
        v >>= 7
    return bytes(out)


def midi_file(program, bpm, notes, velocity):
    tpq = 480
    ch = 9 if program is None else 0
    ev = bytearray()
    ev += varlen(0) + b"\xff\x51\x03" + struct.pack(">I", int(60_000_000 / bpm))[1:]
    if program is not None:
        ev += varlen(0) + bytes([0xC0 | ch, program])
    pending = 0
    for pitches, beats in notes:
        ticks = int(round(beats * tpq))
        if not pitches:
            pending += ticks
            continue
        for i, p in enumerate(pitches):
            ev += varlen(pending if i == 0 else 0) + bytes([0x90 | ch, p, velocity])
        for i, p in enumerate(pitches):
            ev += varlen(ticks if i == 0 else 0) + bytes([0x80 | ch, p, 0])
        pending = 0
    ev += varlen(pending) + b"\xff\x2f\x00"
    return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, tpq)
            + b"MTrk" + struct.pack(">I", len(ev)) + bytes(ev))


def run(*cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)


def read_mono16(path):
    with wave.open(path) as w:
        assert w.getnchannels() == 1 and w.getsampwidth() == 2
        data = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return data


def write_mono16(path, data):
    if sys.byteorder == "big":
        data = array.array("h", data)
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def finish(raw, out):
    """Mono 16-bit 22050 Hz, leading and trailing silence cut, length kept in
    bounds with a short fade, then brought to a common loudness."""
    tmp = out + ".tmp.wav"
    run("sox", "-V1", "-D", raw, "-r", str(RATE), "-c", "1", "-b", "16", tmp)
    data = read_mono16(tmp)
    os.remove(tmp)
    peak = max(1, max(abs(x) for x in data))
    # a sound must start the moment it is played
    start = next(i for i, x in enumerate(data) if abs(x) > peak * 0.02)
    end = len(data) - next(i for i, x in enumerate(reversed(data)) if abs(x) > peak * 0.003)
    data = data[start:end]
    cap = int(MAX_SECONDS * RATE)
    if len(data) > cap:
        data = data[:cap]
        fade = int(0.15 * RATE)
        for i in range(fade):
            data[cap - fade + i] = int(data[cap - fade + i] * (fade - i) / fade)
    need = int(MIN_SECONDS * RATE)
    if len(data) < need:
        data.extend([0] * (need - len(data)))
    peak = max(1, max(abs(x) for x in data))
    rms = math.sqrt(sum(x * x for x in data) / len(data)) or 1.0
    gain = min(10 ** (TARGET_RMS_DB / 20) * 32767 / rms,
               10 ** (PEAK_DB / 20) * 32767 / peak)
    write_mono16(out, array.array("h", (max(-32768, min(32767, int(round(x * gain))))
                                        for x in data)))


def main():
    outdir = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        for number, (program, bpm, text, velocity) in SOUNDS.items():
            mid = os.path.join(tmp, f"{number:02d}.mid")
            raw = os.path.join(tmp, f"{number:02d}.raw.wav")
            with open(mid, "wb") as f:
                f.write(midi_file(program, bpm, tune(text), velocity))
            # float output and no dither, so a new run gives the same files
            run("fluidsynth", "-n", "-i", "-q", "-g", "0.6", "-r", "44100", "-O", "float",
                "-F", raw, SOUNDFONT, mid)
            finish(raw, os.path.join(outdir, f"{number:02d}.wav"))
        raw = os.path.join(tmp, "goodbye.raw.wav")
        run("espeak-ng", "-v", "en-us", "-s", "140", "-p", "55", "-w", raw, "Goodbye!")
        finish(raw, os.path.join(outdir, "goodbye.wav"))


if __name__ == "__main__":
    main()
