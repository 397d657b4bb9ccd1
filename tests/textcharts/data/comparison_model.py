# Works out the two position files and the expected comparison, composite
# and date-difference displays of comparison_test.cpp from the row formats,
# independently of the program:
#   cd tests/textcharts/data && python3 comparison_model.py
# Every longitude is a whole number of quarter degrees, so that sums,
# differences and midpoints are exact and no minute is cut differently here
# and in the program.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import listing_model  # noqa: E402  (the row formats of the standard listing)

R2D = 57.29577951308232
NAMES = listing_model.names[:]
NAMES[17] = "S.Node"  # without ephemeris files
SIGNS = listing_model.signs
ABBREVS = ["", "Con", "Opp", "Squ", "Tri", "Sex"]
ANGLES = [0, 0.0, 180.0, 90.0, 120.0, 60.0]
ORBS = [0, 7.0, 7.0, 7.0, 7.0, 6.0]
ASPECT_INFLUENCE = [0, 1.0, 0.8, 0.8, 0.6, 0.6]
INFLUENCE = [0, 30, 25] + [10] * 8 + [5] * 10
MAX_ORB = {16: 2.0, 17: 2.0, 20: 2.0}
ORB_ADD = {1: 1.0, 2: 1.0}
# Shown in a comparison: "_R" restricts 11 to 15 and 17 to 20; the cusps,
# Uranians and stars are left out by default; the Earth is the centre.
SHOWN = [o for o in range(88) if 1 <= o <= 10 or o == 16]


def norm(x):
    if x >= 360.0:
        x -= 360.0
    elif x < 0.0:
        x += 360.0
    return x


def arc_distance(a, b):
    d = abs(a - b)
    return d if d < 180.0 else 360.0 - d


def arc_difference(a, b):
    d = b - a
    if abs(d) < 180.0:
        return d
    return math.copysign(1.0, d) * (abs(d) - 360.0)


def arc_midpoint(a, b):
    m = (a + b) / 2.0
    return m if arc_distance(a, m) < 90.0 else norm(m + 180.0)


# ---------------------------------------------------------------- the charts
# object: (longitude, latitude, degrees per day); 24 to 29 are the cusps 4
# to 9, the others of 21 to 32 follow from them.
FIRST = {
    1: (130.25, 0.0, 0.957), 2: (5.5, -4.25, 13.2), 3: (118.75, 1.5, 1.2),
    4: (150.0, -2.0, 1.1), 5: (200.25, 0.75, 0.6), 6: (241.5, 1.0, -0.1),
    7: (335.75, -1.25, -0.05), 8: (297.0, -0.5, 0.04), 9: (292.25, 0.25, -0.02),
    10: (237.5, 14.5, 0.01), 11: (12.0, 3.0, 0.02), 12: (44.0, 5.0, 0.3),
    13: (77.0, -9.0, 0.2), 14: (101.0, 2.0, 0.25), 15: (123.0, 1.0, 0.35),
    16: (350.0, 0.0, -0.053), 17: (170.0, 0.0, -0.053), 18: (66.0, 0.0, 1.0),
    19: (222.0, 0.0, 1.0), 20: (99.0, 0.0, 1.0),
}
SECOND = {
    1: (130.25, 0.0, 1.013), 2: (185.5, 4.75, 12.1), 3: (244.5, -1.0, -0.4),
    4: (270.0, 3.25, 1.2), 5: (20.25, -0.5, 0.7), 6: (2.0, -1.0, 0.2),
    7: (100.0, 0.5, 0.1), 8: (0.75, -0.75, -0.03), 9: (55.5, 1.25, 0.02),
    10: (300.25, -3.0, 0.0), 11: (200.0, 1.0, 0.05), 12: (10.0, -2.0, 0.4),
    13: (20.0, 4.0, 0.3), 14: (30.0, -3.0, 0.2), 15: (40.0, 2.0, 0.1),
    16: (352.5, 0.0, -0.053), 17: (172.5, 0.0, -0.053), 18: (11.0, 0.0, 1.0),
    19: (33.0, 0.0, 1.0), 20: (44.0, 0.0, 1.0),
}
FIRST_CUSPS = [100.0, 130.0, 160.0, 190.0, 220.0, 250.0, 280.0, 310.0, 340.0, 10.0, 40.0, 70.0]
SECOND_CUSPS = [280.0, 310.0, 340.0, 15.0, 39.0, 70.0, 100.0, 130.0, 160.0, 195.0, 219.0, 250.0]
FIRST_TEXTS = ("Alice", "Lyon")
SECOND_TEXTS = ("Bob", "")


