#!/usr/bin/env python3
"""Writes positions of the analytic theory computed by theory.py, the numpy
model written apart from the C++ engine, with the tables of
src/calc/series_tables.h: the engine's tests require the two to agree.

    tools/ephemeris/make_theory_fixture.py > tests/calc/data/analytic_theory.txt

Each line: engine time, body (0 the Earth, 2 Mercury, 3 Venus, 4 Mars: the
heliocentric longitude in degrees, radius and z in AU; 1 the Moon: the
geocentric longitude in degrees, distance in AU and latitude in degrees).
Needs only numpy.
"""

import os
import re
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import theory as T  # noqa: E402

TABLES = os.path.join(HERE, "..", "..", "src", "calc", "series_tables.h")


def read_tables():
    text = open(TABLES).read()
    tables = {}
    for name in ("earth_series", "mercury_series", "venus_series", "mars_series", "lunar_terms"):
        body = re.search(name + r" = \{\{(.*?)\}\};", text, re.S).group(1)
        rows = []
        for row in re.findall(r"\{([^{}]*)\}", body):
            if "SERIES_END" in row:
                continue
            rows.append(tuple(float(x) if "." in x or "e" in x else int(x) for x in row.replace(" ", "").split(",")))
        tables[name] = rows
    return tables


def main():
    tables = read_tables()
    names = {0: "earth_series", 2: "mercury_series", 3: "venus_series", 4: "mars_series"}
    t = np.array([-18262.0, -30000.5, 0.0, 18263.0, 25000.25, 45000.75, -60000.0, 100000.0])
    out = sys.stdout
    out.write("# Analytic theory by tools/ephemeris/theory.py: engine time, body, three values.\n")
    for body, name in names.items():
        lon, r, z = T.planet_position(body, t, tables[name])
        for i in range(len(t)):
            out.write("%.4f %d %.12f %.14f %.14f\n" % (t[i], body, lon[i] % 360.0, r[i], z[i]))
    lon, dist, lat = T.moon_position(t, tables["lunar_terms"])
    for i in range(len(t)):
        out.write("%.4f 1 %.12f %.14f %.12f\n" % (t[i], lon[i], dist[i], lat[i]))


if __name__ == "__main__":
    main()
