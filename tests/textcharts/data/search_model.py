#!/usr/bin/env python3
"""Works out the expected texts of searches_program_test.cpp from the rules of
the day search, the transit search, the aspect and transit lists ordered by
strength, the ephemeris table and the calendars,
independently of the program: the positions of every step come from the
second, independent implementation of the cast (tools/reference/
independent_cast.py); the stepping, event finding, ordering and every line's
layout are written here from the rules.

    python3 tests/textcharts/data/search_model.py tests/textcharts/data

writes one file search_<name>.txt for each case of CASES.

The rules as this program keeps them: a step holds its first moment but not
its last, so an aspect exact at a step boundary is found once; each event
shows the motion of the step it was found in; a year search steps through
the days of each month of the searched year; an event is printed on the day
and minute its moment falls in; points opposite by construction (the node
and the south node, opposite cusps) form no aspect; events less than a
millionth of a minute apart keep the order they were found in; the
ephemeris heading has a blank after its date title; a sign change is timed
at the cusp the object crossed in the way it moved in the step.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "reference"))
import independent_cast as ic  # noqa: E402

NAMES = ["Earth", "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto",
         "Chiron", "Ceres", "Pallas", "Juno", "Vesta", "Node", "S.Node", "Fortune", "Vertex", "East Point",
         "Ascendant", "2nd Cusp", "3rd Cusp", "Nadir", "5th Cusp", "6th Cusp", "Descendant", "8th Cusp",
         "9th Cusp", "Midheaven", "11th Cusp", "12th Cusp"]
SIGNS = ["", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius",
         "Capricorn", "Aquarius", "Pisces"]
SIGN_LETTERS = ["", "Ar", "Ta", "Ge", "Cn", "Le", "Vi", "Li", "Sc", "Sg", "Cp", "Aq", "Pi"]
MONTHS = ["", "January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]
WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
ABBREVS = ["", "Con", "Opp", "Squ", "Tri", "Sex", "Inc", "SSx", "SSq", "Ses", "Qui", "BQn"]
ANGLES = [0, 0, 180, 90, 120, 60, 150, 30, 45, 135, 72, 144]
ASPECTS = 5

# ---- calendar


def days_in_month(m, y):
    if m == 2:
        return 29 if y % 4 == 0 and (y % 100 != 0 or y % 400 == 0 or y <= 1582) else 28
    return 30 if m in (4, 6, 9, 11) else 31


def days_in_month_reform(m, y):
    return 21 if (m, y) == (10, 1582) else days_in_month(m, y)


def next_day(m, d, y):
    d += 1
    if (m, y) == (10, 1582) and 4 < d <= 14:
        d += 10
    return d


def date_after(m, d, y, days):
    """The date `days` whole days after m/d/y."""
    for _ in range(days):
        d = next_day(m, d, y)
        if d > days_in_month(m, y):
            d, m = 1, m + 1
            if m > 12:
                m, y = 1, y + 1
    return m, d, y


def weekday(m, d, y):
    return (ic.daynum(m, d, y) + 1) % 7


def moment(m, d, y, minutes):
    whole = int(minutes) if minutes > 0 else 0
    days = whole // 1440
    if days:
        m, d, y = date_after(m, d, y, days)
    return m, d, y, whole - 1440 * days

# ---- formats


def fdate(m, d, y):
    return "%2d/%2d/%4d" % (m, d, y)


def fclock(h, mi):
    while mi > 59:
        mi -= 60
        h += 1
    h %= 24
    ampm = "a" if h < 12 else "p"
    h12 = h
    while h12 > 12:
        h12 -= 12
    while h12 <= 0:
        h12 += 12
    return "%2d:%02d%cm" % (h12, mi, ampm)


def marks(motion):
    return ("(", ")") if motion > 0 else (("<", ">") if motion == 0 else ("[", "]"))


def aspect_line(o1, s1, m1, asp, o2, s2, m2, mode):
    r = "trans " if mode in "tT" else ("progr " if mode in "euU" else "")
    r += "%7.7s" % NAMES[o1]
    a, b = marks(m1)
    r += " %s%s%s" % (a, SIGNS[s1][:3], b)
    r += " "
    if asp == -1:
        r += "-->"
    elif asp == -2:
        r += "S/%s" % ("R" if o2 else "D")
    else:
        r += ABBREVS[asp]
    if asp != -2:
        r += " "
    if asp == -1:
        r += SIGNS[o2]
    elif asp >= 0:
        if mode in "tuTU":
            r += "natal "
        a, b = marks(m2)
        r += "%s%s%s " % (a, SIGNS[s2][:3], b) + NAMES[o2][:10]
    return r


def tag(o1, asp, o2):
    if asp == -1 and o1 == 1:
        return {1: " (Vernal Equinox)", 4: " (Summer Solstice)", 7: " (Autumnal Equinox)",
                10: " (Winter Solstice)"}.get(o2, "")
    if 1 <= asp <= 3 and o1 == 1 and o2 == 2:
        return [None, " (New Moon)", " (Full Moon)", " (Half Moon)"][asp]
    return ""

# ---- casting


class Chart:
    def __init__(self, month, day, year, time, dst, zone, lon, lat):
        self.month, self.day, self.year = month, day, year
        self.time, self.dst, self.zone, self.lon, self.lat = time, dst, zone, lon, lat


# The default daylight offset, zone and place, which the transit switches
# give the searched sky.
SEARCH = Chart(0, 0, 0, 0, 0.0, 8.0, 122.20, 47.36)
CUSPS_AND_URANIANS = sum(1 << i for i in range(21, 40))
TRANSIT_RESTRICTED = (1 << 2) | sum(1 << i for i in range(17, 40))


def cast(chart, month, day, year, time, mask=CUSPS_AND_URANIANS, progress=0, solar_arc=0, pjd=0.0):
    cfg = [month, day, year, time, chart.dst, chart.zone, chart.lon, chart.lat, 0, 0, 0.0, 0, 0, 0, 0, 0, 0,
           progress, solar_arc, pjd, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, mask]
    r = ic.cast(cfg)
    return r["L"], r["V"]


def chart_jd(m, d, y, time, dst, zone):
    return ic.daynum(m, d, y) + (ic.hm2d(time) - ic.hm2d(dst) + ic.hm2d(zone)) / 24


def sgn(x):
    return -1 if x < 0 else (1 if x > 0 else 0)


def half(d):
    return d - 360 * sgn(d) if abs(d) > 180 else d


def sign_index(x):
    return int(x) // 30


def crosses(d1, d2):
    if sgn(d1) == sgn(d2):
        return False
    return d1 == 0 or d2 != 0


def allowed(i, k, j):
    # With the default settings (every orb positive, minor cusp aspects not
    # ignored) every aspect is looked for.
    return True


def opposite_by_construction(a, b):
    a, b = min(a, b), max(a, b)
    return (a, b) == (16, 17) or (21 <= a < 27 and b == a + 6)


def order(events):
    return sorted(events, key=lambda e: round(e[3] * 1e6))

# ---- the day search


def day_events(prev, cur, objects, step, offset):
    PL, PV = prev
    CL, CV = cur
    ev = []
    for n, i in enumerate(objects):
        p, c = PL[i], CL[i]
        sp, sc = sign_index(p), sign_index(c)
        motion = sgn(PV[i]) + sgn(CV[i])
        if sp != sc:
            boundary = 30 * (sc if ic.adiff(p, c) >= 0 else sp)
            t = ic.adist(p, boundary) / ic.adist(p, c) * step + offset
            ev.append((i, -1, sc + 1, t, sp + 1, sp + 1, motion, 0))
        if (PV[i] < 0) != (CV[i] < 0):
            t = abs(PV[i]) / (abs(PV[i]) + abs(CV[i])) * step + offset
            ev.append((i, -2, 1 if CV[i] < 0 else 0, t, sp + 1, sp + 1, motion, 0))
        for j in objects[n + 1:]:
            if opposite_by_construction(i, j):
                continue
            for k in range(1, ASPECTS + 1):
                if not allowed(i, k, j):
                    continue
                a1, a2, b1, b2 = p, c, PL[j], CL[j]
                if ic.adist(b1, b2) > ic.adist(a1, a2):
                    a1, a2, b1, b2 = b1, b2, a1, a2
                ang = ANGLES[k]
                if ic.adist(b2, ic.nd(a2 + ang)) > ic.adist(b1, ic.nd(a1 - ang)):
                    b1, b2 = ic.nd(b1 + ang), ic.nd(b2 + ang)
                else:
                    b1, b2 = ic.nd(b1 - ang), ic.nd(b2 - ang)
                d1, d2 = half(b1 - a1), half(b2 - a2)
                if not (ic.adist(midpoint(a1, a2), midpoint(b1, b2)) < 90):
                    continue
                if not crosses(d1, d2):
                    continue
                e1, e2 = half(a2 - a1), half(b2 - b1)
                if e2 == e1:
                    continue
                f = half(a1 - b1) / (e2 - e1)
                ev.append((i, k, j, f * step + offset, sign_at(p, c, f), sign_at(PL[j], CL[j], f), motion,
                           sgn(PV[j]) + sgn(CV[j])))
    return ev


def midpoint(a, b):
    m = (a + b) / 2
    return m if ic.adist(a, m) < 90 else ic.nd(m + 180)


def sign_at(a, b, f):
    s = sgn(b - a)
    if abs(b - a) > 180:
        s = -s
    return sign_index(ic.nd(a + s * abs(f) * ic.adist(a, b))) + 1


def day_search(main, span=None, steps=12, progressed=None, solar_arc=0):
    """span: None one day, "m" the month, ("y", years); progressed: (month or 0, year, years)."""
    out = []
    objects = [i for i in range(1, 18)] + ([] if progressed is None else [18, 19, 20])
    if progressed:
        pm, py, pyears = progressed
        year_mode = pm == 0
        years = range(py, py + (pyears if year_mode else 1))
        divisions = 1
    else:
        year_mode = isinstance(span, tuple)
        years = range(main.year, main.year + (span[1] if year_mode else 1))
        divisions = 1 if year_mode else steps
    step = 24 / divisions * 60
    total = 0
    for y in years:
        months = range(1, 13) if year_mode else [progressed[0] if progressed else main.month]
        for m in months:
            days = [main.day]
            if span or progressed:
                days, d = [], 1
                while d <= days_in_month(m, y):
                    days.append(d)
                    d = next_day(m, d, y)
            for d in days:
                def at(n):
                    if progressed:
                        pjd = chart_jd(m, d + n, y, 0, main.dst, main.zone)
                        return cast(main, main.month, main.day, main.year, main.time, progress=1,
                                    solar_arc=solar_arc, pjd=pjd)
                    return cast(main, m, d, y, ic.d2hm(n * 24 / divisions))
                cur = at(0)
                events = []
                for n in range(1, divisions + 1):
                    prev, cur = cur, at(n)
                    events += day_events(prev, cur, objects, step, (n - 1) * step)
                for e in order(events):
                    mm, dd, yy, minutes = moment(m, d, y, e[3])
                    w = WEEKDAYS[weekday(mm, dd, yy)]
                    line = "(%s) %s %s " % (w[:3], fdate(mm, dd, yy), fclock(minutes // 60, minutes % 60))
                    line += aspect_line(e[0], e[4], e[6], e[1], e[2], e[5], e[7], "e" if progressed else "d")
                    out.append(line + tag(e[0], e[1], e[2]) + "\n")
                total += len(events)
    if total == 0:
        out.append("No transit events found.\n")
    return "".join(out)

# ---- the transit search


def transits(main, month, year, count=None, progressed=False, returns=False, steps=12):
    NL, NV = cast(main, main.month, main.day, main.year, main.time)
    natal = list(range(1, 21))
    transiting = [1] + list(range(3, 17))
    aspects = 1 if returns else ASPECTS
    if count is None:
        years = [year]
    else:
        years = range(year, year + count) if count > 0 else range(year + count + 1, year + 1)
    months = [month] if month else list(range(1, 13))
    out = []
    total = 0
    for y in years:
        for m in months:
            minutes = days_in_month_reform(m, y) * 24 * 60
            step = minutes / steps

            def at(t):
                mm, dd, yy = date_after(m, 1, y, int(t) - 1)
                if progressed:
                    pjd = chart_jd(mm, dd, yy, 0, SEARCH.dst, SEARCH.zone)
                    return cast(main, main.month, main.day, main.year, main.time, TRANSIT_RESTRICTED, 1, 0, pjd)
                return cast(SEARCH, mm, dd, yy, ic.d2hm((t - math.floor(t)) * 24),
                            TRANSIT_RESTRICTED)
            cur = at(1.0)
            for n in range(1, steps + 1):
                prev, cur = cur, at(minutes / 1440 * n / steps + 1)
                found = []
                for i in natal:
                    q = NL[i]
                    for j in ([i] if returns else transiting):
                        if returns and i > 40:
                            continue
                        # Without the steps of a transiting cusp, the points
                        # that turn once a day have no returns searched.
                        if returns and not progressed and 18 <= i <= 32:
                            continue
                        for k in range(1, aspects + 1):
                            if not allowed(i, k, j):
                                continue
                            ang = ANGLES[k]
                            a, b = prev[0][j], cur[0][j]
                            add = ic.adist(b, ic.nd(q + ang)) > ic.adist(a, ic.nd(q - ang))
                            a, b = (ic.nd(a + ang), ic.nd(b + ang)) if add else (ic.nd(a - ang), ic.nd(b - ang))
                            d1, d2 = half(a - q), half(b - q)
                            if not (ic.adist(q, midpoint(a, b)) < 90) or not crosses(d1, d2):
                                continue
                            t = abs(d1) / (abs(d1) + abs(d2)) * step + (n - 1) * step
                            point = ic.nd(q - ang) if add else ic.nd(q + ang)
                            found.append((j, k, i, t, sign_index(point) + 1, sgn(prev[1][j]) + sgn(cur[1][j])))
                for e in order(found):
                    j, k, i, t, sign, motion = e
                    mm, dd, yy, within = moment(m, 1, y, t)
                    line = "%s %s " % (fdate(mm, dd, yy), fclock(within // 60, within % 60))
                    line += aspect_line(j, sign, motion, k, i, sign_index(NL[i]) + 1, sgn(NV[i]),
                                        "u" if progressed else "t")
                    if k == 1 and i == j:
                        line += " (%s Return)" % ({1: "Solar", 2: "Lunar"}.get(j, NAMES[j]))
                    out.append(line + "\n")
                total += len(found)
    if total == 0:
        out.append("No transits found.\n")
    return "".join(out)

# ---- the aspects ordered by strength ("-D" and "-T")

ORBS = [0, 7, 7, 7, 7, 6]
ASPECT_WEIGHTS = [0, 1.0, 0.8, 0.8, 0.6, 0.6]
TRANSIT_WEIGHTS = [0, 10, 4, 8, 9, 20, 30, 35, 40, 45, 50, 30, 15, 15, 15, 15, 30] + [1] * 16
OBJECT_WEIGHTS = [0, 30, 25] + [10] * 8 + [5] * 10


def pair_orb(a, b, k):
    orb = ORBS[k]
    for o in (a, b):
        m = 2 if o in (16, 17, 20) else 360
        if not (m > orb):
            orb = m
    return orb + (1 if a in (1, 2) else 0) + (1 if b in (1, 2) else 0)


def applying_cell(row_l, row_v, col_l, col_v, i, j):
    """The aspect of row object i (longitudes row_l) to column object j, with
    the orb negative while the two draw together; None for none."""
    d = ic.adist(row_l[i], col_l[j])
    found = None
    for k in range(ASPECTS, 0, -1):
        e = d - ANGLES[k]
        if abs(e) < pair_orb(i, j, k):
            s = -1 if col_v[j] - row_v[i] < 0 else 1
            if ic.adiff(row_l[i], col_l[j]) < 0:
                s = -s
            found = (k, int(60 * s * e))
    return found


def orb_text(value):
    a = abs(value)
    return "- %s%2d:%02d'" % ("app" if value < 0 else "sep", a // 60, a % 60)


def pad(o2):
    return " " * max(0, 10 - len(NAMES[o2]))


def day_influences(main):
    L, V = cast(main, main.month, main.day, main.year, main.time)
    shown = list(range(1, 21))
    entries = []
    for i in shown:
        for j in shown:
            if j >= i:
                continue
            cell = applying_cell(L, V, L, V, j, i)
            if cell is None:
                continue
            k, value = cell
            power = TRANSIT_WEIGHTS[i] / 4 * TRANSIT_WEIGHTS[j] / 4 * ASPECT_WEIGHTS[k] * \
                (1 - abs(value) / 60 / pair_orb(j, i, k))
            entries.append((power, i, j, k, value))
    entries.sort(key=lambda e: -e[0])
    out = []
    for n, (power, i, j, k, value) in enumerate(entries, 1):
        line = "%3d: " % n + aspect_line(j, sign_index(L[j]) + 1, sgn(V[j]), k, i, sign_index(L[i]) + 1, sgn(V[i]),
                                          "D") + pad(i)
        line += orb_text(value) + " - power:%6.2f" % power + tag(j, k, i)
        out.append(line + "\n")
    return "".join(out) or "Empty transit aspect list.\n"


def transit_influences(main, month, day, year, returns=False):
    NL, NV = cast(main, main.month, main.day, main.year, main.time)
    TL, TV = cast(main, month, day, year, main.time, TRANSIT_RESTRICTED)
    still = [0.0] * 88
    entries = []
    for i in [1] + list(range(3, 17)):
        for j in range(1, 21):
            if returns and j != i:
                continue
            cell = applying_cell(TL, TV, NL, still, i, j)
            if cell is None:
                continue
            k, value = cell
            power = TRANSIT_WEIGHTS[i] * ASPECT_WEIGHTS[k] * (1 - abs(value) / 60 / pair_orb(i, j, k)) * \
                OBJECT_WEIGHTS[j] / 4
            entries.append((power, i, j, k, value))
    entries.sort(key=lambda e: -e[0])
    out = []
    for n, (power, i, j, k, value) in enumerate(entries, 1):
        line = "%3d: " % n + aspect_line(i, sign_index(TL[i]) + 1, sgn(TV[i]), k, j, sign_index(NL[j]) + 1,
                                          sgn(NV[j]), "T") + pad(j)
        line += orb_text(value) + " - power:%6.2f" % power + (" R" if k == 1 and i == j else "")
        out.append(line + "\n")
    return "".join(out) or "Empty transit list.\n"


# ---- the ephemeris table


def fpos_seconds(x):
    d = ic.nd(x + 1 / 7200)
    w = int(d)
    s = w // 30
    fr = d - math.floor(d)
    m = fr * 60
    return "%2d%s%02d'%02d\"" % (w - 30 * s, SIGNS[s + 1][:3], int(m), int((m - math.floor(m)) * 60))


def fsigned(x, seconds):
    v = abs(x) + (1 / 7200 if seconds else 1 / 120)
    dg = int(v)
    fr = v - dg
    r = "%s%2d:%02d'" % ("-" if x < 0 else "+", dg, int(fr * 60))
    if seconds:
        m = fr * 60
        r += "%02d\"" % int((m - math.floor(m)) * 60)
    return r


def ephemeris(main, years=0, seconds=False, parallels=False):
    objects = list(range(1, 18))
    months = [(m, y) for y in range(main.year, main.year + years) for m in range(1, 13)] if years else \
        [(main.month, main.year)]
    out = []
    for n, (m, y) in enumerate(months):
        if n:
            out.append("\n")
        trailing = (3 if seconds else 2) if parallels else (4 if seconds else 1)
        head = "Mo/Dy/Yr "
        for o in objects:
            head += ("    " if seconds else "  ") + (NAMES[o] + "   ")[:4] + " " * trailing
        out.append(head + "\n")
        d = 1
        while d <= days_in_month(m, y):
            cfg = [m, d, y, main.time, main.dst, main.zone, main.lon, main.lat, 0, 0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0,
                   0.0, 365.25, 1, 0, 0, 0, 0, 0, 0, 0, CUSPS_AND_URANIANS]
            r = ic.cast(cfg)
            row = "%2d/%2d/%2d " % (m, d, abs(y) % 100)
            for o in objects:
                x = r["L"][o]
                if parallels:
                    row += fsigned(r["B"][o], seconds)
                elif seconds:
                    row += fpos_seconds(x)
                else:
                    w = int(x)
                    s = w // 30 + 1
                    row += "%2d%s%02d" % (w - 30 * (s - 1), SIGN_LETTERS[s], int((x - math.floor(x)) * 60))
                row += "." if r["V"][o] < 0 else " "
            out.append(row + "\n")
            d = next_day(m, d, y)
    return "".join(out)

# ---- the calendars


def month_title(m, y):
    p = (16 - len(MONTHS[m])) // 2
    return p, " " * p + "%s%5d" % (MONTHS[m], y)


def calendar_month(main):
    m, y = main.month, main.year
    out = month_title(m, y)[1] + "\n"
    out += " ".join(w[:2] for w in WEEKDAYS) + "\n"
    w = weekday(m, 1, y)
    out += "-- " * w
    d = 1
    while d <= days_in_month(m, y):
        out += "%2d" % d + ("\n" if w == 6 else " ")
        w = 0 if w == 6 else w + 1
        d = next_day(m, d, y)
    if w > 0:
        out += " ".join(["--"] * (7 - w)) + "\n"
    return out


def calendar_year(main):
    y = main.year
    out = ""
    w = weekday(1, 1, y)
    for band in range(4):
        ms = [3 * band + k + 1 for k in range(3)]
        line = ""
        for k, m in enumerate(ms):
            p, title = month_title(m, y)
            line += title + (" " * (18 - p - len(MONTHS[m])) if k < 2 else "")
        out += line + "\n"
        out += "   ".join(" ".join(x[:2] for x in WEEKDAYS) for _ in ms) + "\n"
        start, count, day = [], [], []
        for m in ms:
            start.append(w % 7)
            count.append(days_in_month(m, y))
            day.append(0)
            w += days_in_month_reform(m, y)
        for row in range(6):
            cells = []
            for k, m in enumerate(ms):
                c = []
                col = 0
                if row == 0:
                    c += ["--"] * start[k]
                    col = start[k]
                while col <= 6 and day[k] < count[k]:
                    day[k] = next_day(m, day[k], y)
                    c.append("%2d" % day[k])
                    col += 1
                c += ["--"] * (7 - col)
                cells.append(" ".join(c))
            out += "   ".join(cells) + "\n"
        if band < 3:
            out += "\n"
    return out


SAMPLE = Chart(8, 1, 1995, 18.30, 0, 5, 122.20, 47.36)
REFORM = Chart(10, 10, 1582, 12.00, 0, -1, -12.29, 41.54)     # Rome, 4 or 15 October 1582
CAESAR = Chart(3, 15, -44, 11.00, 0, -0.30, -12.29, 41.54)     # Rome, the Ides of March 44 BC
SUMMER = Chart(7, 4, 1976, 12.00, 1, 5, 74.00, 40.43)          # New York, daylight saving time

# name, words after the chart, text
CASES = [
    ("day", lambda: day_search(SAMPLE)),
    ("day_month", lambda: day_search(SAMPLE, "m")),
    ("day_bc", lambda: day_search(CAESAR, "m")),
    ("day_summer", lambda: day_search(SUMMER, steps=48)),
    ("day_reform_year", lambda: day_search(REFORM, ("y", 1))),
    ("day_progressed", lambda: day_search(SAMPLE, progressed=(0, 2020, 2))),
    ("day_solar_arc", lambda: day_search(SAMPLE, progressed=(0, 2020, 1), solar_arc=1)),
    ("transit_month", lambda: transits(SAMPLE, 8, 1995)),
    ("transit_reform", lambda: transits(SAMPLE, 10, 1582)),
    ("transit_years_back", lambda: transits(SAMPLE, 0, 1996, count=-2)),
    ("transit_returns", lambda: transits(SAMPLE, 7, 1996, returns=True)),
    ("transit_progressed", lambda: transits(SAMPLE, 0, 2020, count=3, progressed=True)),
    ("day_influences", lambda: day_influences(SAMPLE)),
    ("transit_influences", lambda: transit_influences(SAMPLE, 8, 15, 1995)),
    ("transit_influences_returns", lambda: transit_influences(SUMMER, 7, 4, 2001, returns=True)),
    ("ephemeris", lambda: ephemeris(SAMPLE)),
    ("ephemeris_reform", lambda: ephemeris(REFORM)),
    ("ephemeris_bc_seconds", lambda: ephemeris(CAESAR, seconds=True)),
    ("ephemeris_parallels", lambda: ephemeris(SUMMER, parallels=True)),
    ("ephemeris_two_years", lambda: ephemeris(SAMPLE, years=2)),
    ("calendar", lambda: calendar_month(SAMPLE)),
    ("calendar_reform", lambda: calendar_month(REFORM)),
    ("calendar_year_reform", lambda: calendar_year(REFORM)),
    ("calendar_year_leap", lambda: calendar_year(Chart(2, 29, 2000, 0, 0, 0, 0, 0))),
]

if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else HERE
    for name, make in CASES:
        with open(os.path.join(target, "search_%s.txt" % name), "w") as f:
            f.write(make())
