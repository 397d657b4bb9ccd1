"""A numpy model of the analytic solar, lunar and inner-planet theory.

Written from the description of the theory, independently of the C++
engine: the fitting tool uses it to form the residuals that the series must
take up, and the measuring tool to check the engine's tables.
Time t is days from Julian day 2433282.0 in ephemeris time.
"""

import numpy as np

RAD = np.pi / 180.0

# a, period, epoch, L0, L1, L2, L3, P0, P1, P2, P3, E0, E1, E2, N0, N1, N2, N3, I0, I1, I2
ORBITS = [
    (1.00000023, 365.25636042, -18262.0, 99.696678, 0.9856473354, 1.089, 0, 101.220833, 6189.03, 1.63, 0.012,
     0.01675104, -4.18e-05, -1.26e-07, 0, 0, 0, 0, 0, 0, 0),
    (0.0025955307, 27.321661, -18262.0, 270.4337361, 13.1763965445281, -5.86, 0.0068, 334.329556, 14648522.52,
     -37.17, -0.045, 0.054900489, 0, 0, 259.183275, -6962911.23, 7.48, 0.008, 5.145388889, 0, 0),
    (0.3870986, 87.969252, -18262.0, 178.179078, 4.0923770233, 1.084, 0, 75.89969722, 5599.76, 1.061, 0,
     0.20561421, 2.046e-05, -3e-08, 47.145944444, 4266.75, 0.626, 0, 7.0028805555, 6.699, -0.066),
    (0.72333162, 224.700726, -18262.0, 342.767053, 1.6021687039, 1.1148, 0, 130.16383333, 5068.93, -3.515, 0,
     0.00682069, -4.774e-05, 9.1e-08, 75.7796472223, 3239.46, 1.476, 0, 3.3936305555, 3.621, 0.0035),
    (1.523691462, 686.9296097, -18262.0, 293.74762778, 0.524071163814, 1.1184, 0, 334.21820278, 6626.73, 0.4675,
     -0.0043, 0.0933129, 9.2064e-05, -7.7e-08, 48.786441667, 2775.57, -0.005, -0.0192, 1.85033333, -2.43, 0.0454),
]

PERTURBERS = [
    (114.5, 585.17493), (109.856, 191.39977), (148.031, 30.34583), (284.716, 12.21794),
    (114.508, 585.17656), (-0.56, 359.99213), (148.03, 30.34743), (284.72, 12.2196),
    (248.07, 1494.726615), (359.44, 359.993595), (109.86, 191.402867), (148.02, 30.34893),
    (114.503, 585.173715), (359.444, 359.989285), (148.021, 30.34462), (284.716, 12.21669),
]

# The perturber rows each planet's series reads.
PERTURBER_ROWS = {0: [0, 1, 2, 3, 8], 2: [4, 5, 6, 7], 3: [8, 9, 10, 11], 4: [12, 13, 14, 15]}


def norm(x):
    return np.mod(x, 360.0)


def sind(x):
    return np.sin(x * RAD)


def cosd(x):
    return np.cos(x * RAD)


class Elements:
    """Mean elements of one body at the times t."""

    def __init__(self, body, t):
        (a, period, epoch, L0, L1, L2, L3, P0, P1, P2, P3, E0, E1, E2, N0, N1, N2, N3, I0, I1, I2) = ORBITS[body]
        d = t - epoch
        c = d / 36525.0
        self.a, self.period, self.c = a, period, c
        self.L = norm(L0 + L1 * d + (L2 * c ** 2 + L3 * c ** 3) / 3600.0)
        self.peri = norm(P0 + (P1 * c + P2 * c ** 2 + P3 * c ** 3) / 3600.0)
        self.e = E0 + E1 * c + E2 * c ** 2
        self.node = norm(N0 + (N1 * c + N2 * c ** 2 + N3 * c ** 3) / 3600.0)
        self.incl = I0 + (I1 * c + I2 * c ** 2) / 3600.0
        self.M = norm(self.L - self.peri)


def perturber_anomalies(t):
    y = (t + 36524.0) / 365.25
    return [norm(b + r * y) for b, r in PERTURBERS]


def nutation(t):
    moon, earth = Elements(1, t), Elements(0, t)
    c = moon.c
    om, lm, mm, l, m = moon.node, moon.L, moon.M, earth.L, earth.M
    s = (-(17.2327 + 0.01737 * c) * sind(om) + 0.2088 * sind(2 * om) + 0.0675 * sind(mm)
         - 0.0149 * sind(mm - 2 * lm + 2 * l) - 0.0342 * sind(2 * lm - om) + 0.0114 * sind(2 * lm - mm)
         - 0.2037 * sind(2 * lm) - 0.0261 * sind(2 * lm + mm) + 0.0124 * sind(2 * l - om)
         + 0.0214 * sind(2 * l - m) - 1.2729 * sind(2 * l) - 0.0497 * sind(2 * l + m) + 0.1261 * sind(m))
    return s / 3600.0


