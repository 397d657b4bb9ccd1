#!/usr/bin/env python3
"""An independent reader of palette PNG files.

read_png.py [--pixels OUT] FILE: checks that FILE is a well-formed PNG
(signature, chunk CRCs, IHDR first and IEND last, a palette image of 1, 2,
4 or 8 bits, not interlaced) and prints "width height bits", or "invalid: "
and the reason, exiting 1. With --pixels it writes the palette indices to
OUT as read_bmp.py does: top row first, one row of hex digits per line,
then the palette as "r,g,b" lines. All five row filters are undone, so any
encoder's output reads.
"""
import struct
import sys
import zlib


class Invalid(Exception):
    pass


def fail(reason):
    raise Invalid(reason)


def chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("not a PNG file")
    at = 8
    while at < len(data):
        if at + 12 > len(data):
            fail("cut chunk")
        length, kind = struct.unpack_from(">I4s", data, at)
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack_from(">I", data, at + 8 + length)
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            fail("bad CRC in " + kind.decode("latin-1"))
        yield kind, body
        at += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    found = list(chunks(data))
    if not found or found[0][0] != b"IHDR" or found[-1][0] != b"IEND":
        fail("chunk order")
    width, height, bits, kind, method, filtering, interlace = struct.unpack(">IIBBBBB", found[0][1])
    if kind != 3 or bits not in (1, 2, 4, 8) or method or filtering or interlace:
        fail("not a plain palette image")
    plte = [body for k, body in found if k == b"PLTE"]
    if len(plte) != 1 or len(plte[0]) % 3:
        fail("palette")
    palette = [tuple(plte[0][i:i + 3]) for i in range(0, len(plte[0]), 3)]
    raw = zlib.decompress(b"".join(body for k, body in found if k == b"IDAT"))
    stride = (width * bits + 7) // 8
    if len(raw) != (stride + 1) * height:
        fail("%d bytes of rows for %d rows of %d" % (len(raw), height, stride))
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind_of_filter = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 1] if x else 0
            up = previous[x]
            corner = previous[x - 1] if x else 0
            if kind_of_filter == 1:
                line[x] = (line[x] + left) & 255
            elif kind_of_filter == 2:
                line[x] = (line[x] + up) & 255
            elif kind_of_filter == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind_of_filter == 4:
                line[x] = (line[x] + paeth(left, up, corner)) & 255
            elif kind_of_filter != 0:
                fail("row filter %d" % kind_of_filter)
        per_byte = 8 // bits
        mask = (1 << bits) - 1
        rows.append([(line[x // per_byte] >> (8 - bits * (x % per_byte + 1))) & mask for x in range(width)])
        previous = line
    return width, height, bits, rows, palette


def main():
    args = sys.argv[1:]
    dump = None
    if len(args) >= 2 and args[0] == "--pixels":
        dump, args = args[1], args[2:]
    try:
        width, height, bits, rows, palette = read(args[0])
    except (Invalid, zlib.error, struct.error) as error:
        print("invalid: %s" % error)
        return 1
    print("%d %d %d" % (width, height, bits))
    if dump:
        with open(dump, "w") as out:
            for row in rows:
                out.write("".join("%x" % p for p in row) + "\n")
            for r, g, b in palette:
                out.write("%d,%d,%d\n" % (r, g, b))
    return 0


if __name__ == "__main__":
    sys.exit(main())
