"""Traces the IAU constellation boundaries into the map's path commands.

The source is the boundary table that Debian's kstars-data ships as
cbounds.dat: for each constellation (Serpens in its two parts) a closed list
of points, right ascension in hours and declination in degrees, for the
equinox J2000 and about one degree apart. The IAU drew the boundaries along
the hour circles and parallels of the equinox B1875.0, so the points are
precessed back to it; there every boundary runs straight along right
ascension or declination, and rounding the corners to whole degrees keeps
every boundary that two constellations share the same on both sides.
"""
import math

# Entries 1 to 88 in alphabetical order, with the names cbounds.dat uses.
NAMES = [
    'Andromeda', 'Antlia', 'Apus', 'Aquarius', 'Aquila', 'Ara', 'Aries', 'Auriga', 'Bootes', 'Caelum',
    'Camelopardalis', 'Cancer', 'Canes Venatici', 'Canis Major', 'Canis Minor', 'Capricornus', 'Carina',
    'Cassiopeia', 'Centaurus', 'Cepheus', 'Cetus', 'Chamaeleon', 'Circinus', 'Columba', 'Coma Berenices',
    'Corona Australis', 'Corona Borealis', 'Corvus', 'Crater', 'Crux', 'Cygnus', 'Delphinus', 'Dorado', 'Draco',
    'Equuleus', 'Eridanus', 'Fornax', 'Gemini', 'Grus', 'Hercules', 'Horologium', 'Hydra', 'Hydrus', 'Indus',
    'Lacerta', 'Leo', 'Leo Minor', 'Lepus', 'Libra', 'Lupus', 'Lynx', 'Lyra', 'Mensa', 'Microscopium',
    'Monoceros', 'Musca', 'Norma', 'Octans', 'Ophiuchus', 'Orion', 'Pavo', 'Pegasus', 'Perseus', 'Phoenix',
    'Pictor', 'Pisces', 'Piscis Austrinus', 'Puppis', 'Pyxis', 'Reticulum', 'Sagitta', 'Sagittarius',
    'Scorpius', 'Sculptor', 'Scutum', 'Serpens', 'Sextans', 'Taurus', 'Telescopium', 'Triangulum',
    'Triangulum Australe', 'Tucana', 'Ursa Major', 'Ursa Minor', 'Vela', 'Virgo', 'Volans', 'Vulpecula',
]

# Julian day of the equinox B1875.0.
B1875 = 2405889.258550475

MOVES = {'l': (-1, 0), 'r': (1, 0), 'u': (0, -1), 'd': (0, 1)}


def read_cbounds(lines):
    """[(name, [(ra degrees, dec degrees), ...]), ...] of a cbounds.dat."""
    out = []
    for line in lines:
        if line.startswith(':'):
            out.append((line[1:].strip(), []))
        elif line.strip() and not line.startswith('#'):
            fields = line.split()
            out[-1][1].append((float(fields[0]) * 15.0, float(fields[1])))
    return out


def precess_from_j2000(ra, dec, jd):
    """IAU 1976 precession of a J2000 place (degrees) to the equinox of jd."""
    t = (jd - 2451545.0) / 36525.0
    zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t ** 3) / 3600.0
    z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t ** 3) / 3600.0
    theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t ** 3) / 3600.0
    a, d, th = math.radians(ra + zeta), math.radians(dec), math.radians(theta)
    x = math.cos(th) * math.cos(d) * math.cos(a) - math.sin(th) * math.sin(d)
    y = math.cos(d) * math.sin(a)
    w = math.sin(th) * math.cos(d) * math.cos(a) + math.cos(th) * math.sin(d)
    return (math.degrees(math.atan2(y, x)) + z) % 360.0, math.degrees(math.asin(max(-1.0, min(1.0, w))))


def whole_degree(value):
    # The B1875 corners lie on a grid of minutes; precession leaves a few
    # millionths of a degree, which would tip a half degree either way.
    return math.floor(round(value * 120) / 120 + 0.5)


def corners(points):
    """The boundary in B1875 whole degrees, closed, without repeated points.
    A visit to the pole (a ring closed over it) is left out: on the map the
    ring ends at the top or bottom edge."""
    out = []
    for ra, dec in points:
        r, d = precess_from_j2000(ra, dec, B1875)
        if abs(d) > 89:
            continue
        p = (whole_degree(r) % 360, whole_degree(d))
        if not out or out[-1] != p:
            out.append(p)
    if out[0] != out[-1]:
        out.append(out[0])
    return out


def unit_moves(points, drawn=True):
    """Map moves (dx, dy, drawn) between consecutive corners: x = 360 - ra."""
    moves = []
    for (r1, d1), (r2, d2) in zip(points, points[1:]):
        dra = (r2 - r1 + 180) % 360 - 180
        if drawn and dra and d2 != d1:
            raise SystemExit('a boundary runs neither along an hour circle nor a parallel')
        moves += [(-1 if dra > 0 else 1, 0, drawn)] * abs(dra)
        moves += [(0, -1 if d2 > d1 else 1, drawn)] * abs(d2 - d1)
    return moves


