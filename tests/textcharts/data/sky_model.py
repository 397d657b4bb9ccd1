# Works out the expected horizon, space, sector, rising and angle-line
# displays of sky_displays_test.cpp from the row formats, independently of
# the program, for the synthetic chart both build:
#     python3 sky_model.py CASE > sky_CASE.txt
import math
import sys

DEG = 57.29577951308232
PI = 3.141592653589793
TWO_PI = 6.283185307179586
HALF_PI = 1.5707963267948966
OBLIQUITY = 0.4092062118580066

NAMES = ["Earth", "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune",
         "Pluto", "Chiron", "Ceres", "Pallas", "Juno", "Vesta", "Node", "Lilith", "Fortune", "Vertex",
         "East Point", "Ascendant", "2nd Cusp", "3rd Cusp", "Nadir", "5th Cusp", "6th Cusp", "Descendant",
         "8th Cusp", "9th Cusp", "Midheaven", "11th Cusp", "12th Cusp", "Cupido", "Hades", "Zeus", "Kronos",
         "Apollon", "Admetos", "Vulkanus", "Poseidon", "Achernar", "Polaris", "Zeta Retic.", "Pleiades",
         "Aldebaran", "Capella", "Rigel", "Bellatrix", "Alnath", "Orion", "Betelgeuse", "Menkalinan",
         "Murzim", "Canopus", "Alhena", "Sirius", "Adara", "Wezen", "Castor", "Procyon", "Pollux", "Suhail",
         "Avior", "Miaplacidus", "Alphard", "Regulus", "Dubhe", "Acrux", "Gacrux", "Becrux", "Alioth",
         "Spica", "Alkaid", "Agena", "Arcturus", "Rigel Kent.", "Antares", "Shaula", "Sargas",
         "Kaus Austr.", "Vega", "Altair", "Peacock", "Deneb", "Alnair", "Fomalhaut", "Andromeda"]
SIGNS = ["", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius",
         "Capricorn", "Aquarius", "Pisces"]
SUFFIX = ["", "st", "nd", "rd"] + ["th"] * 9
MONTHS = ["", "January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"]
WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]


# ---- the synthetic chart (sky_displays_test.cpp builds the same) ----
def norm(x):
    if x >= 360: x -= 360
    elif x < 0: x += 360
    if not (0 <= x < 360): x = x - 360 * math.floor(x / 360)
    return x

class Chart:
    """The positions a display reads: longitude, latitude, velocity and
    house of each object, space coordinates and sector angles."""
    def __init__(self):
        self.lon = [norm(i * 37.3 + 11.1) for i in range(88)]
        self.lat = [((i * 7) % 11 - 5) * 1.3 for i in range(88)]
        self.vel = [((i % 3) - 1) * 0.01 + 0.002 * i for i in range(88)]
        self.house = [i % 12 + 1 for i in range(88)]
        self.sx = [(i - 20) * 0.37 for i in range(41)]
        self.sy = [(i % 7 - 3) * 1.1 for i in range(41)]
        self.sz = [(i % 5 - 2) * 0.05 for i in range(41)]
        self.sector = [norm(i * 53.9 + 7.7) for i in range(88)]
        self.names = list(NAMES)



# ---- arithmetic ----
def sign_of(x): return -1.0 if x < 0 else (1.0 if x > 0 else 0.0)
def hm(x):
    a = abs(x); return sign_of(x) * (math.floor(a) + (a - math.floor(a)) * 100 / 60)
def arc_distance(a, b):
    d = abs(a - b); return d if d < 180 else 360 - d
def arc_difference(a, b):
    d = b - a; return d if abs(d) < 180 else sign_of(d) * (abs(d) - 360)
def angle_of_vector(x, y):
    if x != 0 and y != 0: r = math.atan(y / x)
    elif y == 0: r = PI if x < 0 else 0.0
    else: r = -HALF_PI if y < 0 else HALF_PI
    if r < 0: r += PI
    if y < 0: r += PI
    return r
