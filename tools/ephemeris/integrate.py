"""Heliocentric orbits of Chiron and the four asteroids beyond the span of
the reference's asteroid files (1800-2400), by numerical integration.

The reference gives the bodies' heliocentric positions and velocities at
Julian day 2451520.5 (ephemeris time) and the planets' heliocentric
positions over 3000 BC to AD 3000 (its analytic theory outside its own
files). From there the bodies are integrated back and forth as test
particles pulled by the Sun and the eight planets (fourth-order
Runge-Kutta, four-day steps, in the fixed equator and equinox of J2000),
and turned at the end into the mean ecliptic and equinox of each date by
the rotation that takes the reference's planets from one frame to the
other.
"""

import ctypes

import numpy as np

import reference as R

START = 2451520.5  # a table instant: 80 m + 0.5
STEP = 4.0
FIRST, LAST = R.MOSHIER_START, R.MOSHIER_END
K2 = 0.01720209895 ** 2  # the Sun's GM, AU^3 / day^2
# Sun / planet mass ratios (the Earth with the Moon).
PLANETS = [(R.MERCURY, 6023600.0), (R.VENUS, 408523.71), (R.EARTH, 328900.56), (R.MARS, 3098703.59),
           (R.JUPITER, 1047.3486), (R.SATURN, 3497.898), (R.URANUS, 22902.98), (R.NEPTUNE, 19412.24)]
J2000_FRAME = R.HELCTR | R.TRUEPOS | R.NONUT | 32 | 4096 | 131072  # J2000, XYZ, ICRS
DATE_FRAME = R.HELCTR | R.TRUEPOS | R.NONUT | 4096
SPEED = 256

_xx = (ctypes.c_double * 6)()
_err = ctypes.create_string_buffer(256)


def _vector(jd, body, flags):
    source = R.SWIEPH if R.FILE_START <= jd <= R.FILE_END else R.MOSEPH
    r = R._lib.swe_calc(jd, body, flags | source, _xx, _err)
    if r < 0:
        raise RuntimeError(_err.value)
    return list(_xx)


def planet_grid(times):
    out = np.empty((len(times), len(PLANETS), 3))
    for n, jd in enumerate(times):
        for p, (body, _) in enumerate(PLANETS):
            out[n, p] = _vector(float(jd), body, J2000_FRAME)[:3]
    return out


# Sun / body mass ratios of the integrated bodies that pull the others.
BODY_MASS_RATIOS = {R.CERES: 2.12e9, R.PALLAS: 9.8e9, R.VESTA: 7.7e9}


def acceleration(r, planets, gm, own_gm=None):
    # r: (bodies, 3); planets: (planets, 3). The bodies with a mass pull
    # the others too.
    if own_gm is not None:
        planets = np.concatenate([planets, r])
        gm = np.concatenate([gm, own_gm])
    d = planets[None, :, :] - r[:, None, :]
    dn = np.linalg.norm(d, axis=2) ** 3
    dn[dn == 0] = np.inf
    pn = np.linalg.norm(planets, axis=1) ** 3
    a = -K2 * r / np.linalg.norm(r, axis=1)[:, None] ** 3
    a += np.sum(gm[None, :, None] * (d / dn[:, :, None] - (planets / pn[:, None])[None]), axis=1)
    return a


