#!/usr/bin/env python3
"""bmp_to_png.py IN.bmp OUT.png [SCALE]: converts a 1- or 4-bit bitmap to an
RGB PNG (optionally enlarged SCALE times) with the standard library only, so
that pictures can be looked at with any viewer."""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import read_bmp  # noqa: E402


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def main():
    width, height, _, rows, palette = read_bmp.read(sys.argv[1])
    scale = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    raw = bytearray()
    for pixels in rows:
        line = bytearray()
        for p in pixels:
            b, g, r, _ = palette[p]
            line += bytes((r, g, b)) * scale
        for _ in range(scale):
            raw += b"\0" + line
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width * scale, height * scale, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(sys.argv[2], "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
