#!/usr/bin/env python3
# Remakes the sound-client fuzzer's seeds (fuzz/corpus-pulse/) from the
# recorded sessions in tests/sound/pulse/: what each server said, frame by
# frame, as the scripted server's chunks (fuzz/PulseSessionCheck.h), and a
# few made here: a flood of news, a frame header far too long, a cut session.
import os
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
recorded = os.path.join(here, '..', 'tests', 'sound', 'pulse')
out = os.path.join(here, 'corpus-pulse')
NONE = 0xffffffff


def frame(body, channel=NONE):
    return struct.pack('>5I', len(body), channel, 0, 0, 0) + body


def u32(v):
    return b'L' + struct.pack('>I', v)


def script(before, after):
    data = b''
    for c in before:
        data += struct.pack('>H', len(c)) + c
    data += b'\0\0'
    for c in after:
        data += struct.pack('>H', len(c)) + c
    return data


def server_frames(path):
    frames = []
    for line in open(path):
        if line.startswith('< '):
            frames.append(bytes.fromhex(line[2:].strip()))
    return frames


def hello_end(frames):
    # After the answer to the client's name (tag 1).
    for i, f in enumerate(frames):
        if f[20:25] == u32(2) and f[25:30] == u32(1):
            return i + 1
    return min(2, len(frames))


def write(name, data):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)


os.makedirs(out, exist_ok=True)
hello = None
for server in sorted(os.listdir(recorded)):
    folder = os.path.join(recorded, server)
    if not os.path.isdir(folder):
        continue
    for name in sorted(os.listdir(folder)):
        if not name.endswith('.hex'):
            continue
        frames = server_frames(os.path.join(folder, name))
        cut = hello_end(frames)
        write('%s-%s' % (server, name.replace('.hex', '.bin')), script(frames[:cut], frames[cut:]))
        if server.startswith('pulseaudio') and name == 'session.hex':
            hello = frames[:cut]
            rest = b''.join(frames[cut:])
            write('pulseaudio-session-cut-7.bin',
                  script(hello, [rest[i:i + 7] for i in range(0, len(rest), 7)]))

news = []
for i in range(2100):
    kind = i % 5
    ch = 4000000 + i % 1000
    body = [u32(61) + u32(NONE) + u32(ch) + u32(4096),
            u32(86) + u32(NONE) + u32(ch),
            u32(63) + u32(NONE) + u32(ch) + b'r' + struct.pack('>q', 4096),
            u32(66) + u32(NONE) + u32(0x12) + u32(ch),
            u32(64) + u32(NONE) + u32(ch)][kind]
    news.append(frame(body))
flood = b''.join(news)
write('flood-of-news.bin', script(hello, [flood[i:i + 60000] for i in range(0, len(flood), 60000)]))
write('frame-header-16-mib.bin', script(hello, [struct.pack('>5I', 16 << 20, NONE, 0, 0, 0) + b'\0' * 64]))
write('frame-header-over-64-kib.bin', script(hello, [struct.pack('>5I', 65537, NONE, 0, 0, 0) + b'\0' * 64]))
print('seeds in', out, file=sys.stderr)
