#!/usr/bin/env python3
"""Draws the programs' icon, zelfb.ico: a football on a green field, 32x32, 32-bit."""
import math
import struct
import sys

SIZE = 32


def pixel(x, y):
    cx, cy = (SIZE - 1) / 2, (SIZE - 1) / 2
    # Ball: an ellipse tilted by 35 degrees.
    a = math.radians(35)
    dx, dy = x - cx, y - cy
    u = dx * math.cos(a) + dy * math.sin(a)
    v = -dx * math.sin(a) + dy * math.cos(a)
    inside = (u / 13.5) ** 2 + (v / 8.0) ** 2 <= 1.0
    if inside:
        # Lace along the long axis and three stitches across it.
        if abs(v) <= 0.7 and abs(u) <= 6.5:
            return (255, 255, 255, 255)
        for s in (-4.0, 0.0, 4.0):
            if abs(u - s) <= 0.6 and abs(v) <= 2.2:
                return (255, 255, 255, 255)
        shade = int(20 * (v / 8.0))
        return (40 + shade, 70 + shade, 140 + shade, 255)  # brown, as B, G, R, A
    # Field with a yard line.
    if x in (3, 28):
        return (230, 230, 230, 255)
    return (40, 140, 50, 255)


def main(path):
    rows = []
    for y in range(SIZE - 1, -1, -1):  # bottom-up
        row = b"".join(struct.pack("BBBB", *pixel(x, y)) for x in range(SIZE))
        rows.append(row)
    xor = b"".join(rows)
    andmask = b"\x00" * (SIZE * 4)  # 32 pixels per row = 4 bytes, all opaque
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(andmask), 0, 0, 0, 0)
    image = header + xor + andmask
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(icondir + entry + image)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "zelfb.ico")
