#!/usr/bin/env python3
"""Draws the icons shipped in the program's "Icons" folder and writes them as .ICO files.

Each file holds a 32x32 and a 16x16 picture, 32 bits per pixel with an alpha channel and an
AND mask for older systems. The names are 8.3 because a macro record keeps 12 characters of
an icon's name. Usage: make_icons.py OUTDIR
"""

import math
import os
import struct
import sys


def inside_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def star_points(n, outer, inner):
    points = []
    for k in range(2 * n):
        r = outer if k % 2 == 0 else inner
        a = math.pi * k / n - math.pi / 2
        points.append((r * math.cos(a), r * math.sin(a)))
    return points


# Each shape answers whether a point in [-1, 1] x [-1, 1] (y down) is drawn.
SHAPES = {
    "DOT.ICO": ((0xD0, 0x20, 0x20), lambda x, y: x * x + y * y <= 0.85),
    "SQUARE.ICO": ((0x20, 0x60, 0xD0), lambda x, y: abs(x) <= 0.8 and abs(y) <= 0.8),
    "DIAMOND.ICO": ((0x20, 0xA0, 0x40), lambda x, y: abs(x) + abs(y) <= 0.95),
    "TRIANGLE.ICO": ((0xE0, 0x90, 0x10), lambda x, y: y <= 0.8 and abs(x) <= (y + 0.9) / 1.7 * 0.9),
    "STAR.ICO": ((0xE0, 0xC0, 0x10), lambda x, y: inside_polygon(x, y, star_points(5, 0.98, 0.42))),
    "RING.ICO": ((0x80, 0x30, 0xB0), lambda x, y: 0.35 <= x * x + y * y <= 0.9),
    "CROSS.ICO": ((0x10, 0x90, 0x90), lambda x, y: (abs(x) <= 0.28 and abs(y) <= 0.9) or
                  (abs(y) <= 0.28 and abs(x) <= 0.9)),
    "ARROW.ICO": ((0x40, 0x40, 0x40), lambda x, y: (abs(y) <= 0.25 and -0.9 <= x <= 0.2) or
                  (x >= 0.1 and abs(y) <= 0.85 - (x - 0.1) * 1.05)),
}


def picture(size, colour, shape):
    """The BITMAPINFOHEADER, the bottom-up BGRA pixels and the AND mask of one picture."""
    red, green, blue = colour
    pixels, mask = bytearray(), bytearray()
    row_bytes = ((size + 31) // 32) * 4
    for row in range(size - 1, -1, -1):  # bottom-up
        mask_row = bytearray(row_bytes)
        for col in range(size):
            x = (col + 0.5) / size * 2 - 1
            y = (row + 0.5) / size * 2 - 1
            if shape(x, y):
                pixels += bytes((blue, green, red, 0xFF))
            else:
                pixels += bytes((0, 0, 0, 0))
                mask_row[col // 8] |= 0x80 >> (col % 8)
        mask += mask_row
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    return header + bytes(pixels) + bytes(mask)


def icon_file(colour, shape):
    images = [(size, picture(size, colour, shape)) for size in (32, 16)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_icons.py OUTDIR")
    os.makedirs(sys.argv[1], exist_ok=True)
    for name, (colour, shape) in SHAPES.items():
        assert len(name) <= 12
        with open(os.path.join(sys.argv[1], name), "wb") as f:
            f.write(icon_file(colour, shape))


if __name__ == "__main__":
    main()
