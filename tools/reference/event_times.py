#!/usr/bin/env python3
"""Writes the true moments of a few events that the day search finds, for the
accuracy test of the searches: New Moons, the Sun's ingress into Aries and
Mercury's stations, each found to the second from the reference ephemeris.

The reference is Debian's swetest with the ephemeris files of swe-basic-data
(apt-get install swetest swe-basic-data), as for make_reference.py. Nothing
of it is linked into the program; the test reads only the file written here.

    tools/reference/event_times.py > tests/textcharts/data/event_reference.txt

Each line: the kind, the Universal Time of the true moment as year, month,
day, hour, minute and second (Gregorian), and the Julian day. The kinds:
"new_moon" (the Moon's apparent longitude passes the Sun's), "aries" (the
Sun's apparent longitude passes 0), "mercury_retrograde" and
"mercury_direct" (Mercury's speed in longitude passes 0).
"""

import subprocess

EPHEMERIS_DIR = "/usr/share/libswe/ephe"


def swetest(jd, bodies, fmt):
    out = subprocess.run(["swetest", "-bj%.8f" % jd, "-ut", "-p" + bodies, "-f" + fmt, "-head", "-eswe",
                          "-edir" + EPHEMERIS_DIR], capture_output=True, text=True, check=True).stdout
    return [float(line.split()[0]) for line in out.strip().splitlines()]


def wrap(d):
    while d > 180:
        d -= 360
    while d <= -180:
        d += 360
    return d


def moon_minus_sun(jd):
    sun, moon = swetest(jd, "01", "l")
    return wrap(moon - sun)


def sun_longitude(jd):
    return wrap(swetest(jd, "0", "l")[0])


def mercury_speed(jd):
    return swetest(jd, "2", "s")[0]


def root(f, a, b):
    """The moment in a..b (Julian days) where f passes 0, to about 0.01 s."""
    fa = f(a)
    for _ in range(40):
        m = (a + b) / 2
        fm = f(m)
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
    return (a + b) / 2


def crossings(f, start, end, step):
    """Every moment from start to end where f passes 0 upwards or downwards."""
    found = []
    t, v = start, f(start)
    while t < end:
        u = t + step
        w = f(u)
        # A jump by a whole turn of a wrapped angle is no crossing.
        if (v < 0) != (w < 0) and abs(v - w) < 90:
            found.append((root(f, t, u), w > v))
        t, v = u, w
    return found


def calendar(jd):
    z = int(jd + 0.5)
    f = jd + 0.5 - z
    a = z
    if z >= 2299161:
        alpha = int((z - 1867216.25) / 36524.25)
        a = z + 1 + alpha - alpha // 4
    b = a + 1524
    c = int((b - 122.1) / 365.25)
    d = int(365.25 * c)
    e = int((b - d) / 30.6001)
    day = b - d - int(30.6001 * e)
    month = e - 1 if e < 14 else e - 13
    year = c - 4716 if month > 2 else c - 4715
    seconds = round(f * 86400)
    return year, month, day, seconds // 3600, seconds // 60 % 60, seconds % 60


def main():
    events = []
    # New Moons through 2000, the ingress into Aries 1990 to 2010, and
    # Mercury's stations through 2000.
    events += [("new_moon", t) for t, up in crossings(moon_minus_sun, 2451544.5, 2451910.5, 1.0) if up]
    for year in range(1990, 2011):
        jd = 2447892.5 + (year - 1990) * 365.2422 + 78.0
        events += [("aries", t) for t, up in crossings(sun_longitude, jd - 3, jd + 3, 1.0) if up]
    for t, up in crossings(mercury_speed, 2451544.5, 2451910.5, 1.0):
        events.append(("mercury_direct" if up else "mercury_retrograde", t))
    print("# True moments (Universal Time) by tools/reference/event_times.py from the reference ephemeris.")
    for kind, t in sorted(events, key=lambda e: e[1]):
        print("%s %d %d %d %d %d %d %.6f" % ((kind,) + calendar(t) + (t,)))


if __name__ == "__main__":
    main()
