#!/usr/bin/env python3
"""Writes the ephemeris files: heliocentric positions of Jupiter to Pluto,
Chiron and the four asteroids every 80 days, in the layout the engine reads.

    apt-get install swetest swe-basic-data python3-numpy
    tools/ephemeris/write_files.py data/ephemeris > src/calc/ephemeris_bounds.h

File f holds Julian days 100000 f to 100000 f + 99999 in 1250 records, one
every 80 days from 100000 f + 0.5. Per body three big-endian 32-bit
integers: the heliocentric ecliptic longitude (mean equinox and ecliptic of
the date, no nutation) in units of 1/3,600,000 degree, the radius vector in
units of 1e-7 AU and the distance from the ecliptic (z) in units of 1e-7 AU.

The outer planets are the reference's positions at the table instants. For
Chiron and the asteroids, whose orbits the engine's second differences
follow poorly at an 80-day step, the table values are fitted by least
squares so that the engine's interpolation comes closest to the reference
between the table instants. A record the reference cannot fill holds
-2^31 in all three values of the body: the engine treats it as missing.

On standard output it writes the bounds the engine holds every record
within: each body's radius range, the largest ratio of z to radius, and its
mean longitude (a line in time fitted to the tabulated longitudes) with the
largest departure from it, plus ten degrees. A file of another kind, of
another span or of random bytes falls outside them.
"""

import os
import struct
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference as R  # noqa: E402

RECORDS = 1250
STEP = 80.0
MISSING = -2 ** 31
OUTER = [R.JUPITER, R.SATURN, R.URANUS, R.NEPTUNE, R.PLUTO]
ASTEROIDS = [R.CERES, R.PALLAS, R.JUNO, R.VESTA]
KINDS = [("LRZ5_", OUTER, False), ("CPJV_", ASTEROIDS, True), ("CHI_", [R.CHIRON], True)]
# Files covering 3000 BC to AD 3000 (the reference's analytic planets span
# Julian days 625000.5 to 2818000.5).
FILES = range(6, 29)
FIT_SAMPLES = 16  # per 80-day step


def file_name(prefix, f):
    return "%s%s%d" % (prefix, "M" if f < 0 else "", abs(f))


def table_positions(jds, body):
    """Longitude, radius, z at the table instants (NaN where missing)."""
    lon, lat, r, ok = R.heliocentric(jds, body)
    z = r * np.sin(np.radians(lat))
    return lon, r, z, ok


def f2(x):
    return (x + 1) * x * (x - 1) / 6.0


def fitted_positions(jds, body):
    """Table values whose second-order Everett interpolation comes closest,
    in least squares, to the reference between the table instants. Only a
    run of instants the reference covers whole is fitted; the rest stays as
    tabulated (or missing)."""
    lon, r, z, ok = table_positions(jds, body)
    idx = np.nonzero(ok)[0]
    if len(idx) < 8:
        return lon, r, z, ok
    a, b = idx[0], idx[-1]  # one run: the reference's span is contiguous
    n = b - a + 1
    # Samples inside the blocks whose four interpolation points (slots
    # 1..4 of the engine's six) lie in the run.
    u = (np.arange(FIT_SAMPLES) + 0.5) / FIT_SAMPLES
    starts = np.arange(a + 1, b - 1)  # block start index i uses i-1 .. i+2
    su = np.tile(u, len(starts))
    si = np.repeat(starts, FIT_SAMPLES)
    sj = jds[si] + su * STEP
    rl, rlat, rr, sok = R.heliocentric(sj, body)
    keep = sok
    su, si, rl, rlat, rr = su[keep], si[keep], rl[keep], rlat[keep], rr[keep]
    rz = rr * np.sin(np.radians(rlat))
    v = 1 - su
    w = np.array([f2(v), v - 2 * f2(v) + f2(su), su + f2(v) - 2 * f2(su), f2(su)]).T  # y-1, y0, y1, y2
    cols = np.array([si - 1, si, si + 1, si + 2]).T - a
    ata = np.zeros((n, n))
    for p in range(4):
        for q in range(4):
            np.add.at(ata, (cols[:, p], cols[:, q]), w[:, p] * w[:, q])
    # The longitude is fitted unwrapped.
    base = np.unwrap(np.radians(lon[a:b + 1])) * 180 / np.pi
    near = np.interp(jds[si] + su * STEP, jds[a:b + 1], base)
    rl = near + (rl - near + 180) % 360 - 180
    out = []
    for target, tab in ((rl, base), (rr, r[a:b + 1]), (rz, z[a:b + 1])):
        atb = np.zeros(n)
        for p in range(4):
            np.add.at(atb, cols[:, p], w[:, p] * target)
        # Instants no sample reaches keep their tabulated value.
        reg = 1e-9 * np.eye(n)
        sol = np.linalg.solve(ata + reg, atb + 1e-9 * tab)
        out.append(sol)
    lon2 = lon.copy(); r2 = r.copy(); z2 = z.copy()
    lon2[a:b + 1] = np.mod(out[0], 360.0)
    r2[a:b + 1] = out[1]
    z2[a:b + 1] = out[2]
    return lon2, r2, z2, ok