def line_steps(letter, x, y):
    """Steps of L, R, D and U: to the next multiple of 15 in x, of 10 in y."""
    if letter == 'L':
        return (x + 599) % 15 + 1
    if letter == 'R':
        return 15 - (x + 600) % 15
    if letter == 'D':
        return 10 - y % 10
    return (y - 1) % 10 + 1


def decode(x, y, path):
    """The unit moves (dx, dy, drawn) of a path, as the map drawer runs it."""
    moves = []
    i = 0
    while i < len(path):
        drawn = path[i] != 'b'
        if not drawn:
            i += 1
        letter = path[i]
        i += 1
        if letter in MOVES:
            j = i
            while j < len(path) and path[j].isdigit():
                j += 1
            count = int(path[i:j]) if j > i else 1
            i = j
        else:
            count = line_steps(letter, x, y)
            letter = letter.lower()
        dx, dy = MOVES[letter]
        for _ in range(count):
            x = (x + dx) % 360
            y += dy
            moves.append((dx, dy, drawn))
    return moves


def encode(x, y, moves):
    """The shortest commands, run by run: a whole line step where one fits."""
    out = []
    i = 0
    while i < len(moves):
        j = i
        while j < len(moves) and moves[j] == moves[i]:
            j += 1
        dx, dy, drawn = moves[i]
        letter = next(k for k, v in MOVES.items() if v == (dx, dy))
        left = j - i
        while left > 0:
            take = line_steps(letter.upper(), x, y)
            if drawn and take <= left and y >= 1:
                out.append(letter.upper())
            else:
                take = left
                out.append(('' if drawn else 'b') + letter + (str(left) if left > 1 else ''))
            x = (x + dx * take) % 360
            y += dy * take
            left -= take
        i = j
    return ''.join(out)


def holds(parts, ra, dec):
    """Whether the sky point lies inside one of the closed corner lists; a
    ring round a pole is closed over that pole."""
    for part in parts:
        pts = [part[0]]
        for r, d in part[1:]:
            pts.append((pts[-1][0] + (r - pts[-1][0] + 180) % 360 - 180, d))
        if pts[-1][0] != pts[0][0]:
            pole = 90 if max(d for _, d in part) > 0 else -90
            pts += [(pts[-1][0], pole), (pts[0][0], pole), pts[0]]
        for k in range(-2, 3):
            x = ra + 360 * k
            inside = False
            for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
                if (y1 > dec) != (y2 > dec) and x < x1 + (dec - y1) * (x2 - x1) / (y2 - y1):
                    inside = not inside
            if inside:
                return True
    return False


def clearance(parts, ra, dec):
    best = 1e9
    for part in parts:
        for (x1, y1), (x2, y2) in zip(part, part[1:]):
            x2 = x1 + (x2 - x1 + 180) % 360 - 180
            for k in range(-1, 2):
                x = ra + 360 * k
                dx, dy = x2 - x1, y2 - y1
                t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((x - x1) * dx + (dec - y1) * dy) / (dx * dx + dy * dy)))
                best = min(best, math.hypot(x - x1 - t * dx, dec - y1 - t * dy))
    return best


def label_digits(x, y, moves, parts):
    """The label fractions (1 to 9 eighths plus one) whose point lies inside
    the constellation and farthest from its boundary, over the extent the
    drawer finds (the drawn steps, x followed along the outline without
    wrapping, so that an outline across the first hour keeps its extent)."""
    xs, ys = [], []
    for dx, dy, drawn in moves:
        x += dx
        y += dy
        if drawn:
            xs.append(x)
            ys.append(y)
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    best = None
    for a in range(1, 10):
        for b in range(1, 10):
            lx = x0 + (x1 - x0) * (a - 1) // 8
            ly = y0 + (y1 - y0) * (b - 1) // 8
            ra, dec = (360 - lx % 360) % 360, 90 - ly
            inside = holds(parts, ra, dec)
            # A label beside an edge of the unturned map would be cut off.
            clear_of_edge = 5 <= lx % 360 <= 355 and 4 <= ly <= 176
            score = (inside, clear_of_edge, clearance(parts, ra, dec) * (1 if inside else -1))
            if best is None or score > best[0]:
                best = (score, a, b)
    if not best[0][0]:
        raise SystemExit('no label place inside a constellation')
    return best[1], best[2]


def constellation_paths(bounds):
    """The 88 path texts in table order."""
    by_name = {}
    for name, points in bounds:
        key = 'Serpens' if name.startswith('Serpens') else name
        by_name.setdefault(key, []).append((name, corners(points)))
    texts = []
    for name in NAMES:
        parts = [p for _, p in sorted(by_name[name])]  # Serpens Caput, then Cauda
        ra0, dec0 = parts[0][0]
        x, y = 360 - ra0, 90 - dec0
        moves = unit_moves(parts[0])
        for previous, part in zip(parts, parts[1:]):
            moves += unit_moves([previous[-1], part[0]], drawn=False)
            moves += unit_moves(part)
        path = encode(x, y, moves)
        if decode(x, y, path) != moves:
            raise SystemExit('the path of %s does not run back' % name)
        a, b = label_digits(x, y, moves, parts)
        hours, degrees = divmod(ra0, 15)
        texts.append('%d%d%02d%02d%s%02d%s' % (a, b, hours, degrees, '+' if dec0 >= 0 else '-', abs(dec0), path))
    return texts
