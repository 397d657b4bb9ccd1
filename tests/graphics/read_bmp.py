#!/usr/bin/env python3
"""An independent reader of uncompressed 1- and 4-bit Windows bitmaps.

read_bmp.py [--pixels OUT] FILE...: checks that each FILE is a well-formed
BMP (signature, sizes, offsets, a 40-byte information header, no
compression, padded rows) and prints "width height bits" for it, or
"invalid: " and the reason; exits 1 when any file is invalid. With --pixels
it also writes the pixel indices of the (single) FILE to OUT, top row
first, one row of hex digits per line, and after them the palette as
"r,g,b" lines.
"""
import struct
import sys


class Invalid(Exception):
    pass


def fail(reason):
    raise Invalid(reason)


def read(path, decode=True):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 54 or data[:2] != b"BM":
        fail("not a BMP file")
    file_size, reserved, offset = struct.unpack_from("<IIL", data, 2)
    header_size, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    if file_size != len(data):
        fail("file size field %d but %d bytes" % (file_size, len(data)))
    if reserved != 0 or header_size != 40 or planes != 1 or compression != 0:
        fail("unexpected header fields")
    if bits not in (1, 4) or width <= 0 or height <= 0:
        fail("unexpected size or depth")
    colours = 1 << bits
    if offset != 54 + 4 * colours:
        fail("pixel data offset %d" % offset)
    palette = [struct.unpack_from("<BBBB", data, 54 + 4 * i) for i in range(colours)]
    stride = (bits * width + 31) // 32 * 4
    if offset + stride * height != len(data):
        fail("pixel data of %d bytes for %d rows of %d" % (len(data) - offset, height, stride))
    rows = []
    for r in range(height if decode else 0):
        start = offset + (height - 1 - r) * stride  # bottom row first
        row = data[start:start + stride]
        if bits == 4:
            pixels = [(row[x // 2] >> (4 if x % 2 == 0 else 0)) & 15 for x in range(width)]
        else:
            pixels = [(row[x // 8] >> (7 - x % 8)) & 1 for x in range(width)]
        rows.append(pixels)
    return width, height, bits, rows, palette


def main():
    args = sys.argv[1:]
    dump = None
    if len(args) >= 2 and args[0] == "--pixels":
        dump, args = args[1], args[2:]
    if not args:
        sys.stderr.write("usage: read_bmp.py [--pixels OUT] FILE...\n")
        sys.exit(2)
    status = 0
    for path in args:
        try:
            width, height, bits, rows, palette = read(path, decode=dump is not None)
        except (Invalid, OSError) as problem:
            print("invalid: %s" % problem)
            status = 1
            continue
        if dump is not None:
            with open(dump, "w") as out:
                for pixels in rows:
                    out.write("".join("%x" % p for p in pixels) + "\n")
                for b, g, r, _ in palette:
                    out.write("%d,%d,%d\n" % (r, g, b))
        print("%d %d %d" % (width, height, bits))
    sys.exit(status)


if __name__ == "__main__":
    main()