def rotate(lon, lat, tilt):
    sl, cl, so = math.sin(lat), math.cos(lat), math.sin(lon)
    st, ct = math.sin(tilt), math.cos(tilt)
    return angle_of_vector(math.cos(lon) * cl, cl * so * ct - sl * st), math.asin(cl * so * st + sl * ct)


# ---- formatters ----
class Out:
    seconds = False
    ansi_chars = 0
def fsd(x):
    neg = x < 0; v = abs(x) + (1 / 7200 if Out.seconds else 1 / 120)
    d = int(v); f = v - d; m = int(f * 60)
    r = "%s%2d:%02d'" % ('-' if neg else '+', d, m)
    if Out.seconds: mm = f * 60; r += '%02d"' % int((mm - math.floor(mm)) * 60)
    return r
def fdeg(x):
    v = abs(x) + (1 / 7200 if Out.seconds else 1 / 120)
    d = int(v); f = v - d; m = int(f * 60)
    r = "%3d:%02d'" % (d, m)
    if Out.seconds: mm = f * 60; r += '%02d"' % int((mm - math.floor(mm)) * 60)
    return r
def fpos(deg):
    d = norm(deg + (1 / 7200 if Out.seconds else 1 / 120))
    w = int(d); s = w // 30; dg = w - 30 * s; fr = d - math.floor(d); mi = int(fr * 60)
    r = "%2d%s%02d" % (dg, SIGNS[s + 1][:3], mi)
    if Out.seconds: m = fr * 60; r += "'%02d\"" % int((m - math.floor(m)) * 60)
    return r
def fclock(h, m):
    while m > 59: m -= 60; h += 1
    while h < 0: h += 24
    while h > 23: h -= 24
    hh = h
    while hh > 12: hh -= 12
    while hh <= 0: hh += 12
    return "%2d:%02d%cm" % (hh, m, 'a' if h < 12 else 'p')
def ratio(az):
    a = az / DEG; sn, cs = math.sin(a), math.cos(a)
    if abs(sn) > abs(cs): u, v = 1.0, abs(cs / sn)
    else: u, v = abs(sn / cs), 1.0
    return u, 's' if sn < 0 else 'n', v, 'e' if cs > 0 else 'w'
def label4(c, i):
    return (c.names[i] + "    ")[:4] + ": "


# ---- displays ----
def horizon(c, lat_dm, restricted, zodiac_offset, user_offset, polar, center, last, star_order):
    phi = hm(lat_dm) / DEG
    ra, dec, az, alt = {}, {}, {}, {}
    for i in range(88):
        if restricted[i] and i not in (1, 2, 30): continue
        ra[i], dec[i] = rotate((c.lon[i] - zodiac_offset + user_offset) / DEG, c.lat[i] / DEG, OBLIQUITY)
    for i in ra:
        if i == 30: continue
        h = norm((ra[30] - ra[i]) * DEG + 90) / DEG
        h, d = rotate(h, dec[i], HALF_PI - phi)
        az[i], alt[i] = 360 - h * DEG, d * DEG
        if polar:
            a, b = rotate(az[i] / DEG, alt[i] / DEG, HALF_PI)
            az[i], alt[i] = a * DEG, b * DEG
    p = " " if Out.seconds else ""
    out = "Body %s%sAltitude%s %s%sAzimuth%s%s  Azi. Vector%s    " % ((p,) * 8)
    out += "%s Vector%s%s    Moon Vector\n\n" % ("Earth" if center == 1 else "Sun", p, p)
    dec_places = 2 if Out.seconds else 1; w = dec_places + 5
    for n in range(1, last + 1):
        i = n if n <= 40 else 40 + star_order[n - 40]
        if restricted[i] or 18 <= i <= 32: continue
        u, l1, v, l2 = ratio(az[i])
        if polar: l1 = 'd' if l1 == 's' else 'u'
        out += "%-4.4s: " % c.names[i] + fsd(alt[i]) + " " + fdeg(az[i])
        out += (" (%.3f%c" if Out.seconds else " (%.2f%c") % (u, l1) + " %.2f%c)" % (v, l2)
        out += " [%*.*f%*.*f] [%*.*f%*.*f]" % (w, dec_places, arc_difference(az[i], az[1]), w, dec_places,
                                                alt[1] - alt[i], w, dec_places, arc_difference(az[i], az[2]),
                                                w, dec_places, alt[2] - alt[i])
        if not Out.seconds:
            if i > 40: out += "  Star #%2d" % (i - 40)
            elif i > 32: out += "  Uranian #%d" % (i - 32)
        out += "\n"
    return out


