#!/usr/bin/env python3
"""Writes the reference sky that the horizon, rising and sector tests compare with.

The reference is Debian's swetest with the ephemeris files of swe-basic-data
(apt-get install swetest swe-basic-data), as for make_reference.py. It is used
only to make this fixture: the tests read only the file written here.

    tools/reference/make_sky_reference.py > tests/calc/data/reference_sky.txt

swetest gives, every two minutes over three days around each chart, the
apparent geocentric right ascension and declination of the Sun to Pluto, and
the local apparent sidereal time of the chart's place at the chart's moment.
From these this script works out, by the standard formulas of spherical
astronomy, what the program computes, measured the same way: from the centre
of the Earth, for the centre of the body, without refraction.

- The azimuth and altitude of each body at the chart's moment.
- Every rising, setting and meridian transit on the chart's day (Universal
  Time), found where the altitude or the hour angle changes sign between two
  samples and placed there by linear interpolation (the two-minute steps keep
  its error within a second of time).
- Each body's place in its daily circle at the chart's moment, measured in
  time from its last horizon crossing to its next one (the Gauquelin sector
  position), when both lie within 18 hours of the moment.
"""

import datetime
import math
import subprocess
import sys

EPHEMERIS_DIR = "/usr/share/libswe/ephe"
SIDEREAL_DEGREES_PER_DAY = 360.98564736629
STEP_MINUTES = 2

# The reference body letter and the object number of the program.
BODIES = [("0", 1), ("1", 2), ("2", 3), ("3", 4), ("4", 5),
          ("5", 6), ("6", 7), ("7", 8), ("8", 9), ("9", 10)]

# Name, moment (UT), place: longitude degrees and minutes west positive,
# latitude degrees and minutes north positive, as the chart records keep
# them. Low, middle and polar latitudes, both hemispheres, east and west,
# the equator and the date line.
CHARTS = [
    ("Seattle", (1995, 8, 1, 23, 30), (122, 20, 47, 36)),
    ("Sydney", (2003, 12, 15, 3, 10), (-151, -12, -33, -52)),
    ("Nairobi", (2010, 3, 21, 9, 0), (-36, -49, -1, -17)),
    ("Tromso_summer", (2000, 6, 20, 12, 0), (-18, -57, 69, 39)),
    ("Tromso_winter", (2001, 12, 21, 11, 0), (-18, -57, 69, 39)),
    ("Equator", (2015, 9, 23, 17, 45), (78, 30, 0, 0)),
    ("Dateline", (2020, 1, 10, 22, 15), (180, 0, -16, -47)),
    ("Reykjavik", (2018, 3, 1, 14, 20), (21, 56, 64, 9)),
    ("McMurdo", (2012, 1, 5, 6, 0), (-166, -40, -77, -51)),
    ("Buenos_Aires", (1987, 7, 4, 15, 0), (58, 23, -34, -36)),
]


def swetest(args):
    command = ["swetest", "-edir" + EPHEMERIS_DIR, "-head"] + args
    result = subprocess.run(command, capture_output=True, text=True, check=True)
    lines = [line for line in result.stdout.splitlines() if line.strip()]
    if any("warning" in line or "Moshier" in line for line in lines):
        raise SystemExit("swetest could not use its ephemeris files: %r" % lines)
    return lines


def date_args(moment):
    return ["-b%d.%d.%d" % (moment.day, moment.month, moment.year),
            "-ut%02d:%02d:%02d" % (moment.hour, moment.minute, moment.second)]


def place_degrees(place):
    lon_d, lon_m, lat_d, lat_m = place
    return -(lon_d + lon_m / 60.0), lat_d + lat_m / 60.0  # east, north


def sidereal_angle(moment, place):
    """Local apparent sidereal time at moment, degrees, from the reference."""
    east, north = place_degrees(place)
    lines = swetest(date_args(moment) + ["-p", "-fPl", "-house%.6f,%.6f,P" % (east, north)])
    for line in lines:
        if line.startswith("ARMC"):
            return float(line.split()[-1])
    raise SystemExit("no sidereal time in %r" % lines)


def equatorial_samples(letter, start, count):
    """(minutes from start, right ascension deg, declination deg) every STEP_MINUTES."""
    lines = swetest(date_args(start) + ["-p" + letter, "-n%d" % count, "-s%dm" % STEP_MINUTES,
                                        "-fad", "-g,"])
    if len(lines) != count:
        raise SystemExit("unexpected reference output: %r" % lines[:3])
    return [(k * STEP_MINUTES,) + tuple(float(f) for f in line.split(",")) for k, line in enumerate(lines)]