def kepler(M, e):
    Mr = M * RAD
    E = Mr.copy()
    for _ in range(50):
        d = (e * np.sin(E) + Mr - E) / (1 - e * np.cos(E))
        E = E + d
        if np.max(np.abs(d)) < 1e-14:
            break
    return E


def corrected_anomaly(body, el):
    c, M = el.c, el.M
    if body == 0:
        M = M + (0.266 * sind(31.8 + 119.0 * c) + 6.4 * sind(231.19 + 20.2 * c)
                 + (1.882 - 0.016 * c) * sind(57.24 + 150.27 * c)) / 3600.0
    elif body == 4:
        M = M + (0.606 * sind(212.87 + 119.051 * c) + 52.49 * sind(47.48 + 19.771 * c)
                 + 0.319 * sind(116.88 + 773.444 * c) + 0.13 * sind(74.0 + 163.0 * c)
                 + 0.28 * sind(300.0 + 40.8 * c) - (37.05 + 13.5 * c)) / 3600.0
    return M


def kepler_position(body, t):
    """Unperturbed heliocentric longitude, radius, z (and the corrected
    anomaly and fixed sums the series add to)."""
    el = Elements(body, t)
    M = corrected_anomaly(body, el)
    e, a = el.e, el.a
    q = np.sqrt((1 + e) / (1 - e))
    E = kepler(M, e)
    f = 1 - e * np.cos(E)
    radius = a * f
    nu = 2 * np.arctan(q * np.tan(E / 2))
    u = norm(nu / RAD + el.peri - el.node)
    if np.all(np.asarray(el.incl) == 0):
        lam = u
        sin_i = 0.0
    else:
        lam = np.arctan(np.tan(u * RAD) * cosd(el.incl)) / RAD
        lam = lam + np.where((u > 90) & (u < 270), 180.0, 0.0)
        sin_i = sind(el.incl)
    lon = norm(lam + el.node)
    z = radius * sind(u) * sin_i
    slon = np.zeros_like(t)
    slr = np.zeros_like(t)
    c = el.c
    if body == 0:
        moon = Elements(1, t)
        D = norm(moon.L - el.L + 180.0)
        Mm, M0 = moon.M, el.M
        G = 2 * (el.L - 180.0 - moon.node)
        slon = (6.454 * sind(D) + 0.013 * sind(3 * D) + 0.177 * sind(D + Mm) - 0.424 * sind(D - Mm)
                + 0.039 * sind(3 * D - Mm) - 0.064 * sind(D + M0) + 0.172 * sind(D - M0)
                - 0.013 * sind(D - Mm - M0) - 0.013 * sind(G) + 0.202 * sind(315.6 + 893.3 * c))
        slr = (13360 * cosd(D) + 30 * cosd(3 * D) + 370 * cosd(D + Mm) - 1330 * cosd(D - Mm)
               + 80 * cosd(3 * D - Mm) - 140 * cosd(D + M0) + 360 * cosd(D - M0) - 30 * cosd(D - Mm - M0)
               + 30 * cosd(G))
    elif body == 3:
        slon = ((2.761 - 0.22 * c) * sind(237.24 + 150.27 * c) + 0.269 * sind(212.2 + 119.05 * c)
                - 0.208 * sind(175.8 + 1223.5 * c))
    return lon, radius, z, M, slon, slr


def series_sums(table, t, M):
    """Sum of a perturbation table: longitude (arcseconds) and log radius
    (units of 1e-9)."""
    pa = perturber_anomalies(t)
    sl = np.zeros_like(t)
    sr = np.zeros_like(t)
    for k, j, la, lp, ra, rp, p in table:
        th = k * pa[p] + j * M
        sl += la * cosd(lp - th)
        sr += ra * cosd(rp - th)
    return sl, sr


def planet_position(body, t, table):
    lon, radius, z, M, slon, slr = kepler_position(body, t)
    sl, sr = series_sums(table, t, M)
    sl += slon
    sr += slr
    return lon + sl / 3600.0, radius * 10 ** (sr * 1e-9), z