def space(c, restricted, ephemeris):
    p = " " if Out.seconds else ""
    out = "Body%s    Angle%s%s%s%s    " % ((p,) * 5)
    out += "%sX axis%s%s%s    %sY axis%s%s%s    %sZ axis%s%s%s    %sLength\n" % ((p,) * 13)
    for i in range(41):
        if restricted[i] or 18 <= i <= 32: continue
        if not ephemeris and i in (2, 16, 17): continue
        x, y, z = c.sx[i], c.sy[i], c.sz[i]
        f = "[%11.7f] [%11.7f] [%11.7f] [%11.7f] [%11.7f]" if Out.seconds else "[%7.3f] [%7.3f] [%7.3f] [%7.3f] [%7.3f]"
        out += label4(c, i) + f % (c.lon[i], x, y, z, math.sqrt(x * x + y * y + z * z))
        if not Out.seconds and i > 32: out += "  Uranian #%d" % (i - 32)
        out += "\n"
    return out


def sector_table(c, restricted, center, plus, ephemeris):
    def frac(x): return ("%.3f" % (x - math.floor(x)))[1:]
    out = "Body  Sector "
    out += ("  Plus      House   Sign Loc. Ret. Latitude Velocity Sec.18 Sec.12\n" if Out.seconds
            else "Plus    House   Sign Ret. Latit. Veloc. 18 12\n")
    counts = [0] * 37; listed = listed_plus = 0
    for i in range(1, 88):
        if restricted[i] or i == center or 18 <= i <= 32: continue
        listed += 1
        v = (360 - c.sector[i]) / 10
        if v >= 36: v -= 36
        s = int(v) + 1; counts[s] += 1; listed_plus += plus[s]
        out += label4(c, i) + "Sec" + " %2d" % s + (frac(v) if Out.seconds else "") + " %c" % ('+' if plus[s] else '-')
        h = c.house[i]
        out += " [%2d%s house] " % (h, SUFFIX[h]) + fpos(c.lon[i]) + " %c " % ('R' if c.vel[i] < 0 else ' ')
        out += fsd(c.lat[i]) + " "
        if not ephemeris and i in (2, 16, 17):
            out += "_" * (8 if Out.seconds else 6)
        else:
            sp = abs(c.vel[i]) * DEG
            out += ('-' if c.vel[i] < 0 else '+')
            out += (("%7.5f" if sp < 10 else "%7.4f") if Out.seconds else ("%5.3f" if sp < 10 else "%5.2f")) % sp
        out += " %2d" % ((s - 1) // 2 + 1) + (frac(v / 2) if Out.seconds else "")
        out += " %2d" % ((s - 1) // 3 + 1) + (frac(v / 3) if Out.seconds else "")
        out += "\n"
    pc = sum(plus[1:37])
    out += "\nPlus zones: %d/%d = %.2f%% - " % (pc, 36, pc / 36 * 100)
    out += "Planets in plus zones: %d/%d = %.2f%%\n" % (listed_plus, listed, listed_plus / listed * 100 if listed else 0.0)
    for order in (range(1, 19), range(36, 18, -1)):
        out += "\nZone:" + "".join(" %2d%c" % (s, '+' if plus[s] else '-') for s in order)
        out += "\nNum :" + "".join(("  . " if counts[s] == 0 else " %2d " % counts[s]) for s in order)
    return out + "\n"


# The events of the rising test: object, kind, minutes, sign, motion, value.
EVENTS = [(1, 1, 0.0, 5, 2, 27.4), (2, 2, 59.99, 7, 0, 39.31), (5, 3, 725.5, 8, -2, 211.53),
          (7, 4, 1439.9, 12, -1, -46.45), (3, 1, 300.25, 1, 1, 359.99), (4, 3, 1000.0, 4, 2, 90.0)]

def events(c, month, day, year, weekday, event_list):
    out = ""
    for obj, kind, minutes, sign, motion, value in event_list:
        m = int(minutes)
        out += "(%s) %2d/%2d/%4d %s " % (WEEKDAYS[weekday][:3], month, day, year, fclock(m // 60, m % 60))
        marks = "()" if motion > 0 else ("<>" if motion == 0 else "[]")
        out += "%7.7s " % c.names[obj] + marks[0] + SIGNS[sign][:3] + marks[1] + " "
        out += ["rises  ", "zeniths", "sets   ", "nadirs "][kind - 1] + " at "
        if kind in (1, 3):
            sep = chr(248) if Out.ansi_chars else ':'
            u, l1, v, l2 = ratio(value)
            out += "%3d%s%02d'" % (int(value), sep, int((value - math.floor(value)) * 60))
            out += " (%.2f%c %.2f%c)" % (u, l1, v, l2)
        else:
            out += fsd(value)
        out += "\n"
    return out


def angle_lines(c, lon_dm, restricted, midheaven, zodiac_offset, user_offset, step, crossings):
    L0 = hm(lon_dm)
    ra, dec = {}, {}
    for j in range(1, 88):
        if restricted[j] and j != 30: continue
        a = midheaven if j == 30 else c.lon[j]
        ra[j], dec[j] = rotate((a - zodiac_offset + user_offset) / DEG, c.lat[j] / DEG, OBLIQUITY)
    cols = [j for j in range(1, 88) if not restricted[j] and not 18 <= j <= 32]
    out = "Object :" + "".join(" " + c.names[j][:3] for j in cols) + "\n------ :" + " ###" * len(cols)
    out += "\nMidheav: "
    if L0 < 0: L0 += 360
    mc, ic = {}, {}
    def lon_text(x): return "%3.0f%c" % (abs(x), 'e' if x < 0 else 'w')
    for j in cols:
        m = ra[30] - ra[j]
        if m < 0: m += TWO_PI
        if m > PI: m -= TWO_PI
        mc[j] = m * DEG + L0
        if mc[j] > 180: mc[j] -= 360
        out += lon_text(mc[j])
    out += "\nNadir  : "
    for j in cols:
        ic[j] = mc[j] + 180
        if ic[j] > 180: ic[j] -= 360
        out += lon_text(ic[j])
    out += "\nZenith : "
    for j in cols:
        z = dec[j] * DEG
        out += "%3.0f%c" % (abs(z), 's' if z < 0 else 'n')
    cur = {j: [10000.0, 10000.0] for j in cols}
    prev = {j: [10000.0, 10000.0] for j in cols}
    out += "\n\n"
    O = norm(ra[30] * DEG + L0) / DEG
    table = []
    phi = 80
    while phi >= -80:
        g = {}
        out += "Asc@%2d%c: " % (abs(phi), 'n' if phi >= 0 else 's')
        for j in cols:
            f = math.tan(dec[j]) * math.tan(phi / DEG)
            if f * f > 1:
                out += " -- "; g[j] = 10000.0; prev[j] = [10000.0, 10000.0]
                continue
            g[j] = math.asin(f)
            h = ra[j] - g[j]
            if h < 0: h += TWO_PI
            h = h - HALF_PI
            if h < 0: h += TWO_PI
            t = O - h
            if t < 0: t += TWO_PI
            if t > PI: t -= TWO_PI
            prev[j][0] = cur[j][0]; cur[j][0] = t * DEG
            out += lon_text(t * DEG)
        out += "\nDsc@%2d%c: " % (abs(phi), 'n' if phi >= 0 else 's')
        for j in cols:
            if g[j] == 10000.0:
                out += " -- "; continue
            t = O - (ra[j] + g[j] + HALF_PI)
            if t < 0: t += TWO_PI
            if t > PI: t -= TWO_PI
            prev[j][1] = cur[j][1]; cur[j][1] = t * DEG
            out += lon_text(t * DEG)
        out += "\n"
        if crossings:
            for h in cols:
                for o in cols:
                    for line in (0, 1):
                        v, A = prev[h][line], cur[h][line]
                        for mline, M in ((2, mc[o]), (3, ic[o])):
                            if len(table) < 750 and abs(v - A) < 180 and sign_of(M - v) != sign_of(M - A):
                                table.append((phi + step * abs(M - A) / abs(v - A), M, h, line, o, mline))
                        if h < o:
                            for oline in (0, 1):
                                F, H = prev[o][oline], cur[o][oline]
                                if abs(F - v) < 1e-7 and abs(H - A) < 1e-7: continue  # one line, no crossing
                                if len(table) < 750 and abs(v - A) + abs(F - H) < 180 and sign_of(F - v) != sign_of(H - A):
                                    p = abs(A - H) / (abs(A - H) + abs(v - F))
                                    table.append((phi + step * p, A + (v - A) * p, h, line, o, oline))
        phi -= step
    if crossings:
        out += "\n"
        # Insertion by latitude, northernmost first; equal latitudes keep their order.
        ordered = []
        for crossing in table:
            k = len(ordered)
            while k > 0 and ordered[k - 1][0] < crossing[0]: k -= 1
            ordered.insert(k, crossing)
        names = ["Ascendant ", "Descendant", "Midheaven ", "Nadir     "]
        for lat, lon, h, line, o, oline in ordered:
            out += c.names[h][:3] + " " + names[line] + " crosses " + c.names[o][:3] + " " + names[oline] + " "
            out += "at %s%c," % (fdeg(lon), 'E' if lon < 0 else 'W') + "%s%c\n" % (fdeg(lat), 'S' if lat < 0 else 'N')
        if not table: out += "No latitude crossings.\n"
    return out


def restricted_with(shown):
    return [i not in shown for i in range(88)]

BODIES = set(range(1, 18))
URANIANS = set(range(33, 41))

if __name__ == "__main__":
    case = sys.argv[1]
    S = Chart()
    if case == "horizon_north":
        print(horizon(S, 47.36, restricted_with(BODIES | URANIANS), 0.0, 0.0, False, 0, 40, None), end="")
    elif case == "horizon_south_seconds":
        Out.seconds = True
        print(horizon(S, -33.52, restricted_with(BODIES), 24.1, 0.0, False, 0, 40, None), end="")
    elif case == "horizon_polar_helio":
        print(horizon(S, 69.39, restricted_with(BODIES - {2, 16, 17}), 0.0, 0.0, True, 1, 40, None), end="")
    elif case == "horizon_stars":
        order = [0] + [48 - k for k in range(1, 48)]
        shown = set(range(1, 11)) | set(range(41, 88)) - {50, 60}
        print(horizon(S, 1.17, restricted_with(shown), 0.0, 0.0, False, 0, 87, order), end="")
    elif case == "space":
        print(space(S, restricted_with(BODIES | URANIANS | {0}), False), end="")
    elif case == "space_seconds_ephemeris":
        Out.seconds = True
        print(space(S, restricted_with(BODIES | {0, 33}), True), end="")
    elif case == "sectors":
        plus = [False] + [s in (1, 2, 3, 9, 10, 11, 12, 18, 19, 20, 27, 28, 29, 36) for s in range(1, 37)]
        print(sector_table(S, restricted_with(BODIES | URANIANS), 0, plus, False), end="")
    elif case == "sectors_seconds":
        Out.seconds = True
        plus = [False] + [s % 4 == 0 for s in range(1, 37)]
        print(sector_table(S, restricted_with(BODIES | {0}), 1, plus, True), end="")
    elif case == "events":
        print(events(S, 3, 20, 2010, 6, EVENTS), end="")
    elif case == "angle_lines_west":
        print(angle_lines(S, 122.20, restricted_with(set(range(1, 11))), S.lon[30], 0.0, 0.0, 5, True), end="")
    elif case == "angle_lines_east":
        print(angle_lines(S, -151.12, restricted_with(set(range(1, 6)) | {35}), S.lon[30] + 0.3, 0.0, 0.0, 20, False), end="")
    elif case == "angle_lines_dateline_none":
        print(angle_lines(S, 180.0, restricted_with({4}), S.lon[30], 0.0, 0.0, 80, True), end="")