def horizon(hour_angle, declination, latitude):
    """Azimuth from north through east and altitude, degrees."""
    h, d, p = (math.radians(x) for x in (hour_angle, declination, latitude))
    altitude = math.asin(math.sin(p) * math.sin(d) + math.cos(p) * math.cos(d) * math.cos(h))
    azimuth = math.atan2(-math.cos(d) * math.sin(h),
                         math.sin(d) * math.cos(p) - math.cos(d) * math.cos(h) * math.sin(p))
    return math.degrees(azimuth) % 360.0, math.degrees(altitude)


def crossings(samples, value):
    """(minutes, sign after) where value(sample) changes sign, linearly interpolated."""
    found = []
    for a, b in zip(samples, samples[1:]):
        va, vb = value(a), value(b)
        if (va > 0.0) != (vb > 0.0):
            found.append((a[0] + (b[0] - a[0]) * va / (va - vb), vb > 0.0))
    return found


def main():
    out = sys.stdout
    out.write("# Reference sky for the horizon display, the rising and setting search and\n")
    out.write("# the sector computation. Made by tools/reference/make_sky_reference.py from\n")
    out.write("# Debian's swetest and the ephemeris files of swe-basic-data, on %s.\n"
              % datetime.date.today().isoformat())
    out.write("# Geocentric, centre of the body, no refraction; times in UT.\n")
    out.write("# chart <name> <year> <month> <day> <hour> <minute> <lon deg> <lon min> <lat deg> <lat min>\n")
    out.write("#   (place west and north positive, degrees and minutes, as the chart records keep them)\n")
    out.write("# sky <object> <azimuth deg from north through east> <altitude deg>\n")
    out.write("# event <object> <kind: 1 rises, 2 upper transit, 3 sets, 4 lower transit> <minutes after 0h UT>\n")
    out.write("# sector <object> <degrees from the last rising: 0 rising, 180 setting>   (none: no crossings)\n")
    for name, (year, month, day, hour, minute), place in CHARTS:
        moment = datetime.datetime(year, month, day, hour, minute)
        midnight = datetime.datetime(year, month, day)
        start = midnight - datetime.timedelta(days=1)
        moment_minutes = (moment - start).total_seconds() / 60.0
        _, north = place_degrees(place)
        sidereal0 = sidereal_angle(moment, place)

        def hour_angle(minutes, right_ascension):
            return sidereal0 + SIDEREAL_DEGREES_PER_DAY * (minutes - moment_minutes) / 1440.0 - right_ascension

        out.write("chart %s %d %d %d %d %d %d %d %d %d\n" % ((name, year, month, day, hour, minute) + place))
        for letter, number in BODIES:
            ra, dec = (float(f) for f in swetest(date_args(moment) + ["-p" + letter, "-fad", "-g,"])[0].split(","))
            azimuth, altitude = horizon(hour_angle(moment_minutes, ra), dec, north)
            out.write("sky %d %.6f %.6f\n" % (number, azimuth, altitude))

        for letter, number in BODIES:
            samples = equatorial_samples(letter, start, 3 * 1440 // STEP_MINUTES + 1)
            altitude = lambda s: horizon(hour_angle(s[0], s[1]), s[2], north)[1]
            east_of_meridian = lambda s: math.sin(math.radians(hour_angle(s[0], s[1])))
            upper = lambda s: math.cos(math.radians(hour_angle(s[0], s[1]))) > 0.0
            events = [(t, 1 if up else 3) for t, up in crossings(samples, altitude)]
            for t, _ in crossings(samples, east_of_meridian):
                k = min(int(t // STEP_MINUTES), len(samples) - 1)
                events.append((t, 2 if upper(samples[k]) else 4))
            events.sort()
            for t, kind in events:
                minutes = t - 1440.0
                if 0.0 <= minutes < 1440.0:
                    out.write("event %d %d %.3f\n" % (number, kind, minutes))
            horizon_events = [(t, kind) for t, kind in events if kind in (1, 3)]
            before = [e for e in horizon_events if e[0] <= moment_minutes]
            after = [e for e in horizon_events if e[0] > moment_minutes]
            if before and after and before[-1][1] != after[0][1] \
                    and moment_minutes - before[-1][0] <= 1080.0 and after[0][0] - moment_minutes <= 1080.0:
                (a, kind_a), (b, _) = before[-1], after[0]
                psi = (moment_minutes - a) / (b - a) * 180.0 + (180.0 if kind_a == 3 else 0.0)
                out.write("sector %d %.4f\n" % (number, psi))
            else:
                out.write("sector %d none\n" % number)


if __name__ == "__main__":
    main()
