#!/usr/bin/python3
"""Builds the 24 hidden pictures, 320 x 240: twelve cartoons as 4-bit
(16-colour) BMP files and twelve photographs as 8-bit (256-colour) BMP files,
all uncompressed. Sources are Debian packages (see data/CREDITS); the
pyramids and the barn are drawn here. Packages used for one photograph only
are not installed: tools/make_data.sh unpacks them and names the folder in
PAIRLET_DEB_ROOT.

Usage: pictures.py OUTDIR
"""
import io
import os
import random
import struct
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFilter, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rcc  # noqa: E402

W, H = 320, 240
CLIPART = "/usr/share/openclipart/svg"
STAMPS = "/usr/share/tuxpaint/stamps"
EMOJI = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
GCOMPRIS = "/usr/share/gcompris-qt/rcc"
DEB_ROOT = os.environ.get("PAIRLET_DEB_ROOT", "/")


# ---- sources ---------------------------------------------------------------

def svg(path, width=900, despeckle=False):
    with tempfile.NamedTemporaryFile(suffix=".png") as tmp:
        subprocess.run(["rsvg-convert", "-w", str(width), "-o", tmp.name,
                        os.path.join(CLIPART, path)], check=True)
        img = Image.open(tmp.name).convert("RGBA")
        img.load()
    if despeckle:
        # a stray dot far from the drawing would be kept by the plain trim
        x0, y0, x1, y1 = img.getchannel("A").filter(ImageFilter.MinFilter(15)).getbbox()
        m = 12
        img = img.crop((max(0, x0 - m), max(0, y0 - m), x1 + m, y1 + m))
    return trimmed(img)


def stamp(path):
    return trimmed(Image.open(os.path.join(STAMPS, path)).convert("RGBA"))


def emoji(codepoint):
    # the colour emoji font has bitmaps at this one size only
    font = ImageFont.truetype(EMOJI, 109)
    img = Image.new("RGBA", (160, 160), (0, 0, 0, 0))
    ImageDraw.Draw(img).text((0, 0), chr(codepoint), font=font, embedded_color=True)
    return trimmed(img)


def gcompris(rcc_name, path, mode="RGB"):
    res = rcc.Rcc(os.path.join(GCOMPRIS, rcc_name))
    for p, i in res.files():
        if p == path:
            img = Image.open(io.BytesIO(res.read(i))).convert(mode)
            img.load()
            return img
    raise FileNotFoundError(path)


def unpacked(path):
    """A file from a package that make_data.sh unpacked (or that is installed)."""
    img = Image.open(os.path.join(DEB_ROOT, path.lstrip("/")))
    img.load()
    return img


def trimmed(img):
    return img.crop(img.getchannel("A").getbbox())


# ---- composing -------------------------------------------------------------

def gradient(top, bottom, height=H, width=W):
    img = Image.new("RGB", (width, height))
    d = ImageDraw.Draw(img)
    for y in range(height):
        t = y / max(1, height - 1)
        d.line([(0, y), (width, y)],
               fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)))
    return img


def scene(sky, ground, horizon, photo=False):
    """Sky over ground; photographs get gentle gradients, cartoons flat colour."""
    if photo:
        img = gradient(sky[0], sky[1])
        img.paste(gradient(ground[0], ground[1], H - horizon), (0, horizon))
    else:
        img = Image.new("RGB", (W, H), sky)
        ImageDraw.Draw(img).rectangle([0, horizon, W, H], fill=ground)
    return img


def place(bg, fg, box_w, box_h, cx=W / 2, cy=H / 2, shadow=False):
    scale = min(box_w / fg.width, box_h / fg.height)
    fg = fg.resize((max(1, round(fg.width * scale)), max(1, round(fg.height * scale))),
                   Image.LANCZOS)
    x, y = round(cx - fg.width / 2), round(cy - fg.height / 2)
    if shadow:
        blur = Image.new("RGBA", fg.size, (0, 0, 0, 0))
        blur.putalpha(fg.getchannel("A").point(lambda a: a * 0.45))
        blur = blur.filter(ImageFilter.GaussianBlur(4))
        bg.paste(blur, (x + 5, y + 6), blur)
    bg.paste(fg, (x, y), fg)
    return bg


def cover(img):
    """Scales a photograph to fill 320 x 240 and crops the middle."""
    scale = max(W / img.width, H / img.height)
    img = img.resize((round(img.width * scale), round(img.height * scale)), Image.LANCZOS)
    x, y = (img.width - W) // 2, (img.height - H) // 2
    return img.crop((x, y, x + W, y + H))


