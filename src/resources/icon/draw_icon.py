#!/usr/bin/env python3
"""Draws the application icon with no library beyond Python's own: a trail
camera in a green camouflage case, its round lens, the motion sensor window
below it and a short antenna for the cellular link. The shapes are laid out on
a 128-unit square; a PNG of any size samples them, and camtune.svg is the same
drawing for the scalable icon theme (kept by hand beside this script).

Run it again after changing the drawing:
    python3 draw_icon.py camtune.png               # 128 x 128, built into the program
    python3 draw_icon.py hicolor/48x48.png 48      # the installed theme sizes
"""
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


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "camtune.png"
    size = int(sys.argv[2]) if len(sys.argv) > 2 else SIZE
    rows = [[pixel(x, y, SIZE / size) for x in range(size)] for y in range(size)]
    with open(out, "wb") as f:
        f.write(png(size, size, rows))


if __name__ == "__main__":
    main()