def lunar_arguments(t):
    moon, earth = Elements(1, t), Elements(0, t)
    d = moon.c * 36525.0
    b = d * 1e-12
    q = d ** 2 * 1e-16
    tp = 2 * np.pi
    A1 = tp * (0.53733431 - 10104982 * b + 191 * q)
    A2 = tp * (0.71995354 - 147094228 * b + 43 * q)
    A3 = tp * (0.14222222 + 1536238 * b)
    A4 = tp * (0.48398132 - 147269147 * b + 43 * q)
    A5 = tp * (0.52453688 - 147162675 * b + 43 * q)
    A6 = tp * (0.84536324 - 11459387 * b)
    A7 = tp * (0.23363774 + 1232723 * b + 191 * q)
    A8 = tp * (0.5875 + 9050118 * b)
    A9 = tp * (0.61043085 - 67718733 * b)
    H = (0.84 * np.sin(A3) + 0.31 * np.sin(A7) + 14.27 * np.sin(A1) + 7.261 * np.sin(A2) + 0.282 * np.sin(A4)
         + 0.237 * np.sin(A6))
    Hl = H + 2.1 * np.sin(A3) + 2.076 * np.sin(A2) + 0.84 * np.sin(A4) + 0.593 * np.sin(A6)
    HF = H - (0.63 * np.sin(A3) + 95.96 * np.sin(A2) + 15.58 * np.sin(A4) + 1.86 * np.sin(A5))
    Sp = -6.4 * np.sin(A3) - 0.27 * np.sin(A8) - 1.89 * np.sin(A6) + 0.2 * np.sin(A9)
    HD = H - Sp
    Fk = 1.000002708 + 139.978 * (-4.318 * np.cos(A2) - 0.698 * np.cos(A4)) / 3600.0 / 360.0
    l = (moon.M + Hl / 3600.0) * RAD
    lp = (earth.M + Sp / 3600.0) * RAD
    F = (moon.L - moon.node + HF / 3600.0) * RAD
    D = (moon.L + 180.0 - earth.L + HD / 3600.0) * RAD
    Ek = 1 - 6.832e-8 * d
    P = (0.822 * np.sin(tp * (0.3248 - 0.0017125594 * d)) + 0.307 * np.sin(tp * (0.14905 - 0.0034251187 * d))
         + 0.348 * np.sin(tp * (0.68266 - 0.0006873156 * d)) + 0.662 * np.sin(tp * (0.65162 + 0.0365724168 * d))
         + 0.643 * np.sin(tp * (0.88098 - 0.0025069941 * d)) + 1.137 * np.sin(tp * (0.85823 + 0.036448727 * d))
         + 0.436 * np.sin(tp * (0.71892 + 0.036217918 * d)) + 0.327 * np.sin(tp * (0.97639 + 0.000173491 * d)))
    return dict(l=l, lp=lp, F=F, D=D, Ek=Ek, Fk=Fk, P=P, H=H, Lm=moon.L)


def lunar_term_factor(args, ml, mlp, mf, md):
    th = ml * args["l"] + mlp * args["lp"] + mf * args["F"] + md * args["D"]
    f = np.ones_like(th)
    if mlp != 0:
        f = f * args["Ek"]
        if abs(mlp) == 2:
            f = f * args["Ek"]
    if mf != 0:
        f = f * args["Fk"] ** 2
    return th, f


def lunar_latitude(args, sum_beta):
    l, lp, F, D, Fk = args["l"], args["lp"], args["F"], args["D"], args["Fk"]
    S = (18519.7 - 0.725 * np.cos(D) + 0.601 * np.cos(2 * D) + 0.394 * np.cos(3 * D) - 0.445 * np.cos(l + 4 * D)
         + 0.455 * np.cos(l + D) + 5.679 * np.cos(2 * l - 2 * D) - 1.3 * np.cos(3 * l) - 1.302 * np.cos(lp)
         - 0.416 * np.cos(lp - 4 * D) - 0.74 * np.cos(2 * lp - 2 * D) + 0.787 * np.cos(l + lp + 2 * D)
         + 0.461 * np.cos(l + lp) + 2.056 * np.cos(l + lp - 2 * D) - 0.471 * np.cos(l + lp - 4 * D)
         - 0.443 * np.cos(lp - l + 2 * D) + 0.679 * np.cos(lp - l) - 1.54 * np.cos(lp - l - 2 * D))
    N = (-526.069 * np.sin(F - 2 * D) - 3.352 * np.sin(F - 4 * D) + 44.297 * np.sin(l + F - 2 * D)
         - 6.0 * np.sin(l + F - 4 * D) + 20.599 * np.sin(F - l) - 30.598 * np.sin(F - 2 * D - l)
         - 24.649 * np.sin(F - 2 * l) - 2.0 * np.sin(F - 2 * D - 2 * l) - 22.571 * np.sin(lp + F - 2 * D)
         + 10.985 * np.sin(F - 2 * D - lp))
    Fp = F + sum_beta / 3600.0 * RAD
    beta = S * Fk * np.sin(Fp) - 0.000336992 * S * Fk ** 3 * np.sin(3 * Fp) + (S / 18519.7) * N
    dbeta = S * Fk * np.cos(Fp) - 3 * 0.000336992 * S * Fk ** 3 * np.cos(3 * Fp)  # per radian of F'
    return beta, dbeta * RAD / 3600.0  # arcseconds, and arcseconds per arcsecond of sum_beta


def moon_position(t, terms):
    args = lunar_arguments(t)
    sl = np.zeros_like(t)
    sb = np.zeros_like(t)
    sp = np.zeros_like(t)
    for ml, mlp, mf, md, al, ab, ap in terms:
        th, f = lunar_term_factor(args, ml, mlp, mf, md)
        s = np.sin(th) * f
        sl += al * s
        sb += ab * s
        sp += ap * np.cos(th)
    lon = norm(args["Lm"] + (args["P"] + args["H"] + sl) / 3600.0)
    dist = 8.794 / (3422.451 + sp)
    beta, _ = lunar_latitude(args, sb)
    return lon, dist, beta / 3600.0