def cloud(d, x, y, s, colour=(255, 255, 255)):
    for dx, dy, r in ((0, 0, 14), (16, -8, 17), (34, 0, 14), (17, 4, 14)):
        d.ellipse([x + (dx - r) * s, y + (dy - r) * s, x + (dx + r) * s, y + (dy + r) * s],
                  fill=colour)


# ---- the cartoons ----------------------------------------------------------

SKY, GRASS, SEA, SAND = (140, 200, 255), (90, 180, 70), (40, 110, 200), (240, 210, 120)


def turtle():
    bg = scene(SKY, GRASS, 150)
    return place(bg, svg("animals/turtle_jurgen_gaeremyn_01.svg", 3000), 290, 200, cy=130)


def seahorse():
    bg = Image.new("RGB", (W, H), SEA)
    return place(bg, svg("animals/fish/seahorse.svg"), 260, 225)


def mouse():
    bg = scene((255, 240, 190), (200, 150, 90), 185)
    return place(bg, emoji(0x1F401), 280, 210, cy=125)


def fish():
    bg = Image.new("RGB", (W, H), SEA)
    d = ImageDraw.Draw(bg)
    for x, y, r in ((40, 60, 6), (52, 35, 4), (280, 200, 7), (290, 175, 4)):
        d.ellipse([x - r, y - r, x + r, y + r], outline=(255, 255, 255), width=2)
    return place(bg, svg("unsorted/pescetto.svg"), 290, 225)


def airplane():
    bg = Image.new("RGB", (W, H), SKY)
    d = ImageDraw.Draw(bg)
    cloud(d, 20, 190, 1.2)
    cloud(d, 240, 40, 1.0)
    return place(bg, svg("transportation/vehicles/aircraft_jarno_vasamaa1.svg"), 300, 220)


def sun():
    bg = Image.new("RGB", (W, H), SKY)
    return place(bg, svg("signs_and_symbols/weather/sun01.svg"), 300, 228)


def pyramids():
    img = scene(SKY, SAND, 160)
    d = ImageDraw.Draw(img)
    d.ellipse([255, 18, 300, 63], fill=(255, 230, 0), outline=(0, 0, 0), width=2)
    light, dark, edge = (250, 200, 90), (190, 130, 50), (0, 0, 0)
    # back to front: right, left, middle (the biggest)
    for left, apex_x, apex_y, right, base, ridge in (
            (175, 250, 95, 318, 185, 268),
            (4, 75, 90, 150, 190, 95),
            (70, 165, 40, 265, 205, 190)):
        d.polygon([(left, base), (apex_x, apex_y), (ridge, base)], fill=light, outline=edge)
        d.polygon([(ridge, base), (apex_x, apex_y), (right, base)], fill=dark, outline=edge)
        d.line([(left, base), (apex_x, apex_y), (right, base)], fill=edge, width=2)
        d.line([(apex_x, apex_y), (ridge, base)], fill=edge, width=2)
    return img


def lighthouse():
    bg = scene(SKY, SEA, 175)
    d = ImageDraw.Draw(bg)
    d.ellipse([95, 190, 225, 260], fill=(120, 110, 100))
    cloud(d, 20, 50, 1.0)
    return place(bg, svg("buildings/lighthouse_matthew_gates_.svg", 1500), 200, 225, cy=118)


def race_car():
    bg = scene(GRASS, (110, 110, 110), 110)
    d = ImageDraw.Draw(bg)
    for x in range(0, W, 60):
        d.rectangle([x, 218, x + 30, 224], fill=(255, 255, 255))
    return place(bg, svg("transportation/formula_one_car_gerald_g_01.svg"), 310, 200, cy=150)


def duck():
    bg = scene(SKY, SEA, 150)
    return place(bg, emoji(0x1F986), 260, 215, cy=125)


def horse():
    bg = scene(SKY, GRASS, 140)
    return place(bg, svg("animals/mammals/horses/cavallo_architetto_franc_01.svg", despeckle=True), 300, 220,
                 cy=125)


def beetle():
    bg = Image.new("RGB", (W, H), (250, 240, 170))
    return place(bg, emoji(0x1FAB2), 290, 225)


# ---- the photographs -------------------------------------------------------

