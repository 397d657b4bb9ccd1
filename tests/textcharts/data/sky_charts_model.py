# Works out, independently of the program, whole sky displays of real charts
# for sky_charts_program_test.cpp: the positions come from the second
# implementation of the cast (tools/reference/independent_cast.py), the
# searches and rows from the model of sky_model.py.
#     python3 sky_charts_model.py CASE > sky_chart_CASE.txt
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "reference"))
import independent_cast as ic  # noqa: E402
import sky_model as sm  # noqa: E402
from sky_model import DEG, HALF_PI, OBLIQUITY, norm, hm, rotate, arc_distance, arc_difference, sign_of  # noqa: E402

# A run's defaults: the cusp objects and the Uranians restricted, the stars
# not included.
RESTRICTED = [not (0 <= i <= 20) for i in range(88)]
MASK = sum(1 << i for i in range(40) if RESTRICTED[i])
PLUS = [False] + [s in (1, 2, 3, 9, 10, 11, 12, 18, 19, 20, 27, 28, 29, 36) for s in range(1, 37)]


def config(month, day, year, time, zone, lon, lat, system=0, sidereal=0):
    return [month, day, year, time, 0.0, zone, lon, lat, system, sidereal, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0,
            365.25, 1, 0, 0, 0, 0, 0, 0, 0, MASK]


def chart_of(cast):
    c = sm.Chart()
    c.lon, c.lat, c.vel, c.house = cast["L"], cast["B"], cast["V"], cast["H"]
    c.names[17] = "S.Node"  # without ephemeris files
    return c


def d2hm(x):
    a = abs(x); return sign_of(x) * (math.floor(a) + (a - math.floor(a)) * 60 / 100)


def cast_at(cfg, day_shift, hours, packed=False):
    c = list(cfg)
    c[1] += day_shift
    c[3] = hours if packed else d2hm(hours)
    c[9] = 0  # tropical: the sky is watched without the zodiac's offset
    return ic.cast(c)


def horizon_position(l, b, lam, phi, mra):
    a, d = rotate(l / DEG, b / DEG, OBLIQUITY)
    h = norm((mra - a + lam) * DEG) / DEG
    h = norm((h - lam + HALF_PI) * DEG) / DEG
    h, d = rotate(h, d, HALF_PI - phi)
    return 360 - h * DEG, d * DEG


def meridian(cast):
    return rotate(cast["L"][30] / DEG, cast["B"][30] / DEG, OBLIQUITY)[0]


def crossing(a1, h1, a2, h2):
    if (h1 > 0) == (h2 > 0): return None
    f = abs(h1) / (abs(h1) + abs(h2))
    return f, norm(arc_difference(a1, a2) * f + a1)


def upper_side(az, alt, phi):
    a, h = az / DEG, alt / DEG
    return math.sin(h) * math.cos(phi) - math.cos(h) * math.sin(a) * math.sin(phi)


def search(cfg, steps=48):
    lam = norm(hm(cfg[6])) / DEG; phi = hm(cfg[7]) / DEG
    wanted = [i for i in range(1, 88) if not RESTRICTED[i] and not 18 <= i <= 32]
    before = cast_at(cfg, 0, 0.0)
    found = []
    for n in range(1, steps + 1):
        after = cast_at(cfg, 0, n * 24 / steps)
        m1, m2 = meridian(before), meridian(after)
        for i in wanted:
            a1, h1 = horizon_position(before["L"][i], before["B"][i], lam, phi, m1)
            a2, h2 = horizon_position(after["L"][i], after["B"][i], lam, phi, m2)
            x = crossing(a1, h1, a2, h2)
            if x:
                f, value = x; kind = 3 if arc_distance(value, 180) < 90 else 1
            elif sign_of(arc_difference(a1, 90)) != sign_of(arc_difference(a2, 90)):
                line = 90 if arc_distance(a1, 90) < 90 else 270
                kind = 2 if upper_side(a1, h1, phi) + upper_side(a2, h2, phi) > 0 else 4
                f = abs(a1 - line) / arc_distance(a1, a2); value = (h2 - h1) * f + h1
            else:
                continue
            if len(found) < 150:
                l1, l2 = before["L"][i], after["L"][i]
                sign = int(norm(arc_difference(l1, l2) * f + l1)) // 30 + 1
                motion = int(sign_of(before["V"][i]) + sign_of(after["V"][i]))
                found.append((i, kind, ((n - 1) + f) * 24 / steps * 60, sign, motion, value))
        before = after
    found.sort(key=lambda e: e[2])  # stable: equal times keep their order
    weekday = (ic.daynum(cfg[0], cfg[1], cfg[2]) + 1) % 7
    text = sm.events(chart_of(before), cfg[0], cfg[1], cfg[2], weekday, found)
    return text if found else "No horizon events found.\n"