def position_line(o, longitude, latitude, velocity):
    code = "%-3.3s" % listing_model.names[o]  # the names when the file is read
    sign = int(longitude) // 30
    minutes = (longitude - math.floor(longitude)) * 60.0
    lat_minutes = (abs(latitude) - math.floor(abs(latitude))) * 60.0
    lat_degrees = "%4d" % int(latitude)
    if latitude < 0 and int(latitude) == 0:
        lat_degrees = "  -0"
    return "-YF %s:%3d %s%13.9f,%s%13.9f,%14.9f%14.9f\n" % (
        code, int(longitude) % 30, SIGNS[sign + 1][:3], minutes, lat_degrees, lat_minutes, velocity, 1.0)


def position_file(chart, cusps, texts):
    out = "@0203  ; Zodivane chart positions.\n"
    out += '-zi "%s" "%s"\n' % texts
    for o in range(1, 21):
        out += position_line(o, *chart[o])
    for o in range(21, 33):
        out += position_line(o, cusps[o - 21], 0.0, 360.0)
    return out


def read_back(chart, cusps):
    """The position sets the program holds after reading a position file."""
    lon = [0.0] * 88
    lat = [0.0] * 88
    vel = [0.0] * 88
    for o, (l, b, v) in chart.items():
        lon[o] = l
        lat[o] = norm((b + 90.0) * 2.0) / 2.0 - 90.0
        vel[o] = v / R2D
    cusp = [0.0] + cusps[:]
    for o in range(21, 33):
        lon[o] = cusps[o - 21]
        vel[o] = 360.0 / R2D
    return lon, lat, vel, cusp


def house_of(cusp, longitude):
    x = norm(longitude + 1.0 / 7200.0)
    for i in range(1, 12):
        a, b = cusp[i], cusp[i + 1]
        if a <= b:
            if a <= x < b:
                return i
        elif x >= a or x < b:
            return i
    return 12


# ------------------------------------------------------- comparison displays
def pair_orb(a, b, k):
    orb = ORBS[k]
    for o in (a, b):
        m = MAX_ORB.get(o, 360.0)
        if not m > orb:
            orb = m
    return orb + ORB_ADD.get(a, 0.0) + ORB_ADD.get(b, 0.0)


def find_aspect(a_lon, b_lon, a_vel, b_vel, i, j, applying):
    """Cell [i][j]: object i of chart B (the second), j of chart A."""
    kind, value = 0, 0
    d = arc_distance(b_lon[i], a_lon[j])
    for k in range(5, 0, -1):
        e = d - ANGLES[k]
        if not abs(e) < pair_orb(i, j, k):
            continue
        kind = k
        if applying:
            s = -1.0 if a_vel[j] - b_vel[i] < 0.0 else 1.0
            if arc_difference(b_lon[i], a_lon[j]) < 0.0:
                s = -s
            e = -s * abs(e) if e < 0.0 else s * abs(e)
        value = int(60.0 * e)
    return kind, value


def sign_cell(m):
    m = norm(m)
    sign = int(m) // 30 + 1
    return sign, int(60.0 * (m - 30.0 * (sign - 1)))


def power_of(i, j, k, value):
    orb = abs(value) / 60.0
    return int(1000.0 * (INFLUENCE[i] + INFLUENCE[j]) / 2.0 * ASPECT_INFLUENCE[k] * (1.0 - orb / pair_orb(i, j, k)))


def brackets(velocity, sign):
    o, c = ("(", ")") if velocity > 0 else (("<", ">") if velocity == 0 else ("[", "]"))
    return o + SIGNS[sign][:3] + c


def sign_of(longitude):
    return int(longitude) // 30 + 1


def line_start(o1, s1, v1, word, o2, s2, v2, with_word):
    text = "%7.7s " % NAMES[o1][:7] + brackets(v1, s1) + " " + word + " "
    if with_word:
        text += "with "
    text += brackets(v2, s2) + " " + NAMES[o2][:10]
    return text + " " * max(0, 10 - len(NAMES[o2]))