def tiger():
    # "Siberischer tiger de edit02", a photograph already cut to 320 x 240
    return cover(unpacked("/usr/lib/x86_64-linux-gnu/qt5/examples/wayland/server-buffer/"
                          "compositor/images/Siberischer_tiger_de_edit02.jpg").convert("RGB"))


def toucan():
    img = gcompris("erase.rcc", "/gcompris/src/activities/erase/resource/toucan.webp")
    # the bird from the crown to the feet, its beak reaching the right third
    return img.crop((30, 110, 830, 710)).resize((W, H), Image.LANCZOS)


def saturn():
    img = gcompris("solar_system.rcc", "/gcompris/src/activities/solar_system/resource/saturn.webp",
                   "RGBA")
    # the rings turned nearly level, so that they cross the whole frame
    img = img.rotate(40, resample=Image.BICUBIC, expand=True)
    bg = Image.new("RGBA", img.size, (0, 0, 0, 255))
    img = Image.alpha_composite(bg, img).convert("RGB")
    cx, cy = img.width / 2 - 30, img.height / 2
    half_w = 240
    return img.crop((round(cx - half_w), round(cy - half_w * 3 / 4),
                     round(cx + half_w), round(cy + half_w * 3 / 4))).resize((W, H), Image.LANCZOS)


def butterfly():
    img = gcompris("erase.rcc", "/gcompris/src/activities/erase/resource/butterfly.webp")
    # a 4:3 cut of the 16:9 frame, around the butterfly
    return img.crop((260, 0, 260 + 1440, 1080)).resize((W, H), Image.LANCZOS)


def race_car_photo():
    bg = scene(((130, 180, 230), (210, 225, 240)), ((95, 95, 100), (60, 60, 65)), 62, True)
    d = ImageDraw.Draw(bg)
    d.rectangle([0, 40, W, 60], fill=(60, 140, 60))
    for x in range(0, W, 20):   # kerb
        d.rectangle([x, 58, x + 10, 66], fill=(220, 30, 30))
        d.rectangle([x + 10, 58, x + 20, 66], fill=(245, 245, 245))
    d.rectangle([0, 226, W, 230], fill=(240, 240, 240))
    # close up: the car from its nose to behind the driver, so that it
    # reaches into every third of the picture
    car = stamp("vehicles/race/indycar.png")
    scale = 150 / car.height
    car = car.resize((round(car.width * scale), 150), Image.LANCZOS)
    return place(bg, car, car.width, car.height, cx=W - 6 - car.width / 2, cy=116, shadow=True)


def fighter_jet():
    bg = gradient((40, 100, 190), (170, 210, 245))
    d = ImageDraw.Draw(bg)
    cloud(d, 10, 200, 1.3, (235, 240, 250))
    cloud(d, 250, 215, 1.0, (235, 240, 250))
    return place(bg, stamp("military/vehicles/f22_raptor.png"), 380, 262, cy=118)


def taj_mahal():
    return cover(gcompris("categorization.rcc",
                          "/gcompris/src/activities/categorization/resource/images/monuments/tajMahal.webp"))


def fish_photo():
    return cover(gcompris("categorization.rcc",
                          "/gcompris/src/activities/categorization/resource/images/fishes/fish1.webp"))


def wolf():
    bg = gradient((60, 80, 110), (200, 210, 225))
    return place(bg, svg("animals/mammals/stylized_wolf_head_geral_01.svg"), 300, 228)


def frog():
    bg = scene(((60, 110, 60), (100, 150, 80)), ((50, 90, 120), (30, 60, 90)), 150, True)
    return place(bg, stamp("animals/amphibians/frog.png"), 350, 250, cx=W / 2 - 6, cy=128)