def sectors(cfg, natal, steps=48):
    lam = norm(hm(cfg[6])) / DEG; phi = hm(cfg[7]) / DEG
    wanted = [i for i in range(0, 88) if not RESTRICTED[i] and i != 0 and not 18 <= i <= 32]
    t = cfg[3] - 18
    before = cast_at(cfg, -1, t + 24, packed=True) if t < 0 else cast_at(cfg, 0, t, packed=True)
    moment = hm(cfg[3])
    found = []
    for n in range(1, steps + 1):
        h = moment - 18 + n * 36 / steps
        shift = -1 if h < 0 else (1 if h >= 24 else 0)
        after = cast_at(cfg, shift, h - 24 * shift)
        m1, m2 = meridian(before), meridian(after)
        for i in wanted:
            a1, h1 = horizon_position(before["L"][i], before["B"][i], lam, phi, m1)
            a2, h2 = horizon_position(after["L"][i], after["B"][i], lam, phi, m2)
            x = crossing(a1, h1, a2, h2)
            if x and len(found) < 150:
                f, az = x
                found.append((i, 2 if arc_distance(az, 180) < 90 else 1, ((n - 1) + f) * 36 / steps * 60))
        before = after
    found.sort(key=lambda e: e[2])
    c = chart_of(natal)
    restricted = list(RESTRICTED)
    for i in range(1, 88):
        if restricted[i] or 18 <= i <= 32: continue
        mine = [e for e in found if e[0] == i]
        placed = False
        for a, b in zip(mine, mine[1:]):
            if b[1] == a[1] or a[2] > 1080 or b[2] < 1080: continue
            psi = (1080 - a[2]) / (b[2] - a[2]) * 180 + (180 if a[1] == 2 else 0)
            c.sector[i] = norm(360 - psi); placed = True
            break
        if not placed: restricted[i] = True
    return sm.sector_table(c, restricted, 0, PLUS, False)


def horizon(cfg, natal, polar=False):
    return sm.horizon(chart_of(natal), cfg[7], RESTRICTED, natal["off"], 0.0, polar, 0, 40, None)


def angle_lines(cfg, natal, crossings=False):
    return sm.angle_lines(chart_of(natal), cfg[6], RESTRICTED, natal["mc"], natal["off"], 0.0, 5, crossings)


# Each case: the chart, then the displays in the order the program prints them.
CASES = {
    # Seattle, the sample chart: middle latitude, west, northern.
    "seattle": (config(8, 1, 1995, 18.30, 5.0, 122.20, 47.36), ["Zd", "l"]),
    "seattle_lines": (config(8, 1, 1995, 18.30, 5.0, 122.20, 47.36), ["Z", "L0"]),
    # The same in the sidereal zodiac: the search and the lines do not move.
    "seattle_sidereal": (config(8, 1, 1995, 18.30, 5.0, 122.20, 47.36, sidereal=1), ["Zd", "L"]),
    # Sydney with seconds: southern, east.
    "sydney_seconds": (config(12, 15, 2003, 14.10, -11.0, -151.12, -33.52), ["Zd", "l"]),
    "sydney_lines_seconds": (config(12, 15, 2003, 14.10, -11.0, -151.12, -33.52), ["Z", "L"]),
    # Near the equator, the polar form of the horizon.
    "nairobi_polar": (config(3, 21, 2010, 12.00, -3.0, -36.49, -1.17), ["Z0", "L"]),
    # Beyond the polar circle at midsummer, Equal houses.
    "tromso": (config(6, 21, 2000, 12.00, -2.0, -18.57, 69.39, system=2), ["Zd", "l"]),
    "tromso_lines": (config(6, 21, 2000, 12.00, -2.0, -18.57, 69.39, system=2), ["Z", "L0"]),
    # On the date line, south.
    "dateline": (config(1, 10, 2020, 22.15, 0.0, 180.0, -16.47), ["Zd", "l", "L"]),
}


def display(case):
    cfg, shown = CASES[case]
    natal = ic.cast(list(cfg))
    texts = []
    for d in shown:
        if d == "Z": texts.append(horizon(cfg, natal))
        elif d == "Z0": texts.append(horizon(cfg, natal, polar=True))
        elif d == "Zd": texts.append(search(cfg))
        elif d == "l": texts.append(sectors(cfg, natal))
        elif d == "L": texts.append(angle_lines(cfg, natal))
        elif d == "L0": texts.append(angle_lines(cfg, natal, crossings=True))
    # The dispatcher prints two newlines after each display but the last.
    return "\n\n".join(texts)


if __name__ == "__main__":
    case = sys.argv[1]
    sm.Out.seconds = case.endswith("_seconds")
    print(display(case), end="")