def orb_text(value, applying):
    if applying:
        mark = "a" if value < 0 else "s"
    else:
        mark = "-" if value < 0 else "+"
    return "%s%d,%02d'" % (mark, abs(value) // 60, abs(value) % 60)


def comparison_aspects(first, second, applying=False, summary=False):
    (a_lon, _, a_vel, _), (b_lon, _, b_vel, _) = first, second
    found = []
    for i in SHOWN:
        for j in SHOWN:
            k, value = find_aspect(a_lon, b_lon, a_vel, b_vel, i, j, applying)
            if k:
                found.append((power_of(i, j, k, value), i, j, k, value))
    # Falling power; equal powers in loop order (i, then j).
    found.sort(key=lambda f: (-f[0], f[1], f[2]))
    out = ""
    aspect_counts = [0] * 6
    object_counts = [0] * 88
    power_sum = 0.0
    for n, (power, i, j, k, value) in enumerate(found, 1):
        power_sum += power / 1000.0
        aspect_counts[k] += 1
        object_counts[i] += 1
        object_counts[j] += 1
        out += "%3d: " % n
        out += line_start(j, sign_of(a_lon[j]), a_vel[j], ABBREVS[k], i, sign_of(b_lon[i]), b_vel[i], True)
        out += "- orb: " + orb_text(value, applying) + " - power:%6.2f\n" % (power / 1000.0)
    if summary:
        count = len(found)
        out += "\nSum power: %.2f - Average power: %.2f\n" % (power_sum, power_sum / count)
        out += eight_a_line(["%s:%3d" % (ABBREVS[k], aspect_counts[k]) for k in range(1, 6)])
        out += eight_a_line(["%-3.3s:%3d" % (NAMES[o], object_counts[o]) for o in SHOWN])
    return out


def eight_a_line(items):
    out = ""
    for n, item in enumerate(items, 1):
        out += item
        out += "\n" if n == len(items) or n % 8 == 0 else "   "
    return out


def comparison_midpoints(first, second, summary=False):
    (a_lon, _, a_vel, _), (b_lon, _, b_vel, _) = first, second
    found = []
    for i in SHOWN:
        for j in SHOWN:
            sign, value = sign_cell(arc_midpoint(b_lon[j], a_lon[i]))
            found.append((1800 * (sign - 1) + value, i, j))
    found.sort(key=lambda f: (f[0], f[1], f[2]))
    out = ""
    sign_counts = [0] * 13
    span_sum = 0
    for n, (m, i, j) in enumerate(found, 1):
        sign_counts[m // 1800 + 1] += 1
        out += "%4d: " % n + listing_model.fpos(m / 60.0) + " "
        out += line_start(i, sign_of(a_lon[i]), a_vel[i], "with", j, sign_of(b_lon[j]), b_vel[j], False)
        span = int(arc_distance(a_lon[i], b_lon[j]) * 60.0 + 1e-9)
        span_sum += span
        out += "-%4d:%02d' degree span.\n" % (span // 60, span % 60)
    if summary:
        average = span_sum // len(found)
        out += "\nAverage span:%4d:%02d'\n" % (average // 60, average % 60)
        for sign in range(1, 13):
            if sign == 7:
                out += "\n"
            elif sign != 1:
                out += "   "
            out += "%-3.3s:%3d" % (SIGNS[sign], sign_counts[sign])
        out += "\n"
    return out


def comparison_grid(first, second, midpoints=False):
    (a_lon, _, a_vel, _), (b_lon, _, b_vel, _) = first, second
    columns = [x for x in SHOWN if x >= 1]

    def sign_label(longitude, line):
        if line == 3:
            return "%2d " % (int(longitude) % 30)
        return "%-3.3s" % SIGNS[sign_of(longitude)]

    out = " 2>" + "".join("|%-3.3s" % NAMES[x] for x in columns) + "\n"
    out += "1  " + "".join("|" + sign_label(b_lon[x], 3) for x in columns) + "\n"
    out += "V  " + "".join("|" + sign_label(b_lon[x], 4) for x in columns) + "\n"
    for y in columns:
        out += "---" + "|---" * len(columns) + "\n"
        for line in (2, 3, 4):
            out += ("%-3.3s" % NAMES[y]) if line == 2 else sign_label(a_lon[y], line)
            for x in columns:
                if midpoints:
                    kind, value = sign_cell(arc_midpoint(b_lon[x], a_lon[y]))
                    cell = ["", "", "%-3.3s" % SIGNS[kind], "%2d " % (value // 60), "%02d'" % (value % 60)][line]
                else:
                    kind, value = find_aspect(a_lon, b_lon, a_vel, b_vel, x, y, False)
                    if kind == 0:
                        cell = "   "
                    elif line == 2:
                        cell = ABBREVS[kind]
                    elif line == 3:
                        cell = "%3d" % (abs(value) // 60) if abs(value) > 5999 else \
                            "%s%2d" % ("-" if value < 0 else "+", abs(value) // 60)
                    else:
                        cell = "%02d'" % (abs(value) % 60)
                out += "|" + cell
            out += "\n"
    return out


# -------------------------------------------------------------- composite
def weighted_angle(p1, p2, r):
    d = p2 - p1
    crossed = False
    if d > 180.0:
        d -= 360.0
        crossed = True
    elif d < -180.0:
        d += 360.0
        crossed = True
    a = p1 + r * d
    return norm(a) if crossed else a


def composite(first, second, r):
    (a_lon, a_lat, a_vel, a_cusp), (b_lon, b_lat, b_vel, b_cusp) = first, second
    lon = [weighted_angle(a_lon[i], b_lon[i], r) for i in range(88)]
    lat = [a_lat[i] + r * (b_lat[i] - a_lat[i]) for i in range(88)]
    vel = [a_vel[i] + r * (b_vel[i] - a_vel[i]) for i in range(88)]
    cusp = [0.0] + [weighted_angle(a_cusp[i], b_cusp[i], r) for i in range(1, 13)]
    for i in range(1, 13):
        if arc_distance(cusp[10], norm(cusp[i] - (30.0 * i + 60.0))) > 90.0:
            cusp[i] = norm(cusp[i] + 180.0)
    house = [house_of(cusp, lon[i]) for i in range(88)]
    return lon, lat, vel, house, cusp


def composite_listing(first, second, r):
    lon, lat, vel, house, cusp = composite(first, second, r)
    listing_model.fixture = lambda: (lon, lat, vel, house, cusp)
    restricted = [o not in SHOWN for o in range(88)]
    # The first chart, from a position file, has no time or space; that
    # comes before the composite in the header.
    return "Zodivane 5.40 chart (No time or space)\n" + listing_model.listing(restricted, 0)


def synastry_listing(first, second):
    """The second chart's bodies in the first chart's houses."""
    (_, _, _, cusp), (lon, lat, vel, _) = first, second
    house = [house_of(cusp, lon[i]) for i in range(88)]
    listing_model.fixture = lambda: (lon, lat, vel, house, cusp)
    restricted = [o not in SHOWN for o in range(88)]
    return "Zodivane 5.40 chart (No time or space)\n" + listing_model.listing(restricted, 0)


# --------------------------------------------------------- date difference
def julian_day(month, day, year, hours):
    """Meeus: the Julian calendar before 15 October 1582, years with a year 0."""
    if month <= 2:
        year -= 1
        month += 12
    b = 0
    if (year, month, day) >= (1582, 10, 15):
        a = year // 100
        b = 2 - a + a // 4
    return math.floor(365.25 * (year + 4716)) + math.floor(30.6001 * (month + 1)) + day + b - 1524.5 + hours / 24.0


def date_difference(one, two):
    """one, two: (month, day, year, local hours, zone hours west)."""
    days = abs(julian_day(two[0], two[1], two[2], two[3] + two[4]) -
               julian_day(one[0], one[1], one[2], one[3] + one[4]))
    rows = [("Years  : %.0f", days / 365.25), ("Months : %.0f", days / 30.4375), ("Weeks  : %.0f", days / 7.0),
            ("Days   : %.0f", days), ("Hours  : %.0f", days * 24.0), ("Minutes: %.0f", days * 24.0 * 60.0),
            ("Seconds: %.0f", days * 24.0 * 3600.0)]
    return "Differences between the dates in the two charts:\n" + "".join(f % v + "\n" for f, v in rows)


# The date-difference pairs of the test: the Julian 4 October 1582 and the
# Gregorian day after it; 15 March 44 BC (year -43) and 1 January AD 14.
DATE_PAIRS = {
    "date_difference_reform.txt": ((10, 4, 1582, 21.5, 0.0), (10, 15, 1582, 6.25, -1.0)),
    "date_difference_bc.txt": ((3, 15, -43, 11.0, -2.0), (1, 1, 14, 0.0, 0.0)),
}

if __name__ == "__main__":
    first = read_back(FIRST, FIRST_CUSPS)
    second = read_back(SECOND, SECOND_CUSPS)
    files = {
        "comparison_first.dat": position_file(FIRST, FIRST_CUSPS, FIRST_TEXTS),
        "comparison_second.dat": position_file(SECOND, SECOND_CUSPS, SECOND_TEXTS),
        "comparison_grid.txt": comparison_grid(first, second),
        "comparison_grid_midpoints.txt": comparison_grid(first, second, midpoints=True),
        "comparison_aspects.txt": comparison_aspects(first, second, summary=True),
        "comparison_aspects_applying.txt": comparison_aspects(first, second, applying=True),
        "comparison_midpoints.txt": comparison_midpoints(first, second, summary=True),
        "composite_listing.txt": composite_listing(first, second, 0.5),
        "composite_listing_1_3.txt": composite_listing(first, second, 0.25),
        "synastry_listing.txt": synastry_listing(first, second),
    }
    for name, (one, two) in DATE_PAIRS.items():
        files[name] = date_difference(one, two)
    for name, text in files.items():
        with open(name, "w") as f:
            f.write(text)