def red_barn():
    k = 3  # drawn large and shrunk, for smooth edges
    img = scene(((90, 150, 220), (200, 225, 245)), ((110, 170, 60), (60, 120, 30)), 175, True)
    img = img.resize((W * k, H * k))
    d = ImageDraw.Draw(img)

    def poly(pts, fill, outline=None):
        d.polygon([(x * k, y * k) for x, y in pts], fill=fill, outline=outline)

    def rect(x0, y0, x1, y1, fill):
        d.rectangle([x0 * k, y0 * k, x1 * k, y1 * k], fill=fill)

    def line(pts, fill, width):
        d.line([(x * k, y * k) for x, y in pts], fill=fill, width=width * k)

    cloud(d, 40 * k, 40 * k, 1.2 * k, (250, 250, 252))
    # silo
    rect(248, 70, 290, 195, (170, 170, 175))
    d.ellipse([248 * k, 50 * k, 290 * k, 90 * k], fill=(120, 120, 130))
    for y in range(85, 195, 14):
        line([(248, y), (290, y)], (140, 140, 145), 1)
    # barn body and gambrel roof
    red, dark_red, white, roof = (180, 30, 25), (140, 20, 18), (245, 245, 240), (70, 60, 60)
    rect(50, 110, 240, 200, red)
    for x in range(56, 240, 8):
        line([(x, 110), (x, 200)], dark_red, 1)
    poly([(40, 112), (70, 70), (145, 38), (220, 70), (250, 112)], roof)
    poly([(60, 110), (80, 78), (145, 50), (210, 78), (230, 110)], red)
    for x in range(66, 226, 8):
        line([(x, 110 - abs(x - 145) * 0 + 0), (x, 110)], dark_red, 1)
    line([(60, 110), (80, 78), (145, 50), (210, 78), (230, 110)], white, 3)
    line([(50, 112), (240, 112)], white, 3)
    # big door with the white cross, hay loft door
    rect(105, 135, 185, 200, dark_red)
    line([(105, 135), (185, 135), (185, 200), (105, 200), (105, 135)], white, 3)
    line([(105, 135), (185, 200)], white, 3)
    line([(185, 135), (105, 200)], white, 3)
    line([(145, 135), (145, 200)], white, 3)
    rect(128, 75, 162, 102, (40, 30, 25))
    line([(128, 75), (162, 75), (162, 102), (128, 102), (128, 75)], white, 3)
    # windows
    for x in (65, 205):
        rect(x, 140, x + 20, 160, (250, 240, 200))
        line([(x, 140), (x + 20, 140), (x + 20, 160), (x, 160), (x, 140)], white, 2)
    return img.resize((W, H), Image.LANCZOS)


def grasshopper():
    bg = gradient((230, 225, 180), (170, 150, 90))
    return place(bg, stamp("animals/insects/grasshopper.png"), 345, 248, cy=116)


CARTOONS = [turtle, seahorse, mouse, fish, airplane, sun, pyramids, lighthouse,
            race_car, duck, horse, beetle]
PHOTOGRAPHS = [tiger, toucan, saturn, butterfly, race_car_photo, fighter_jet,
               taj_mahal, fish_photo, wolf, frog, red_barn, grasshopper]


# ---- BMP -------------------------------------------------------------------

def write_bmp(img, path, bits):
    """An uncompressed Windows BMP with a palette of 2**bits colours."""
    colours = 1 << bits
    pal = img.getpalette()[:3 * colours]
    pal += [0] * (3 * colours - len(pal))
    stride = (W * bits + 31) // 32 * 4
    rows = bytearray()
    px = img.load()
    for y in range(H - 1, -1, -1):  # bottom-up
        row = bytearray()
        if bits == 8:
            row += bytes(px[x, y] for x in range(W))
        else:
            for x in range(0, W, 2):
                row.append((px[x, y] << 4) | (px[x + 1, y] if x + 1 < W else 0))
        row += bytes(stride - len(row))
        rows += row
    palette = b"".join(bytes((pal[3 * i + 2], pal[3 * i + 1], pal[3 * i], 0))
                       for i in range(colours))
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, bits, 0, len(rows),
                       3780, 3780, colours, 0)
    with open(path, "wb") as f:
        f.write(struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset))
        f.write(info + palette + bytes(rows))


def main():
    out = sys.argv[1]
    only = set(sys.argv[2:])
    for i, make in enumerate(CARTOONS, 1):
        name = f"{i:02d}lib16"
        if only and name not in only:
            continue
        img = make().convert("RGB")
        assert img.size == (W, H), name
        pal = img.quantize(16, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        write_bmp(pal, os.path.join(out, name + ".bmp"), 4)
    for i, make in enumerate(PHOTOGRAPHS, 1):
        name = f"{i:02d}lib256"
        if only and name not in only:
            continue
        img = make().convert("RGB")
        assert img.size == (W, H), name
        pal = img.quantize(256, method=Image.Quantize.MEDIANCUT,
                           dither=Image.Dither.FLOYDSTEINBERG)
        write_bmp(pal, os.path.join(out, name + ".bmp"), 8)


if __name__ == "__main__":
    main()