def encode(lon, r, z, ok):
    vals = np.full((len(lon), 3), MISSING, dtype=np.int64)
    good = ok & ~np.isnan(lon)
    li = np.rint(np.mod(lon[good], 360.0) * 3600000.0).astype(np.int64)
    li[li >= 1296000000] -= 1296000000
    vals[good, 0] = li
    vals[good, 1] = np.rint(r[good] * 1e7)
    vals[good, 2] = np.rint(z[good] * 1e7)
    return vals


ENGINE_BODY = {R.JUPITER: 5, R.SATURN: 6, R.URANUS: 7, R.NEPTUNE: 8, R.PLUTO: 9, R.CHIRON: 12, R.CERES: 14,
               R.PALLAS: 15, R.JUNO: 16, R.VESTA: 17}
NAMES = {5: "Jupiter", 6: "Saturn", 7: "Uranus", 8: "Neptune", 9: "Pluto", 12: "Chiron", 14: "Ceres",
         15: "Pallas", 16: "Juno", 17: "Vesta"}


def bounds(jds, vals):
    good = vals[:, 0] != MISSING
    jd = jds[good]
    lon = vals[good, 0] / 3600000.0
    r = vals[good, 1] / 1e7
    z = vals[good, 2] / 1e7
    unwrapped = np.degrees(np.unwrap(np.radians(lon)))
    x = jd - 2451545.0
    A = np.array([np.ones_like(x), x]).T
    (l0, n), *_ = np.linalg.lstsq(A, unwrapped, rcond=None)
    off = np.max(np.abs(unwrapped - (l0 + n * x)))
    return (0.97 * r.min(), 1.03 * r.max(), np.max(np.abs(z / r)) + 0.01, l0 % 360.0, n, min(off + 10.0, 180.0))


def emit_bounds(found):
    out = ["// Bounds of the positions the ephemeris files may hold, per engine body.",
           "//",
           "// Written by tools/ephemeris/write_files.py from the positions it tabulates;",
           "// make it again, with the files, by:",
           "//   tools/ephemeris/write_files.py data/ephemeris > src/calc/ephemeris_bounds.h",
           "#pragma once",
           "",
           "#include <array>",
           "",
           "struct FileBodyBounds {",
           "  double min_radius, max_radius;  // AU",
           "  double max_z_ratio;             // of z to the radius",
           "  double mean_longitude;          // degrees at Julian day 2451545.0",
           "  double mean_motion;             // degrees per day",
           "  double longitude_tolerance;     // degrees from the mean longitude",
           "};",
           "",
           "// clang-format off",
           "inline constexpr std::array<FileBodyBounds, 18> file_body_bounds = {{"]
    for b in range(18):
        if b in found:
            v = found[b]
            out.append("    {%.4f, %.4f, %.4f, %.6f, %.10f, %.1f},  // %d %s" % (v + (b, NAMES[b])))
        else:
            out.append("    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},  // %d not in the files" % b)
    out += ["}};", "// clang-format on"]
    return "\n".join(out) + "\n"


def main(out_dir, nodal=False):
    os.makedirs(out_dir, exist_ok=True)
    first, last = FILES[0], FILES[-1]
    jds = 100000.0 * first + 0.5 + STEP * np.arange(RECORDS * (last - first + 1))
    found = {}
    for prefix, bodies, fit in KINDS:
        columns = []
        for body in bodies:
            pos = fitted_positions(jds, body) if fit and not nodal else table_positions(jds, body)
            columns.append(encode(*pos))
            found[ENGINE_BODY[body]] = bounds(jds, columns[-1])
        table = np.concatenate(columns, axis=1)  # rows: records; 3 ints per body
        for n, f in enumerate(FILES):
            rows = table[n * RECORDS:(n + 1) * RECORDS]
            if np.all(rows == MISSING):
                continue
            with open(os.path.join(out_dir, file_name(prefix, f)), "wb") as out:
                out.write(struct.pack(">%di" % rows.size, *rows.flatten().tolist()))
    sys.stdout.write(emit_bounds(found))


if __name__ == "__main__":
    # "--nodal" writes the reference's positions at the table instants for
    # every body, to measure what the fit gains.
    args = [a for a in sys.argv[1:] if a != "--nodal"]
    main(args[0] if args else "data/ephemeris", nodal="--nodal" in sys.argv[1:])
