#!/usr/bin/env python3
"""Fits the perturbation series of the Earth, Mercury, Venus and Mars and
the lunar series, and takes the yearly ΔT values, and writes them as
src/calc/series_tables.h.

    apt-get install swetest swe-basic-data python3-numpy
    tools/ephemeris/fit_series.py > src/calc/series_tables.h

The reference (see reference.py) gives geometric heliocentric positions of
the planets and apparent geocentric positions of the Moon (without
nutation), mean ecliptic and equinox of the date, at random instants of
ephemeris time over 1800-2400. theory.py computes the same positions from
the fixed mean elements and the fixed parts of the theory; the residual is
what the series must take up. Each series keeps its telling rows as they
stand and fits the rest in the theory's argument structure: a candidate row
is an argument k times a perturber's mean anomaly plus j times the body's
own (for the Moon: multipliers of its anomaly, the Sun's anomaly, its
argument of latitude and the elongation). Rows are chosen one by one, each
the candidate that lowers the weighted residual most, and all chosen rows
are fitted again by least squares after each choice.
"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference as R  # noqa: E402
import theory as T  # noqa: E402
from least_squares import greedy_fit, minimax_refit  # noqa: E402

SPAN = (R.FILE_START, R.FILE_END)
SAMPLES = 20000

# (k, j, lon_amplitude, lon_phase, log_radius_amplitude, radius_phase, perturber)
PLANET_TELLING = {
    0: [(-1, 1, 0.013, 243.0, 28, 335.0, 8), (1, -1, 7.208, 179.53, 7067, 89.55, 2),
        (-2, 2, 5.526, 148.31, 6842, 58.32, 0)],
    2: [(1, -1, 0.711, 35.47, 491, 305.28, 4), (5, -2, 7.356, -12.22, 282, 255.43, 4),
        (2, -1, 3.724, 160.69, 899, 70.49, 4)],
    3: [(-1, 2, 0.264, -19.2, 175, 251.1, 8), (2, -2, 11.261, 148.23, 9772, 58.21, 9),
        (3, -3, 7.128, -2.57, 8271, 267.42, 9)],
    4: [(-1, 1, 0.115, 65.84, 684, 156.14, 12), (1, -1, 25.384, 48.96, 23116, 318.87, 14),
        (2, -1, 21.869, 188.35, 16624, 98.33, 14)],
}
PLANET_COUNTS = {0: 86, 2: 24, 3: 22, 4: 62}
# The candidate arguments: multipliers up to these.
PLANET_MAX_K, PLANET_MAX_J = 16, 16
# Per body, the row of the perturber anomalies that is another series' fit
# of the body's own mean anomaly, at the rate furthest from its own: the
# Earth's fit for Venus (0.0091 degree a year faster than the Earth's own
# anomaly), Mercury's for Venus (0.0015), Venus's for Mars (0.0063 slower)
# and Mars's for Venus (0.0043 faster; Mars drifts little, but bends).
SLOW_ROW = {0: 9, 2: 8, 3: 12, 4: 10}
PLANET_NAMES = {0: "earth", 2: "mercury", 3: "venus", 4: "mars"}
REFERENCE_BODY = {0: R.EARTH, 2: R.MERCURY, 3: R.VENUS, 4: R.MARS}
# A radius error of 1e-9 in log10 turns a direction by about 1/2100
# arcsecond at most; weighted as arcseconds, with some margin.
RADIUS_WEIGHT = (2.0 / 2100.0) ** 2
GEOCENTRIC_WEIGHTS = True
MINIMAX_BODIES = {0, 2, 4}

# (l, l', F, D, longitude, latitude argument, parallax)
LUNAR_FIRST = (0, 0, 0, 4, 13.902, 14.06, 0.2607)
LUNAR_LAST = (2, -1, 0, -1, -0.352, -0.37, -0.0028)
LUNAR_TELLING = [(1, 0, 0, 0, 22639.5, 22609.1, 186.5398), (1, 0, 0, -2, -4586.465, -4578.13, 34.3117),
                 (0, 0, 0, 2, 2369.912, 2373.36, 28.2333), (2, 0, 0, 0, 769.016, 767.96, 10.1657),
                 (0, 1, 0, 0, -668.146, -126.98, -0.3997), (0, 0, 2, 0, -411.608, -0.2, -0.0124)]
LUNAR_COUNT = 93

# ΔT in hundredths of a second at the beginning of these years, as the
# engine's description gives them; the other years come from the reference.
DELTA_T_TELLING = {1637: 6780, 1650: 4800, 1700: 900, 1750: 1300, 1800: 1370, 1850: 710, 1900: -272,
                   1950: 2915, 1980: 5054, 1990: 5686, 1999: 6250, 2000: 6300}


def wrap_arcseconds(degrees):
    return ((degrees + 180.0) % 360.0 - 180.0) * 3600.0


def spherical(lon, lat, r):
    return np.array([r * T.cosd(lat) * T.cosd(lon), r * T.cosd(lat) * T.sind(lon), r * T.sind(lat)])


def fit_planet(body, rng, log):
    jd = np.sort(rng.uniform(SPAN[0], SPAN[1], SAMPLES))
    t = jd - 2433282.0
    rl, rb, rr, ok = R.heliocentric(jd, REFERENCE_BODY[body])
    lon0, r0, z, M, slon, slr = T.kepler_position(body, t)
    telling = PLANET_TELLING[body]
    sl, sr = T.series_sums(telling, t, M)
    res_l = wrap_arcseconds(rl - lon0) - slon - sl
    res_r = np.log10(rr / r0) * 1e9 - slr - sr
    # An error of the heliocentric place turns the geocentric direction by
    # r / Δ times as much: the samples are weighted so, which puts the fit's
    # effort where the planet comes near the Earth. The Earth itself (the
    # Sun) is seen from the Earth's centre at its own distance: weight 1.
    if body == 0 or not GEOCENTRIC_WEIGHTS:
        w = np.ones_like(t)
    else:
        el, eb, er, _ = R.heliocentric(jd, R.EARTH)
        p_xyz = spherical(rl, rb, rr)
        e_xyz = spherical(el, eb, er)
        w = rr / np.linalg.norm(p_xyz - e_xyz, axis=0)
    res_l, res_r = res_l * w, res_r * w
    rows = T.PERTURBER_ROWS[body]
    told = {(k, j, p) for k, j, _, _, _, _, p in telling} | {(-k, -j, p) for k, j, _, _, _, _, p in telling}
    # The constant row (k = j = 0) comes first: it centres the residual on
    # the span. Where another series' fit of this body's own mean anomaly
    # runs at a slightly different rate, the row taking the difference of
    # the two (k = 1 on that fit, j = -1) has an argument that turns by a few
    # degrees over the span: it comes second and takes up the steady drift
    # of the fixed mean elements, which no periodic row can follow.
    cands = [(0, 0, rows[0])]
    forced = 1
    if body in SLOW_ROW:
        cands.append((1, -1, SLOW_ROW[body]))
        forced = 2
    for p in rows:
        for k in range(0, PLANET_MAX_K + 1):
            for j in range(-PLANET_MAX_J, PLANET_MAX_J + 1):
                if (k == 0 and (p != rows[0] or j <= 0)) or (k, j, p) in told:
                    continue
                cands.append((k, j, p))
    pa = T.perturber_anomalies(t)
    # The slow row's argument at the middle of the span: the row is fitted
    # with its phase a right angle from there, so that over the span it is a
    # straight drift through zero at the middle (a free phase would let it
    # and the constant row grow into a large pair that bends the drift and
    # runs away beyond the span).
    tc = np.array([(SPAN[0] + SPAN[1]) / 2.0 - 2433282.0])
    Mc = T.kepler_position(body, tc)[3]
    slow_centre = {}
    if body in SLOW_ROW:
        p = SLOW_ROW[body]
        slow_centre[(1, -1, p)] = float(T.perturber_anomalies(tc)[p][0] - Mc[0])
    cache = {}

    def columns(c):
        if c not in cache:
            k, j, p = c
            th = (k * pa[p] + j * M) * T.RAD
            if c in slow_centre:
                cs = [w * np.sin(th - slow_centre[c] * T.RAD)]
            else:
                cs = [w * np.cos(th), w * np.sin(th)]
            cache[c] = [cs, cs]
        return cache[c]

    def amplitude_phase(c, x):
        if len(x) == 1:  # the slow row: x sin(argument - argument at the middle)
            phase = slow_centre[c] + (90.0 if x[0] >= 0 else -90.0)
            return abs(float(x[0])), float((phase + 180.0) % 360.0 - 180.0)
        return np.hypot(*x), np.degrees(np.arctan2(x[1], x[0]))
    chosen, coefs, resid = greedy_fit([res_l, res_r], [1.0, RADIUS_WEIGHT], None, cands, columns,
                                      PLANET_COUNTS[body] - len(telling), force_first=forced)
    # The goal is the worst case: the longitudes of the chosen rows are
    # fitted again to bring the largest weighted residual down. Venus's
    # worst moments come where its radius counts as much (near its greatest
    # elongations), which the weighted longitude does not see: refitted so,
    # its worst geocentric error grew, and it keeps the least-squares fit.
    if body in MINIMAX_BODIES:
        coefs[0] = minimax_refit(res_l, chosen, columns)
    fitted = []
    for (k, j, p), cl, cr in zip(chosen, coefs[0], coefs[1]):
        la, lp = amplitude_phase((k, j, p), cl)
        ra, rp = amplitude_phase((k, j, p), cr)
        # Large amplitudes keep their phases to 1e-5 degree, so that the
        # rounding moves no position by more than a thousandth of a second.
        pd = 2 if la < 5.0 and ra < 5000.0 else 5
        # (+ 0.0 writes a phase rounded to zero from below as 0.0, not -0.0.)
        fitted.append((k, j, round(float(la), 3), round(float(lp), pd) + 0.0, int(round(ra)),
                       round(float(rp), pd) + 0.0, p))
    table = telling[:1] + sorted(fitted + telling[1:], key=lambda r: (r[6], r[0], r[1]))
    lon, r, _ = T.planet_position(body, t, table)
    d = wrap_arcseconds(rl - lon)
    log.write(f"{PLANET_NAMES[body]}: heliocentric longitude residual {np.std(d):.3f}\" rms, "
              f"{np.max(np.abs(d)):.3f}\" at most over 1800-2400; times r / Δ {np.max(np.abs(w * d)):.3f}\" at most\n")
    return table


def lunar_sums(args, terms):
    sl = np.zeros_like(args["l"])
    sb = np.zeros_like(sl)
    sp = np.zeros_like(sl)
    for ml, mlp, mf, md, al, ab, ap in terms:
        th, f = T.lunar_term_factor(args, ml, mlp, mf, md)
        sl += al * np.sin(th) * f
        sb += ab * np.sin(th) * f
        sp += ap * np.cos(th)
    return sl, sb, sp


def fit_moon(rng, log):
    jd = np.sort(rng.uniform(SPAN[0], SPAN[1], SAMPLES))
    t = jd - 2433282.0
    rl, rb, rr, ok = R.apparent(jd, R.MOON, nutation=False)
    args = T.lunar_arguments(t)
    fixed = [LUNAR_FIRST, LUNAR_LAST] + LUNAR_TELLING
    sl, sb, sp = lunar_sums(args, fixed)
    res_l = wrap_arcseconds(rl - (args["Lm"] + (args["P"] + args["H"]) / 3600.0)) - sl
    res_p = 8.794 / rr - 3422.451 - sp
    # The latitude takes the series through the argument of latitude:
    # linearized about the fixed rows, refined by Gauss-Newton below.
    beta0, g = T.lunar_latitude(args, sb)
    res_b = rb * 3600.0 - beta0
    told = {tuple(x[:4]) for x in fixed}
    cands = []
    for ml in range(-4, 5):
        for mlp in range(-3, 4):
            for mf in (-4, -2, 0, 2, 4):
                for md in range(-6, 7):
                    c = (ml, mlp, mf, md)
                    neg = (-ml, -mlp, -mf, -md)
                    if c == (0, 0, 0, 0) or neg > c or c in told or neg in told:
                        continue
                    cands.append(c)
    cache = {}

    def columns(c):
        if c not in cache:
            th, f = T.lunar_term_factor(args, *c)
            s = np.sin(th) * f
            cache[c] = ([s], [g * s], [np.cos(th)])
        return cache[c]
    chosen, coefs, _ = greedy_fit([res_l, res_b, res_p], [1.0, 1.0, 0.05], None, cands, columns,
                                  LUNAR_COUNT - len(fixed))
    al = [float(c[0]) for c in coefs[0]]
    ab = np.array([float(c[0]) for c in coefs[1]])
    ap = [float(c[0]) for c in coefs[2]]
    basis = [np.sin(T.lunar_term_factor(args, *c)[0]) * T.lunar_term_factor(args, *c)[1] for c in chosen]
    for _ in range(3):
        _, sb2, _ = lunar_sums(args, fixed + [c + (0.0, b, 0.0) for c, b in zip(chosen, ab)])
        beta, g2 = T.lunar_latitude(args, sb2)
        A = np.array([g2 * s for s in basis]).T
        x, *_ = np.linalg.lstsq(A, rb * 3600.0 - beta, rcond=None)
        ab = ab + x
    rows = [c + (round(a, 3), round(float(b), 2), round(p, 4)) for c, a, b, p in zip(chosen, al, ab, ap)]
    table = [LUNAR_FIRST] + sorted(rows + LUNAR_TELLING, key=lambda r: -abs(r[4])) + [LUNAR_LAST]
    lon, dist, lat = T.moon_position(t, table)
    d = wrap_arcseconds(rl - lon)
    log.write(f"moon: longitude residual {np.std(d):.3f}\" rms, {np.max(np.abs(d)):.3f}\" at most; latitude "
              f"{np.max(np.abs((rb - lat) * 3600)):.3f}\" at most over 1800-2400\n")
    return table


def delta_t_values():
    values = []
    for year in range(1637, 2001):
        values.append(DELTA_T_TELLING.get(year, int(round(R.historical_delta_t(year) * 100.0))))
    return values


def emit(tables, lunar, delta):
    out = []
    out.append("// The perturbation series of the Earth, Mercury, Venus and Mars, the lunar")
    out.append("// series and the yearly ΔT values of the historical series.")
    out.append("//")
    out.append("// Written by tools/ephemeris/fit_series.py, which fits the series by least")
    out.append("// squares against a high-precision ephemeris (see docs/accuracy.md); make it")
    out.append("// again with:")
    out.append("//   tools/ephemeris/fit_series.py > src/calc/series_tables.h")
    out.append("#pragma once")
    out.append("")
    out.append("#include <array>")
    out.append("#include <cstdint>")
    out.append("")
    out.append('#include "calc/analytic_theory.h"')
    out.append("")
    out.append("// clang-format off")
    for body in (0, 2, 3, 4):
        rows = tables[body]
        out.append("")
        out.append(f"// {PLANET_NAMES[body].capitalize()}: k, j, longitude amplitude (arcseconds) and phase (degrees),")
        out.append("// log-radius amplitude (1e-9) and phase (degrees), perturber row; 99 ends it.")
        out.append(f"inline constexpr std::array<PerturbationTerm, {len(rows) + 1}> {PLANET_NAMES[body]}_series = {{{{")
        for k, j, la, lp, ra, rp, p in rows:
            out.append(f"    {{{k}, {j}, {la!r}, {lp!r}, {ra}, {rp!r}, {p}}},")
        out.append("    {SERIES_END, 0, 0.0, 0.0, 0, 0.0, 0},")
        out.append("}};")
    out.append("")
    out.append("// The Moon: multipliers of its mean anomaly, the Sun's mean anomaly, its")
    out.append("// argument of latitude and the mean elongation; amplitudes (arcseconds) in")
    out.append("// longitude, in the argument of latitude and in the parallax.")
    out.append(f"inline constexpr std::array<LunarTerm, {len(lunar)}> lunar_terms = {{{{")
    for ml, mlp, mf, md, al, ab, ap in lunar:
        out.append(f"    {{{ml}, {mlp}, {mf}, {md}, {float(al)!r}, {float(ab)!r}, {float(ap)!r}}},")
    out.append("}};")
    out.append("")
    out.append("// ΔT in hundredths of a second at the beginning of each year 1637 to 2000.")
    out.append(f"inline constexpr std::array<int16_t, {len(delta)}> delta_t_table = {{{{")
    for i, v in enumerate(delta):
        out.append(f"    {v},  // {1637 + i}")
    out.append("}};")
    out.append("// clang-format on")
    return "\n".join(out) + "\n"


def main():
    rng = np.random.default_rng(20261224)
    tables = {body: fit_planet(body, rng, sys.stderr) for body in (0, 2, 3, 4)}
    lunar = fit_moon(rng, sys.stderr)
    sys.stdout.write(emit(tables, lunar, delta_t_values()))


if __name__ == "__main__":
    main()
