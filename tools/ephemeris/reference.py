"""The outside reference: the library behind Debian's swetest, with the
ephemeris files of swe-basic-data, called through ctypes.

    apt-get install swetest swe-basic-data python3-numpy
"""

import ctypes

import numpy as np

EPHEMERIS_DIR = b"/usr/share/libswe/ephe"

SWIEPH, MOSEPH, HELCTR, TRUEPOS, NONUT, SPEED, NOGDEFL = 2, 4, 8, 16, 64, 256, 512

# Reference body numbers.
SUN, MOON, MERCURY, VENUS, MARS, JUPITER, SATURN, URANUS, NEPTUNE, PLUTO = range(10)
EARTH, CHIRON, CERES, PALLAS, JUNO, VESTA = 14, 15, 17, 18, 19, 20

# The span of the files of swe-basic-data; outside it the planets come from
# the library's analytic theory and the asteroids are not available.
FILE_START, FILE_END = 2378496.5, 2597640.5
MOSHIER_START, MOSHIER_END = 625000.5, 2818000.5

_lib = ctypes.CDLL("libswe.so.2")
_lib.swe_set_ephe_path(EPHEMERIS_DIR)
_lib.swe_calc.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_double),
                          ctypes.c_char_p]
_lib.swe_calc.restype = ctypes.c_int
_lib.swe_deltat.argtypes = [ctypes.c_double]
_lib.swe_deltat.restype = ctypes.c_double
_xx = (ctypes.c_double * 6)()
_err = ctypes.create_string_buffer(256)


def calc(jd_et, body, flags):
    """Longitude, latitude (degrees) and distance (AU) at one instant of
    ephemeris time, or None where the reference has no position."""
    source = SWIEPH if FILE_START <= jd_et <= FILE_END else MOSEPH
    if source == MOSEPH and not (MOSHIER_START <= jd_et <= MOSHIER_END):
        return None
    r = _lib.swe_calc(jd_et, body, flags | source, _xx, _err)
    if r < 0 or (r & source) == 0:
        return None
    return _xx[0], _xx[1], _xx[2]


def series(jds, body, flags):
    """calc over many instants: arrays of longitude, latitude, distance and a
    mask of the instants the reference gave."""
    out = np.full((len(jds), 3), np.nan)
    for n, jd in enumerate(jds):
        p = calc(float(jd), body, flags)
        if p is not None:
            out[n] = p
    return out[:, 0], out[:, 1], out[:, 2], ~np.isnan(out[:, 0])


def heliocentric(jds, body):
    """Geometric heliocentric positions, mean ecliptic and equinox of date."""
    return series(jds, body, HELCTR | TRUEPOS | NONUT)


def apparent(jds, body, nutation=True):
    """Apparent geocentric positions: light time and aberration, with the
    nutation unless asked otherwise; light deflection by the Sun left out."""
    return series(jds, body, NOGDEFL | (0 if nutation else NONUT))


def delta_t(jd_ut):
    return _lib.swe_deltat(jd_ut)


def historical_delta_t(year):
    """ΔT in seconds at the beginning of a Gregorian year, from the
    reference's historical table (the model of Stephenson and Morrison 1984
    with the tidal acceleration of -26 arcseconds per century squared, the
    one the table was made for)."""
    _lib.swe_set_astro_models.argtypes = [ctypes.c_char_p, ctypes.c_int]
    _lib.swe_set_tid_acc.argtypes = [ctypes.c_double]
    _lib.swe_set_astro_models(b"1,0,0,0,0,0,0,0", 0)
    _lib.swe_set_tid_acc(-26.0)
    a = (14 - 1) // 12
    y = year + 4800 - a
    m = 1 + 12 * a - 3
    jdn = 1 + (153 * m + 2) // 5 + 365 * y + y // 4 - y // 100 + y // 400 - 32045
    value = delta_t(jdn - 0.5) * 86400.0
    _lib.swe_set_astro_models(b"0,0,0,0,0,0,0,0", 0)
    _lib.swe_set_tid_acc(999999.0)  # back to the ephemeris's own value
    return value
