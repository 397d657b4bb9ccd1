#!/usr/bin/env python3
"""Writes the reference positions that the calculation tests compare with.

The reference is Debian's swetest with the ephemeris files of swe-basic-data
(apt-get install swetest swe-basic-data). It is used only to make this
fixture: nothing of it is linked into the program, and the tests read only
the file written here, so neither package is needed to build or test.

    tools/reference/make_reference.py > tests/calc/data/reference_positions.txt

Positions are apparent geocentric tropical longitudes and latitudes of the
date (light time, aberration and nutation included), for Universal Time as
given; the fixed stars likewise, proper motion included. Cusps are the zodiac
longitudes of houses 1..12 for the places listed.
"""

import datetime
import subprocess
import sys

EPHEMERIS_DIR = "/usr/share/libswe/ephe"

# The reference body letter and the object number of the built-in formulas.
BODIES = [
    ("0", 1, "Sun"),
    ("1", 2, "Moon"),
    ("2", 3, "Mercury"),
    ("3", 4, "Venus"),
    ("4", 5, "Mars"),
    ("5", 6, "Jupiter"),
    ("6", 7, "Saturn"),
    ("7", 8, "Uranus"),
    ("8", 9, "Neptune"),
    ("9", 10, "Pluto"),
    ("D", 11, "Chiron"),
    ("F", 12, "Ceres"),
    ("G", 13, "Pallas"),
    ("H", 14, "Juno"),
    ("I", 15, "Vesta"),
    ("m", 16, "Node"),
]

# The reference house letter and the house system number of the program.
HOUSE_SYSTEMS = [
    ("P", 0, "Placidus"),
    ("K", 1, "Koch"),
    ("A", 2, "Equal"),
    ("C", 3, "Campanus"),
    ("R", 5, "Regiomontanus"),
    ("O", 6, "Porphyry"),
    ("M", 7, "Morinus"),
    ("T", 8, "Topocentric"),
    ("B", 9, "Alcabitius"),
    ("W", 12, "Whole"),
]

# Fixed stars: the reference's catalogue name and the object number.
STARS = [
    (",alEri", 41, "Achernar"),
    (",alUMi", 42, "Polaris"),
    (",alTau", 45, "Aldebaran"),
    (",alOri", 51, "Betelgeuse"),
    (",alCMa", 56, "Sirius"),
    (",alLeo", 66, "Regulus"),
    (",alVir", 72, "Spica"),
    (",alSco", 77, "Antares"),
    (",alLyr", 81, "Vega"),
    (",alPsA", 86, "Fomalhaut"),
]

# Places: name, longitude degrees and minutes (west positive, as the chart
# records keep them), latitude degrees and minutes (north positive).
PLACES = [
    ("Seattle", 122, 20, 47, 36),
    ("Sydney", -151, -12, -33, -52),
    ("Nairobi", -36, -49, -1, -17),
    ("Helsinki", -24, -56, 60, 10),
]


# Instants with positions of the bodies; every CUSP_EVERY-th also has the
# fixed stars and the cusps.
INSTANTS = 100
CUSP_EVERY = 4


def dates():
    """100 instants spread evenly over 1800..2200, rounded to the minute.

    The step is not a whole number of days or years, so the instants fall at
    every season and hour."""
    first = datetime.datetime(1800, 3, 1, 0, 0)
    step = datetime.timedelta(days=1475.37, minutes=17)
    for k in range(INSTANTS):
        moment = first + k * step
        yield moment.year, moment.month, moment.day, moment.hour, moment.minute


def swetest(args):
    command = ["swetest", "-edir" + EPHEMERIS_DIR, "-head"] + args
    result = subprocess.run(command, capture_output=True, text=True, check=True)
    lines = [line for line in result.stdout.splitlines() if line.strip()]
    # A date outside the files makes swetest fall back to a coarser theory
    # with a warning; such a reference is worthless here.
    if any("warning" in line or "Moshier" in line for line in lines):
        raise SystemExit("swetest could not use its ephemeris files: %r" % lines)
    return lines


def date_args(year, month, day, hour, minute):
    return ["-b%d.%d.%d" % (day, month, year), "-ut%02d:%02d:00" % (hour, minute)]


def main():
    out = sys.stdout
    out.write("# Reference positions for the built-in planet formulas and the house systems.\n")
    out.write("# Made by tools/reference/make_reference.py with Debian's swetest and the\n")
    out.write("# ephemeris files of swe-basic-data (%s), on %s.\n"
              % (EPHEMERIS_DIR, datetime.date.today().isoformat()))
    out.write("# Apparent geocentric tropical positions of the date, for Universal Time.\n")
    out.write("# date <year> <month> <day> <hour> <minute> <julian day UT>\n")
    out.write("# body <object> <longitude deg> <latitude deg>   (object numbers of the program)\n")
    out.write("# star <object> <longitude deg> <latitude deg>\n")
    out.write("# cusps <system> <lon deg> <lon min> <lat deg> <lat min> <cusp 1> .. <cusp 12>\n")
    out.write("#   (place west and north positive, degrees and minutes; system numbers of the program)\n")
    for index, (year, month, day, hour, minute) in enumerate(dates()):
        letters = "".join(letter for letter, _, _ in BODIES)
        lines = swetest(date_args(year, month, day, hour, minute) + ["-p" + letters, "-fJlb", "-g,"])
        if len(lines) != len(BODIES):
            raise SystemExit("unexpected reference output: %r" % lines)
        jd = float(lines[0].split(",")[0])
        out.write("date %d %d %d %d %d %.6f\n" % (year, month, day, hour, minute, jd))
        for (letter, number, _), line in zip(BODIES, lines):
            fields = [float(f) for f in line.split(",")]
            out.write("body %d %.7f %.7f\n" % (number, fields[1], fields[2]))
        if index % CUSP_EVERY != 0:
            continue
        for star, number, _ in STARS:
            lines = swetest(date_args(year, month, day, hour, minute)
                            + ["-pf", "-xf" + star, "-flb", "-g,"])
            if len(lines) != 1:
                raise SystemExit("unexpected star output for %s: %r" % (star, lines))
            fields = [float(f) for f in lines[0].split(",")]
            out.write("star %d %.6f %.6f\n" % (number, fields[0], fields[1]))
        for place, lon_d, lon_m, lat_d, lat_m in PLACES:
            east = -(lon_d + lon_m / 60.0)
            north = lat_d + lat_m / 60.0
            for letter, number, _ in HOUSE_SYSTEMS:
                lines = swetest(date_args(year, month, day, hour, minute)
                                + ["-p", "-fPl", "-house%.6f,%.6f,%s" % (east, north, letter)])
                cusps = [float(line.split()[-1]) for line in lines if line.startswith("house ")]
                if len(cusps) != 12:
                    raise SystemExit("unexpected house output for %s: %r" % (place, lines))
                out.write("cusps %d %d %d %d %d %s\n" % (number, lon_d, lon_m, lat_d, lat_m,
                                                        " ".join("%.5f" % c for c in cusps)))


if __name__ == "__main__":
    main()
