#!/usr/bin/env python3
"""Writes the reference positions the ephemeris engine's tests compare with.

    apt-get install swetest swe-basic-data python3-numpy
    tools/ephemeris/make_fixture.py > tests/calc/data/ephemeris_reference.txt

Apparent geocentric longitudes and latitudes of the date (light time,
aberration and nutation; the Sun's light deflection, which the engine does
not model, left out) at instants of ephemeris time: 240 over 1800-2400 for
every engine body, and 240 over 3000 BC to AD 3000 for the Sun to Pluto,
the nodes and the mean apogee; then 1500 more over 1800-2400 for the Sun,
the Moon, Mercury, Venus and Mars. Each line: the span ("modern" or "long"),
the Julian day (ephemeris time), the engine body, longitude and latitude in
degrees.
"""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference as R  # noqa: E402

# Engine body -> reference body.
BODIES = {0: R.SUN, 1: R.MOON, 2: R.MERCURY, 3: R.VENUS, 4: R.MARS, 5: R.JUPITER, 6: R.SATURN, 7: R.URANUS,
          8: R.NEPTUNE, 9: R.PLUTO, 10: 10, 11: 11, 12: R.CHIRON, 13: 12, 14: R.CERES, 15: R.PALLAS,
          16: R.JUNO, 17: R.VESTA}
LONG_BODIES = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13]
COUNT = 240
DENSE_BODIES, DENSE_COUNT = [0, 1, 2, 3, 4], 1500


def main():
    rng = np.random.default_rng(1800)
    out = sys.stdout
    out.write("# Apparent geocentric positions from the reference (see tools/ephemeris/make_fixture.py):\n")
    out.write("# span, Julian day (ephemeris time), engine body, longitude, latitude (degrees).\n")
    # The files' first and last 240 days need records beyond the
    # reference's span of the asteroids; keep clear of them.
    spans = [("modern", R.FILE_START + 300, R.FILE_END - 300, list(BODIES)),
             ("long", R.MOSHIER_START + 300, R.MOSHIER_END - 300, LONG_BODIES)]
    for name, lo, hi, bodies in spans:
        jds = np.sort(rng.uniform(lo, hi, COUNT))
        for jd in jds:
            for body in bodies:
                p = R.calc(float(jd), BODIES[body], R.NOGDEFL)
                if p is None:
                    continue
                out.write("%s %.6f %d %.9f %.9f\n" % (name, jd, body, p[0], p[1]))
    # The worst errors of the analytic bodies fall at brief moments (Mars
    # and Venus nearest the Earth): more instants for them find those.
    lo, hi = R.FILE_START + 300, R.FILE_END - 300
    for jd in np.sort(rng.uniform(lo, hi, DENSE_COUNT)):
        for body in DENSE_BODIES:
            p = R.calc(float(jd), BODIES[body], R.NOGDEFL)
            out.write("modern %.6f %d %.9f %.9f\n" % (jd, body, p[0], p[1]))


if __name__ == "__main__":
    main()
