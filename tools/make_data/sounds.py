#!/usr/bin/python3
"""Renders the game's sounds: one short General MIDI tune per file, each on
its own instrument, through fluidsynth and sox; goodbye.wav spoken by Festival
with its HTS voice cmu_us_slt_arctic_hts. Every file is brought to one
integrated loudness (EBU R128, measured by ffmpeg's ebur128 filter), kept
under a true-peak ceiling by a soft look-ahead limiter, and faded in and out
so that it starts and ends on silence.

Usage: sounds.py OUTDIR [NAME...]   (NAME: 01 to 25 or goodbye; default all)
"""
import array
import collections
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import wave

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 22050
MIN_SECONDS = 0.5
MAX_SECONDS = 1.9
TARGET_LUFS = -17.0     # integrated loudness of every file
TRUE_PEAK_DB = -1.0     # highest true peak allowed
FADE_IN = 0.005         # seconds
FADE_OUT = 0.030        # seconds, at the least
SILENT_END = 0.004      # seconds of digital silence after the fade-out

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
# Every board tune (1 to 24) has a key of its own, and their directions,
# rhythms and lengths differ too, so that no two can be told apart by the
# instrument alone.
SOUNDS = {
    # a wrong guess answers with it too: the sad slide down, G minor
    1: (57, 112, "Bb3/0.5 A3/0.5 Ab3/0.5 G3/2", 100),       # trombone
    # B major, falling two octaves to a low, held tonic
    2: (0, 132, "D#6/0.5 B5/0.5 F#5/0.5 D#5/0.5 B4/0.5 B3/1.5", 100),  # piano
    # D major scale, running down
    3: (13, 220, "D7/0.5 C#7/0.5 B6/0.5 A6/0.5 G6/0.5 F#6/0.5 E6/0.5 D6/2", 110),  # xylophone
    # Ab major, a slow "amen": I IV I
    4: (19, 100, "Ab3.C4.Eb4.Ab2/1 Ab3.Db4.F4.Db3/1 Ab3.C4.Eb4.Ab2/1.6", 95),  # church organ
    # A major, two strummed chords: V then I
    5: (24, 110, "E3.B3.E4.G#4.B4.E2/1 -/0.25 A3.E4.A4.C#5.E5.A2/1.5", 105),  # nylon guitar
    # F major, a high trill that drops to the tonic
    6: (40, 150, "C6/0.25 D6/0.25 C6/0.25 D6/0.25 C6/0.25 D6/0.25 F5/2", 100),  # violin
    # G major pentatonic, climbing evenly
    7: (73, 130, "G5/0.5 A5/0.5 B5/0.5 D6/0.5 E6/1.5", 105),  # flute
    # E minor power chords, a rock riff
    8: (30, 140, "E2.B2.E3/0.5 -/0.25 E2.B2.E3/0.25 G2.D3.G3/0.5 A2.E3.A3/1.5", 100),  # distortion guitar
    # Bb major, a calypso 3+3+2 that rises and falls
    9: (114, 170, "Bb4/0.75 D5/0.75 F5/0.5 Eb5/0.75 C5/0.75 Bb4/1.5", 110),  # steel drums
    # C minor, low and rising to a sigh
    10: (71, 120, "C4/0.5 Eb4/0.5 G4/0.5 Ab4/0.75 G4/1.5", 100),  # clarinet
    # D minor, an oom-pah-pah waltz
    11: (21, 170, "D3/0.5 F4.A4/0.5 F4.A4/0.5 A2/0.5 E4.G4.C#5/0.5 E4.G4.C#5/0.5 D3.F4.A4.D5/1", 100),  # accordion
    # F# minor, a funky zigzag upwards
    12: (36, 150, "F#2/0.5 F#3/0.25 F#2/0.25 A2/0.5 B2/0.25 C#3/0.25 F#3/1", 115),  # slap bass
    # Eb major, up and down again
    13: (45, 160, "Eb4/0.5 Bb4/0.5 Eb5/0.5 Bb4/0.5 G4/0.5 Eb4/1", 110),  # pizzicato strings
    # E major, the clock-tower chime
    14: (14, 100, "G#4/0.5 E4/0.5 F#4/0.5 B3/1.5", 100),     # tubular bells
    # A minor, a fast roll over the strings
    15: (105, 220, "A4/0.5 C5/0.5 E5/0.5 A5/0.5 E5/0.5 C5/0.5 A4/0.5 E4/0.5 A4/1", 110),  # banjo
    # C# minor, a winding line around the tonic
    16: (104, 120, "C#4/0.5 D4/0.25 E4/0.25 G#4/0.5 E4/0.25 D4/0.25 C#4/1.5", 110),  # sitar
    # F minor, a blues climb
    17: (65, 130, "F4/0.5 Ab4/0.5 Bb4/0.5 B4/0.25 C5/1.5", 100),  # alto sax
    # B minor, a baroque turn, then up
    18: (6, 180, "B4/0.5 C#5/0.5 B4/0.5 A#4/0.5 B4/0.5 D5/0.5 F#5/0.5 B5/1", 105),  # harpsichord
    # the fanfare that ends a game, C major: ta-ta-ta-taa
    19: (56, 150, "G4/0.33 G4/0.33 G4/0.34 C5/0.5 E5/0.5 G5.C5.E5/2", 115),  # trumpet
    # Eb minor, two long chords falling
    20: (52, 100, "Eb4.Gb4.Bb4.Eb5/1.5 Db4.F4.Ab4.Db5/1.5", 100),  # choir
    # toms falling to a crash, no key
    21: (None, 200, "50/0.5 48/0.5 45/0.5 43/0.5 41/0.5 36.49/2", 115),  # drum fill and crash
    # Db major, a long call and a low, falling answer
    22: (75, 120, "Db5/1 Ab4/0.5 Bb4/0.5 Ab4/0.5 F4/0.5 Db4/1.5", 100),  # pan flute
    # G# minor, two beats and a leap up a fourth
    23: (47, 130, "D#2/0.5 D#2/0.5 G#2/2", 120),            # timpani
    # Bb minor, a chiptune zigzag down
    24: (80, 260, "Bb5/0.5 F5/0.5 Db6/0.5 Bb5/0.5 F5/0.5 Db5/0.5 Bb4/1.5", 90),  # square lead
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


def read_float(path):
    """Any sound file as mono float samples at RATE."""
    with tempfile.NamedTemporaryFile(suffix=".f32") as tmp:
        run("sox", "-V1", "-D", path, "-r", str(RATE), "-c", "1", "-t", "f32", tmp.name)
        data = array.array("f", open(tmp.name, "rb").read())
    if sys.byteorder == "big":
        data.byteswap()
    return [float(x) for x in data]


def write_mono16(path, samples):
    data = array.array("h", (max(-32768, min(32767, int(round(x * 32767)))) for x in samples))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def measure(path):
    """(integrated loudness in LUFS, true peak in dBFS) by ffmpeg's R128 meter."""
    out = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-i", path, "-af",
                          "ebur128=peak=true", "-f", "null", "-"],
                         check=True, capture_output=True, text=True).stderr
    summary = out[out.rindex("Summary:"):]
    loudness = float(re.search(r"I:\s+(-?[\d.]+) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1))
    return loudness, peak


def sliding_min(values, radius):
    """min(values[i - radius .. i + radius]) for every i."""
    out, window = [], collections.deque()
    n = len(values)
    for i in range(n + radius):
        if i < n:
            while window and values[window[-1]] >= values[i]:
                window.pop()
            window.append(i)
        j = i - radius
        if j >= 0:
            while window[0] < j - radius:
                window.popleft()
            out.append(values[window[0]])
    return out


def limit(samples, ceiling):
    """A soft look-ahead limiter: the gain bends down smoothly before a peak
    and recovers slowly after it, so no sample passes the ceiling and
    nothing is clipped."""
    radius = int(0.0015 * RATE)
    need = [min(1.0, ceiling / abs(x)) if x else 1.0 for x in samples]
    low = sliding_min(need, radius)
    # a moving average of the windowed minimum never rises above any need
    width = 2 * radius + 1
    padded = [low[0]] * radius + low + [low[-1]] * radius
    smooth, total = [], sum(padded[:width - 1])
    for i in range(width - 1, len(padded)):
        total += padded[i]
        smooth.append(total / width)
        total -= padded[i - width + 1]
    release = math.exp(-1.0 / (0.08 * RATE))
    out, g = [], 1.0
    for x, s in zip(samples, smooth):
        g = s if s < g else s - (s - g) * release
        out.append(x * g)
    return out


def fade(samples):
    """A raised-cosine fade-in and fade-out; the last few samples are zero."""
    n = len(samples)
    fin = int(FADE_IN * RATE)
    fout = max(int(FADE_OUT * RATE), n // 20)
    zero = int(SILENT_END * RATE)
    out = list(samples)
    for i in range(fin):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fin)
    for i in range(fout):
        k = n - zero - fout + i
        out[k] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / fout)
    for k in range(n - zero, n):
        out[k] = 0.0
    return out


def finish(raw, out, start_level=0.02, lead_in=0.0):
    """Mono 16-bit 22050 Hz, leading and trailing silence cut, length kept in
    bounds, then brought to the common loudness under the true-peak ceiling."""
    data = read_float(raw)
    peak = max(abs(x) for x in data) or 1.0
    # a sound must start the moment it is played
    start = next(i for i, x in enumerate(data) if abs(x) > peak * start_level)
    start = max(0, start - int(lead_in * RATE))
    end = len(data) - next(i for i, x in enumerate(reversed(data)) if abs(x) > peak * 0.003)
    end = min(len(data), end + int((FADE_OUT + SILENT_END) * RATE))
    data = data[start:end]
    cap = int(MAX_SECONDS * RATE)
    if len(data) > cap:
        # a long ring is cut with a fade of its own
        data = data[:cap]
        longfade = int(0.15 * RATE)
        for i in range(longfade):
            data[cap - longfade + i] *= (longfade - i) / longfade
    need = int(MIN_SECONDS * RATE)
    if len(data) < need:
        data.extend([0.0] * (need - len(data)))
    data = [x / peak for x in data]

    gain_db, ceiling_db = -12.0, TRUE_PEAK_DB - 0.5
    for _ in range(12):
        gain = 10 ** (gain_db / 20)
        ceiling = 10 ** (ceiling_db / 20)
        result = fade(limit([x * gain for x in data], ceiling))
        write_mono16(out, result)
        loudness, true_peak = measure(out)
        ok_loud = abs(loudness - TARGET_LUFS) <= 0.15
        ok_peak = true_peak <= TRUE_PEAK_DB
        if ok_loud and ok_peak:
            return loudness, true_peak
        if not ok_peak:
            ceiling_db -= true_peak - TRUE_PEAK_DB + 0.1
        gain_db += TARGET_LUFS - loudness
    raise RuntimeError(f"{out}: {loudness} LUFS, true peak {true_peak} dBFS")


def main():
    outdir = sys.argv[1]
    only = set(sys.argv[2:])
    with tempfile.TemporaryDirectory() as tmp:
        for number, (program, bpm, text, velocity) in SOUNDS.items():
            if only and f"{number:02d}" not in only:
                continue
            mid = os.path.join(tmp, f"{number:02d}.mid")
            raw = os.path.join(tmp, f"{number:02d}.raw.wav")
            with open(mid, "wb") as f:
                f.write(midi_file(program, bpm, tune(text), velocity))
            # float output and no dither, so a new run gives the same files
            run("fluidsynth", "-n", "-i", "-q", "-g", "0.6", "-r", "44100", "-O", "float",
                "-F", raw, SOUNDFONT, mid)
            report(f"{number:02d}.wav", finish(raw, os.path.join(outdir, f"{number:02d}.wav")))
        if only and "goodbye" not in only:
            return
        raw = os.path.join(tmp, "goodbye.raw.wav")
        text = os.path.join(tmp, "goodbye.txt")
        with open(text, "w") as f:
            f.write("Goodbye!\n")
        run("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", raw, text)
        # speech starts soft: keep the whole first consonant
        report("goodbye.wav", finish(raw, os.path.join(outdir, "goodbye.wav"), start_level=0.005,
                                     lead_in=0.002))


def report(name, measured):
    print(f"  {name:12} {measured[0]:6.1f} LUFS  true peak {measured[1]:5.1f} dBFS")


if __name__ == "__main__":
    main()
