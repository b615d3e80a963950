#!/usr/bin/env python3
"""Draws the application icon with no library beyond Python's own: a trail
camera in a green camouflage case, its round lens, the motion sensor window
below it and a short antenna for the cellular link. The shapes are laid out on
a 128-unit square; a PNG of any size samples them, and camtune.svg is the same
drawing for the scalable icon theme (kept by hand beside this script).

The same pictures go into the two containers other desktops read: camtune.ico
(16 to 256 pixels, for the Windows program file) and camtune.icns (128 to 1024
pixels, for the macOS application bundle). Both hold PNG entries, byte for byte
the PNGs of the same sizes, so every file here shows one drawing.

Run it again after changing the drawing (the 512 and 1024 pixel pictures take a
few minutes):
    python3 draw_icon.py --all                     # every file below, in this folder
    python3 draw_icon.py camtune.png               # 128 x 128, built into the program
    python3 draw_icon.py hicolor/48x48.png 48      # the installed theme sizes
    python3 draw_icon.py camtune.ico               # the Windows icon
    python3 draw_icon.py camtune.icns              # the macOS icon
"""
import os
import struct
import sys
import zlib

SIZE = 128
SAMPLES = 4  # per axis, for smooth edges


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_in, r_out):
    return lambda x, y: r_in * r_in < (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


# Shapes from back to front: (test, colour); the last one that covers a point wins.
BODY = rounded_rect(22, 20, 106, 116, 16)
SHAPES = [
    (rounded_rect(86, 4, 94, 30, 3), (60, 60, 60)),                         # antenna
    (BODY, (74, 104, 58)),                                                  # case
    (lambda x, y: BODY(x, y) and ((x * 0.8 + y * 0.5) % 37) < 11, (98, 128, 72)),   # camouflage
    (lambda x, y: BODY(x, y) and ((x * 0.4 - y * 0.9) % 41) < 8, (52, 78, 44)),
    (circle(64, 54, 24), (32, 36, 40)),                                     # lens housing
    (ring(64, 54, 15, 20), (150, 160, 170)),                                # lens rim
    (circle(64, 54, 14), (36, 70, 130)),                                    # glass
    (circle(58, 48, 5), (170, 200, 235)),                                   # highlight
    (rounded_rect(42, 88, 86, 104, 7), (238, 238, 228)),                    # motion sensor window
    (circle(96, 40, 4), (220, 50, 40)),                                     # status light
]


def pixel(px, py, scale=1.0):
    totals = [0, 0, 0, 0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = (px + (sx + 0.5) / SAMPLES) * scale
            y = (py + (sy + 0.5) / SAMPLES) * scale
            colour = None
            for test, c in SHAPES:
                if test(x, y):
                    colour = c
            if colour:
                totals[0] += colour[0]
                totals[1] += colour[1]
                totals[2] += colour[2]
                totals[3] += 255
    n = SAMPLES * SAMPLES
    covered = totals[3] // 255
    if covered == 0:
        return (0, 0, 0, 0)
    return (totals[0] // covered, totals[1] // covered, totals[2] // covered, totals[3] // n)


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


THEME_SIZES = (16, 24, 32, 48, 64, 256)   # hicolor/NxN.png; 128 is camtune.png
ICO_SIZES = (16, 24, 32, 48, 64, 128, 256)
# The ICNS entry types that hold a PNG of each size (ic10 is 512 at double density).
ICNS_TYPES = ((b"ic07", 128), (b"ic08", 256), (b"ic09", 512), (b"ic10", 1024))


_RENDERED = {}  # size -> PNG bytes: each size is drawn once per run


def render(size):
    if size not in _RENDERED:
        rows = [[pixel(x, y, SIZE / size) for x in range(size)] for y in range(size)]
        _RENDERED[size] = png(size, size, rows)
    return _RENDERED[size]


def ico(sizes):
    """An ICO file: the directory (little-endian), then one PNG per entry. A
    width or height of 256 is written as 0."""
    images = [render(s) for s in sizes]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for s, image in zip(sizes, images):
        directory += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def icns(types):
    """An ICNS file: 'icns' and the whole length (big-endian), then each entry as
    its type, its length with this 8-byte header, and its PNG."""
    body = b"".join(kind + struct.pack(">I", 8 + len(render(s))) + render(s) for kind, s in types)
    return b"icns" + struct.pack(">I", 8 + len(body)) + body


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "camtune.png"
    if out == "--all":
        here = os.path.dirname(os.path.abspath(__file__))
        write(os.path.join(here, "camtune.png"), render(SIZE))
        for s in THEME_SIZES:
            write(os.path.join(here, "hicolor", "%dx%d.png" % (s, s)), render(s))
        write(os.path.join(here, "camtune.ico"), ico(ICO_SIZES))
        write(os.path.join(here, "camtune.icns"), icns(ICNS_TYPES))
    elif out.endswith(".ico"):
        write(out, ico(ICO_SIZES))
    elif out.endswith(".icns"):
        write(out, icns(ICNS_TYPES))
    else:
        write(out, render(int(sys.argv[2]) if len(sys.argv) > 2 else SIZE))


if __name__ == "__main__":
    main()
