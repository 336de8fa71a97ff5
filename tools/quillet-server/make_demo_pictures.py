#!/usr/bin/env python3
"""Writes the subject icons of the demo fixture set into content/server/files/icons/ (the
experiments' icons and pictures are written with the catalogue by
tools/make-bundles/make_demo_content.py, from the modules' manifests)."""
import os
import struct
import sys
import zlib

COLOURS = {"physics": (52, 101, 164), "chemistry": (204, 102, 0), "biology": (78, 154, 6)}


def png(width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def picture(width, height, colour, seed):
    # A vertical shade of the subject's colour with a light disc placed by the name.
    cx = width * (0.3 + 0.4 * ((seed % 7) / 6))
    cy = height * (0.35 + 0.3 * ((seed // 7 % 5) / 4))
    radius = min(width, height) * 0.28

    def pixel(x, y):
        shade = 0.75 + 0.25 * (1 - y / height)
        base = [min(255, int(c * shade)) for c in colour]
        if (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2:
            return [min(255, c + 150) for c in base]
        return base

    return png(width, height, pixel)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    files = os.path.normpath(os.path.join(here, "..", "..", "content", "server", "files"))
    if len(sys.argv) > 1:
        files = sys.argv[1]
    os.makedirs(os.path.join(files, "icons"), exist_ok=True)
    for name, colour in COLOURS.items():
        with open(os.path.join(files, "icons", name + ".png"), "wb") as out:
            out.write(picture(64, 64, colour, sum(map(ord, name))))


if __name__ == "__main__":
    main()
