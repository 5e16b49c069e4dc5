#!/usr/bin/env python3
"""Draws the nine map pins GISPinYellow1.png ... GISPinYellow9.png (32 x 32).

The pin's tip is the picture's lower-left pixel: the map point of a marker
lies there. A yellow head with a dark rim and the digit, a grey needle.
Plain Python (zlib), so that the pictures can be made again anywhere.
"""
import math
import os
import struct
import zlib

SIZE = 32
DIGITS = {  # 5 x 7 cells
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
}
CX, CY, R = 19.5, 11.5, 10.5


def pin(digit):
    pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    # The needle from the tip to the head, two pixels wide.
    for step in range(0, 101):
        t = step / 100.0
        x = 0.5 + t * (CX - 0.5 - R * 0.5)
        y = 31.5 - t * (31.5 - CY - R * 0.5)
        for dx in (0, 1):
            xi, yi = int(x) + dx, int(y)
            if 0 <= xi < SIZE and 0 <= yi < SIZE:
                pixels[yi][xi] = (90, 90, 90, 255)
    pixels[31][0] = (60, 60, 60, 255)
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - CX, y + 0.5 - CY)
            if d <= R - 1.2:
                pixels[y][x] = (255, 221, 0, 255)
            elif d <= R:
                pixels[y][x] = (120, 90, 0, 255)
    rows = DIGITS[digit]
    ox, oy = int(CX) - 5, int(CY) - 7
    for r, row in enumerate(rows):
        for c, cell in enumerate(row):
            if cell == "#":
                for dy in (0, 1):
                    for dx in (0, 1):
                        pixels[oy + 2 * r + dy][ox + 2 * c + dx] = (0, 0, 0, 255)
    return pixels


def png(pixels):
    raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for n in range(1, 10):
        with open(os.path.join(here, "GISPinYellow%d.png" % n), "wb") as f:
            f.write(png(pin(str(n))))
