#!/usr/bin/python3
"""Draws the 32 x 32 images: the note icons (black and red on grey), the
smiling face and the program icon. Writes .ico files the program loads at
run time and .png copies that get compiled in; also the scalable program
icon for desktops (icons/pairlet.svg), which make_data.sh renders to PNGs.

Usage: icons.py OUTDIR
"""
import math
import os
import struct
import sys

from PIL import Image, ImageDraw

SIZE = 32
GREY = (192, 192, 192)
BLACK = (0, 0, 0)
RED = (255, 0, 0)

def notes_mask():
    """Two beamed quavers and a flagged quaver on a five-line staff, drawn
    large and reduced to crisp one-colour pixels."""
    k = 8
    DY = 2      # centres the drawing vertically
    big = Image.new("L", (SIZE * k, SIZE * k), 0)
    d = ImageDraw.Draw(big)

    def head(cx, cy):
        cy += DY
        pts = []
        for i in range(48):
            t = 2 * math.pi * i / 48
            x, y = 4.0 * math.cos(t), 2.8 * math.sin(t)
            a = math.radians(-25)
            pts.append(((cx + x * math.cos(a) - y * math.sin(a)) * k,
                        (cy + x * math.sin(a) + y * math.cos(a)) * k))
        d.polygon(pts, fill=255)

    def box(x0, y0, x1, y1):
        d.rectangle([x0 * k, (y0 + DY) * k, x1 * k - 1, (y1 + DY) * k - 1], fill=255)

    for y in (9, 13, 17, 21, 25):              # staff
        box(0, y, SIZE, y + 1)
    head(6.5, 23)
    box(8.5, 4, 10.5, 22)                           # stems
    head(17, 19)
    box(19, 4, 21, 18)
    box(8.5, 3, 21, 6)                          # beam
    head(25.5, 15)
    box(27.5, 2, 29.5, 14)
    d.polygon([(29.5 * k, (2 + DY) * k), (31.5 * k, (6 + DY) * k),
               (31.5 * k, (10 + DY) * k), (29.5 * k, (7 + DY) * k)], fill=255)      # flag
    small = big.resize((SIZE, SIZE), Image.BOX)
    return [[small.getpixel((x, y)) >= 110 for x in range(SIZE)] for y in range(SIZE)]


def notes_image(ink):
    img = Image.new("RGB", (SIZE, SIZE), GREY)
    px = img.load()
    for y, row in enumerate(notes_mask()):
        for x, on in enumerate(row):
            if on:
                px[x, y] = ink
    return img


def smile_image():
    # drawn large and shrunk, so the edge is smooth; outside stays transparent
    big = 8 * SIZE
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = big / SIZE
    d.ellipse([1 * s, 1 * s, 31 * s, 31 * s], fill=(255, 230, 0, 255),
              outline=(0, 0, 0, 255), width=int(1.6 * s))
    d.ellipse([10 * s, 9 * s, 13 * s, 15 * s], fill=(0, 0, 0, 255))
    d.ellipse([19 * s, 9 * s, 22 * s, 15 * s], fill=(0, 0, 0, 255))
    d.arc([8 * s, 8 * s, 24 * s, 25 * s], start=25, end=155, fill=(0, 0, 0, 255),
          width=int(1.8 * s))
    return img.resize((SIZE, SIZE), Image.LANCZOS)


def write_ico(img, path):
    """A classic icon: one 32 x 32 24-bit DIB image, all opaque."""
    rgb = img.convert("RGB")
    px = rgb.load()
    xor = bytearray()
    for y in range(SIZE - 1, -1, -1):          # bottom-up
        for x in range(SIZE):
            r, g, b = px[x, y]
            xor += bytes((b, g, r))
    mask = bytes(SIZE * SIZE // 8)             # AND mask: nothing transparent
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 24, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    image = header + bytes(xor) + mask
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 24, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, 1) + entry + image)


# The program icon for desktops: a raised grey board button with two red
# beamed notes, transparent around it. Drawn as vector shapes, so it scales.
PROGRAM_SVG = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="256" height="256" viewBox="0 0 256 256">
  <title>Pairlet</title>
  <rect x="10" y="10" width="236" height="236" rx="24" fill="#202020"/>
  <rect x="16" y="16" width="224" height="224" rx="18" fill="#808080"/>
  <rect x="16" y="16" width="214" height="214" rx="18" fill="#ffffff"/>
  <rect x="28" y="28" width="200" height="200" rx="10" fill="#c0c0c0"/>
  <defs>
    <g id="notes">
      <path d="M104 72 L208 52 L208 158 L194 158 L194 82 L118 99 L118 176 L104 176 Z"/>
      <ellipse cx="86" cy="180" rx="27" ry="19" transform="rotate(-25 86 180)"/>
      <ellipse cx="176" cy="160" rx="27" ry="19" transform="rotate(-25 176 160)"/>
    </g>
  </defs>
  <use xlink:href="#notes" fill="#700000" stroke="#700000" stroke-width="8" stroke-linejoin="round"/>
  <use xlink:href="#notes" fill="#e00000"/>
</svg>
"""


def main():
    out = sys.argv[1]
    black = notes_image(BLACK)
    red = notes_image(RED)
    write_ico(black, os.path.join(out, "blknotes.ico"))
    write_ico(red, os.path.join(out, "rednotes.ico"))
    black.save(os.path.join(out, "blknotes.png"))
    red.save(os.path.join(out, "rednotes.png"))
    black.save(os.path.join(out, "pairlet.png"))
    smile_image().save(os.path.join(out, "smile.png"))
    os.makedirs(os.path.join(out, "icons"), exist_ok=True)
    with open(os.path.join(out, "icons", "pairlet.svg"), "w") as f:
        f.write(PROGRAM_SVG)


if __name__ == "__main__":
    main()
