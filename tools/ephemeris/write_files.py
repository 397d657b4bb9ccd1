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

The outer planets are the reference's positions at the table instants,
3000 BC to AD 3000. Chiron (from AD 675) and the asteroids come from the
reference over 1800-2400, where its asteroid files reach, and from orbits
integrated from there (integrate.py) over the rest of the six thousand
years. Their orbits are eccentric, and the engine's second differences
follow them poorly at an 80-day step: their table values are fitted by
least squares so that the engine's interpolation comes closest to the
positions between the table instants. A record with no position holds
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
import integrate as I  # noqa: E402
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
FIT_SAMPLES = 20  # per 80-day step: every four days


def file_name(prefix, f):
    return "%s%s%d" % (prefix, "M" if f < 0 else "", abs(f))


def table_positions(jds, body):
    """Longitude, radius, z at the given instants (NaN where missing), from
    the reference."""
    lon, lat, r, ok = R.heliocentric(jds, body)
    z = r * np.sin(np.radians(lat))
    return lon, r, z, ok


class SmallBodies:
    """Chiron and the asteroids: the reference inside the span of its
    asteroid files, the integrated orbits (integrate.py) outside it, on
    the integration's four-day grid. Chiron's orbit is not followed before
    AD 675, where the reference gives it up."""

    BODIES = [R.CHIRON, R.CERES, R.PALLAS, R.JUNO, R.VESTA]
    CHIRON_START = 1967601.5

    def __init__(self):
        state = I.corrected_state(self.BODIES)
        self.times, pos = I.integrate(self.BODIES, state)
        self.lon, self.r, self.z = I.ecliptic_of_date(self.times, pos)

    def positions(self, jds, body):
        jds = np.asarray(jds, dtype=float)
        lon, r, z, ok = table_positions(np.clip(jds, R.FILE_START, R.FILE_END), body)
        inside = (jds >= R.FILE_START) & (jds <= R.FILE_END) & ok
        b = self.BODIES.index(body)
        k = np.rint((jds - self.times[0]) / I.STEP).astype(int)
        on_grid = (k >= 0) & (k < len(self.times)) & ~inside
        kk = k[on_grid]
        lon, r, z = lon.copy(), r.copy(), z.copy()
        lon[on_grid], r[on_grid], z[on_grid] = self.lon[kk, b], self.r[kk, b], self.z[kk, b]
        ok = inside | on_grid
        if body == R.CHIRON:
            ok &= jds >= self.CHIRON_START
        for a in (lon, r, z):
            a[~ok] = np.nan
        return lon, r, z, ok


def f2(x):
    return (x + 1) * x * (x - 1) / 6.0


def solve_banded(n, cols, w, targets, tab, window=1200, margin=60):
    """Least-squares table values for the samples (each a weighted sum of
    four consecutive table values), solved window by window: the fit of a
    value hardly feels samples a few steps away."""
    out = [np.array(t, dtype=float) for t in tab]
    first = cols[:, 0]
    for a in range(0, n, window):
        lo, hi = max(0, a - margin), min(n, a + window + margin)
        m = hi - lo
        sel = (first >= lo) & (cols[:, 3] < hi)
        c, ww = cols[sel] - lo, w[sel]
        ata = np.zeros((m, m))
        for p in range(4):
            for q in range(4):
                np.add.at(ata, (c[:, p], c[:, q]), ww[:, p] * ww[:, q])
        reg = 1e-9 * np.eye(m)
        for target, base, result in zip(targets, tab, out):
            atb = np.zeros(m)
            for p in range(4):
                np.add.at(atb, c[:, p], ww[:, p] * target[sel])
            sol = np.linalg.solve(ata + reg, atb + 1e-9 * base[lo:hi])
            keep = slice(a - lo, a - lo + min(window, n - a))
            result[a:a + min(window, n - a)] = sol[keep]
    return out


def fitted_positions(jds, body, source):
    """Table values whose second-order Everett interpolation comes closest,
    in least squares, to the positions between the table instants. Only the
    run of instants the source covers whole is fitted; the rest stays
    missing."""
    lon, r, z, ok = source.positions(jds, body)
    idx = np.nonzero(ok)[0]
    if len(idx) < 8:
        return lon, r, z, ok
    a, b = idx[0], idx[-1]  # one run: the source's span is contiguous
    n = b - a + 1
    # Samples on the source's grid inside the blocks whose four
    # interpolation points (slots 1..4 of the engine's six) lie in the run.
    u = np.arange(FIT_SAMPLES) / FIT_SAMPLES
    starts = np.arange(a + 1, b - 1)  # block start index i uses i-1 .. i+2
    su = np.tile(u, len(starts))
    si = np.repeat(starts, FIT_SAMPLES)
    rl, rr, rz, sok = source.positions(jds[si] + su * STEP, body)
    su, si, rl, rr, rz = su[sok], si[sok], rl[sok], rr[sok], rz[sok]
    v = 1 - su
    w = np.array([f2(v), v - 2 * f2(v) + f2(su), su + f2(v) - 2 * f2(su), f2(su)]).T  # y-1, y0, y1, y2
    cols = np.array([si - 1, si, si + 1, si + 2]).T - a
    # The longitude is fitted unwrapped.
    base = np.unwrap(np.radians(lon[a:b + 1])) * 180 / np.pi
    near = np.interp(jds[si] + su * STEP, jds[a:b + 1], base)
    rl = near + (rl - near + 180) % 360 - 180
    fl, fr, fz = solve_banded(n, cols, w, (rl, rr, rz), (base, r[a:b + 1], z[a:b + 1]))
    lon2, r2, z2 = lon.copy(), r.copy(), z.copy()
    lon2[a:b + 1], r2[a:b + 1], z2[a:b + 1] = np.mod(fl, 360.0), fr, fz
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
    small = SmallBodies()
    for prefix, bodies, fit in KINDS:
        columns = []
        for body in bodies:
            if not fit:
                pos = table_positions(jds, body)
            elif nodal:
                pos = small.positions(jds, body)
            else:
                pos = fitted_positions(jds, body, small)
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