def integrate(bodies, state=None, first=None, last=None):
    """Positions (J2000 frame) of the bodies every STEP days over first..last
    (FIRST..LAST unless given), from the state (positions and velocities at
    START; the reference's unless given): the instants and an array
    (instants, bodies, 3)."""
    first = FIRST if first is None else first
    last = LAST if last is None else last
    gm = np.array([K2 / ratio for _, ratio in PLANETS])
    own = np.array([K2 / BODY_MASS_RATIOS[b] if b in BODY_MASS_RATIOS else 0.0 for b in bodies])
    n_back = int((START - first) // STEP)
    n_fwd = int((last - START) // STEP)
    times = START + STEP * np.arange(-n_back, n_fwd + 1)
    half = START + STEP / 2 * np.arange(-2 * n_back, 2 * n_fwd + 1)
    grid = planet_grid(half)  # grid[2 i] at times[i]
    if state is None:
        state = reference_state(bodies)
    out = np.empty((len(times), len(bodies), 3))
    zero = n_back
    out[zero] = state[:, :3]
    for direction in (1, -1):
        r, v = state[:, :3].copy(), state[:, 3:].copy()
        h = direction * STEP
        i = zero
        while 0 <= i + direction < len(times):
            g0, g1, g2 = grid[2 * i], grid[2 * i + direction], grid[2 * i + 2 * direction]
            k1v = acceleration(r, g0, gm, own)
            k1r = v
            k2v = acceleration(r + h / 2 * k1r, g1, gm, own)
            k2r = v + h / 2 * k1v
            k3v = acceleration(r + h / 2 * k2r, g1, gm, own)
            k3r = v + h / 2 * k2v
            k4v = acceleration(r + h * k3r, g2, gm, own)
            k4r = v + h * k3v
            r = r + h / 6 * (k1r + 2 * k2r + 2 * k3r + k4r)
            v = v + h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v)
            i += direction
            out[i] = r
    return times, out


def reference_state(bodies):
    return np.array([_vector(START, b, J2000_FRAME | SPEED) for b in bodies])


def corrected_state(bodies, iterations=2, first=R.FILE_START + 100, last=R.FILE_END - 100):
    """The state at START whose orbits come closest, in least squares, to
    the reference's positions over first..last (the span of its asteroid
    files unless given). It takes
    up, in effect, what the forces modelled here leave out, so that the
    orbits carry on best beyond that span."""
    state = reference_state(bodies)
    steps = np.array([1e-7] * 3 + [1e-9] * 3)
    for _ in range(iterations):
        times, base = integrate(bodies, state, first, last)
        pick = np.arange(0, len(times), 100)
        ref = np.array([[_vector(float(times[i]), b, J2000_FRAME)[:3] for b in bodies] for i in pick])
        residual = ref - base[pick]  # (instants, bodies, 3)
        columns = []
        for k in range(6):
            trial = state.copy()
            trial[:, k] += steps[k]
            _, moved = integrate(bodies, trial, first, last)
            columns.append((moved[pick] - base[pick]) / steps[k])
        for b in range(len(bodies)):
            A = np.array([c[:, b, :].ravel() for c in columns]).T
            x, *_ = np.linalg.lstsq(A, residual[:, b, :].ravel(), rcond=None)
            state[b] += x
    return state


def frame_rotations(times):
    """Per instant the rotation from the J2000 frame to the mean ecliptic and
    equinox of the date, found from the reference's outer planets."""
    rot = np.empty((len(times), 3, 3))
    for n, jd in enumerate(times):
        a = np.array([_vector(float(jd), b, J2000_FRAME)[:3] for b in (R.JUPITER, R.SATURN, R.URANUS, R.NEPTUNE)])
        b = np.array([_vector(float(jd), p, DATE_FRAME)[:3] for p in (R.JUPITER, R.SATURN, R.URANUS, R.NEPTUNE)])
        u, _, vt = np.linalg.svd(b.T @ a)
        d = np.sign(np.linalg.det(u @ vt))
        rot[n] = u @ np.diag([1, 1, d]) @ vt
    return rot


def ecliptic_of_date(times, positions, every=20):
    """Longitude (degrees), radius and z (AU) in the frame of each date; the
    rotation is found every `every` steps and interpolated between."""
    coarse = times[::every]
    if coarse[-1] != times[-1]:
        coarse = np.append(coarse, times[-1])
    rc = frame_rotations(coarse)
    rot = np.empty((len(times), 3, 3))
    for i in range(3):
        for j in range(3):
            rot[:, i, j] = np.interp(times, coarse, rc[:, i, j])
    p = np.einsum('nij,nbj->nbi', rot, positions)
    lon = np.degrees(np.arctan2(p[..., 1], p[..., 0])) % 360.0
    return lon, np.linalg.norm(p, axis=2), p[..., 2]
