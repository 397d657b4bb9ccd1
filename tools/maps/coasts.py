"""Traces the world's coasts into the map's direction strings.

The source is GSHHG, the public shoreline database, as Debian's GMT writes it
out in plain text (`gmt coast -Rg -Dl -W -M`): the outline cut into pieces at
the edges of GMT's storage bins. The pieces are joined back into closed
polygons, the named regions are picked out of them (islands whole, the long
continental coasts cut into consecutive pieces), and each is traced in steps
of one degree along the eight compass directions.
"""
import collections
import math

# A trace moves to the next lattice point only once the outline is more than
# this many degrees away from the current one along an axis: every traced
# point stays within HOLD * sqrt(2) < 1 degree of the outline, and the trace
# does not stutter where the outline runs along a half degree.
HOLD = 0.65

LETTERS = {(0, 1): 'U', (0, -1): 'D', (-1, 0): 'L', (1, 0): 'R',
           (1, 1): 'E', (1, -1): 'F', (-1, -1): 'G', (-1, 1): 'H'}

# The continental coasts that several regions share, cut where the next
# region begins: (level, a point inside, the cutting points in order). Points
# are (degrees east, degrees north).
RINGS = {
    'eurasia': (1, (40.0, 55.0), [(43.3, 68.6), (26.2, 40.0), (67.0, 24.8), (130.7, 42.3), (190.3, 66.0)]),
    'namerica': (1, (-100.0, 50.0), [(-132.5, 54.7), (-67.0, 44.8), (-141.0, 69.6)]),
    'antarctica': (1, None, [(180.0, -78.0), (0.0, -70.0)]),
}

# The regions in drawing order: name with its colour digit, and where its
# outline comes from. ('island', level, point): the polygon of that level
# holding the point (level 1 land, 2 lakes), else the one nearest to it.
# ('piece', ring, n): the n-th cut of a shared coast. ('join', level,
# points): the island holding the first point, with the islands holding the
# others visited from their nearest points across the narrow straits.
REGIONS = [
    ('5EUROPE', 'piece', 'eurasia', 0),
    ('5ENGLAND', 'island', 1, (-2.0, 54.0)),
    ('5IRELAND', 'island', 1, (-8.0, 53.4)),
    ('5ICELAND', 'island', 1, (-19.0, 65.0)),
    ('5SVALBARD', 'island', 1, (16.0, 78.5)),
    ('5MIDDLE EAST', 'piece', 'eurasia', 1),
    ('5SARDINIA', 'island', 1, (9.0, 40.0)),
    ('5CRETE', 'island', 1, (25.0, 35.2)),
    ('5CYPRUS', 'island', 1, (33.0, 35.0)),
    ('0CASPAIN SEA', 'island', 2, (50.0, 42.0)),
    ('0ARAL SEA', 'island', 2, (60.0, 45.0)),
    ('6ASIA S', 'piece', 'eurasia', 2),
    ('6JAPAN', 'join', 1, [(139.0, 36.5), (131.0, 32.5), (133.5, 33.7), (143.0, 43.5)]),
    ('6TAIWAN', 'island', 1, (121.0, 23.7)),
    ('6SRI LANKA', 'island', 1, (80.7, 7.8)),
    ('2PHILIPPINES', 'island', 1, (121.0, 16.0)),
    ('6SIBERIA', 'piece', 'eurasia', 3),
    ('6RUSSIA', 'piece', 'eurasia', 4),
    ('6SAKHALIN', 'island', 1, (143.0, 50.0)),
    ('6WRANGEL I.', 'island', 1, (180.5, 71.2)),
    ('6SIBERIAN I.', 'island', 1, (140.0, 75.5)),
    ('6SEVERNAYA', 'island', 1, (96.0, 79.5)),
    ('6ZEMLYA', 'island', 1, (102.0, 78.5)),
    ('6NOVAYA', 'join', 1, [(60.0, 75.0), (56.0, 71.0)]),
    ('4NORTH AMERICA S', 'piece', 'namerica', 0),
    ('0SALT LAKE', 'island', 2, (-112.5, 41.1)),
    ('4HAWAII', 'island', 1, (-155.5, 19.6)),
    ('4CUBA', 'island', 1, (-79.0, 21.7)),
    ('4HAITI', 'island', 1, (-71.0, 19.0)),
    ('4JAMAICA', 'island', 1, (-77.3, 18.1)),
    ('4PUERTO RICO', 'island', 1, (-66.5, 18.2)),
    ('4NASSAU', 'island', 1, (-78.0, 24.5)),
    ('4CANADA', 'piece', 'namerica', 1),
    ('0GREAT LAKES', 'island', 2, (-82.5, 44.8)),
    ('0SLAVE LAKE', 'island', 2, (-114.0, 61.5)),
    ('0BEAR LAKE', 'island', 2, (-121.0, 66.0)),
    ('0LAKE WINNIPEG', 'island', 2, (-97.5, 52.5)),
    ('4BAFFIN I.', 'island', 1, (-70.0, 68.0)),
    ('4VICTORIA I.', 'island', 1, (-110.0, 71.0)),
    ('4ALASKA', 'piece', 'namerica', 2),
    ('4GREENLAND', 'island', 1, (-40.0, 72.0)),
    ('3SOUTH AMERICA', 'island', 1, (-60.0, -10.0)),
    ('3FALKLAND ISLANDS', 'island', 1, (-59.0, -51.8)),
    ('3GALAPAGOS I.', 'island', 1, (-91.1, -0.6)),
    ('1AFRICA', 'island', 1, (20.0, 0.0)),
    ('1MADAGASCAR', 'island', 1, (47.0, -19.0)),
    ('0LAKE VICTORIA', 'island', 2, (33.0, -1.0)),
    ('0LAKE CHAD', 'island', 2, (14.0, 13.0)),
    ('2AUSTRALIA', 'island', 1, (134.0, -25.0)),
    ('2NEW ZEALAND N', 'island', 1, (175.5, -38.5)),
    ('2NEW ZEALAND S', 'island', 1, (170.5, -44.0)),
    ('2TASMANIA', 'island', 1, (146.5, -42.0)),
    ('2FIJI', 'island', 1, (178.0, -17.8)),
    ('2NEW GUINEA', 'island', 1, (141.0, -5.0)),
    ('2BORNEO', 'island', 1, (114.0, 1.0)),
    ('2SUMATRA', 'island', 1, (101.0, 0.0)),
    ('2JAVA', 'island', 1, (110.0, -7.3)),
    ('2CELEBES', 'island', 1, (121.0, -2.0)),
    ('7ANTARCTICA W', 'piece', 'antarctica', 0),
    ('7ANTARCTICA E', 'piece', 'antarctica', 1),
]


def read_gmt_dump(lines):
    """The pieces of a `gmt coast -M` dump as (level, [(east, north), ...])."""
    pieces = []
    current = None
    for line in lines:
        if line.startswith('>'):
            current = []
            pieces.append((int(line.split('Level')[1]), current))
        elif line.strip():
            east, north = line.split()[:2]
            current.append((float(east), float(north)))
    return pieces


def point_key(p):
    return (round(p[0], 5) % 360, round(p[1], 5))


def join_pieces(pieces):
    """Closed polygons from bin pieces that end where the next one starts."""
    polygons = []
    loose = []
    for piece in pieces:
        if len(piece) < 2:
            continue
        (polygons if point_key(piece[0]) == point_key(piece[-1]) else loose).append(piece)
    by_start = collections.defaultdict(list)
    for i, piece in enumerate(loose):
        by_start[point_key(piece[0])].append(i)
    used = [False] * len(loose)
    for i in range(len(loose)):
        if used[i]:
            continue
        used[i] = True
        chain = list(loose[i])
        while point_key(chain[-1]) != point_key(chain[0]):
            following = [j for j in by_start.get(point_key(chain[-1]), []) if not used[j]]
            if not following:
                raise SystemExit('a coast piece does not join up at %r' % (chain[-1],))
            used[following[0]] = True
            chain.extend(loose[following[0]][1:])
        polygons.append(chain)
    return polygons


def distance(a, b):
    """Degrees on the map between two (east, north) points."""
    return math.hypot((a[0] - b[0] + 180) % 360 - 180, a[1] - b[1])


def unwrap(points):
    """The same points with east longitudes made continuous across 0 and 360."""
    out = [points[0]]
    for east, north in points[1:]:
        previous = out[-1][0]
        out.append((previous + ((east - previous + 180) % 360 - 180), north))
    return out


def holds(polygon, point):
    pts = unwrap(polygon)
    mean = sum(p[0] for p in pts) / len(pts)
    x0 = point[0] + 360 * round((mean - point[0]) / 360)
    for x in (x0, x0 - 360, x0 + 360):
        y = point[1]
        inside = False
        for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                inside = not inside
        if inside:
            return True
    return False


def pick(polygons, point):
    holding = [p for p in polygons if holds(p, point)]
    if holding:
        return min(holding, key=len)
    return min(polygons, key=lambda p: min(distance(q, point) for q in p))


def loop_from(polygon, start):
    body = polygon[:-1] if point_key(polygon[0]) == point_key(polygon[-1]) else polygon
    body = body[start:] + body[:start]
    return body + body[:1]


def nearest_index(points, point):
    return min(range(len(points)), key=lambda i: distance(points[i], point))


def cut_ring(polygon, cuts, western_first):
    """The ring cut at the vertices nearest the cutting points, in their order."""
    ring = polygon[:-1] if point_key(polygon[0]) == point_key(polygon[-1]) else polygon
    for attempt in (ring, ring[::-1]):
        at = [nearest_index(attempt, c) for c in cuts]
        order = [(i - at[0]) % len(attempt) for i in at]
        if order != sorted(order):
            continue
        pieces = []
        for j, i in enumerate(at):
            length = (at[(j + 1) % len(at)] - i) % len(attempt)
            pieces.append([attempt[(i + t) % len(attempt)] for t in range(length + 1)])
        # Of a ring cut in two, the first piece is the western hemisphere's.
        if western_first and not 180 <= pieces[0][len(pieces[0]) // 2][0] % 360 <= 360:
            continue
        return pieces
    raise SystemExit('the cutting points do not follow the ring')


def joined_islands(polygons, points):
    hub = loop_from(pick(polygons, points[0]), 0)
    visits = collections.defaultdict(list)
    for point in points[1:]:
        island = pick(polygons, point)
        h, s = min(((i, j) for i in range(len(hub) - 1) for j in range(len(island) - 1)),
                   key=lambda ij: distance(hub[ij[0]], island[ij[1]]))
        visits[h].append(loop_from(island, s))
    path = []
    for i, p in enumerate(hub):
        path.append(p)
        for loop in visits.get(i, []):
            path.extend(loop)
            path.append(p)
    return path


def region_outlines(pieces):
    """(name, outline) of every region, the outline as (east, north) points."""
    levels = {level: join_pieces([p for l, p in pieces if l == level]) for level in (1, 2)}
    rings = {}
    for name, (level, inside, cuts) in RINGS.items():
        if inside is None:
            # The one land that reaches round the pole: its ring holds no point.
            polygon = max((p for p in levels[level] if min(q[1] for q in p) < -60), key=len)
        else:
            polygon = pick(levels[level], inside)
        rings[name] = cut_ring(polygon, cuts, inside is None)
    outlines = []
    for name, kind, a, b in REGIONS:
        if kind == 'piece':
            outlines.append((name, rings[a][b]))
        elif kind == 'island':
            outlines.append((name, loop_from(pick(levels[a], b), 0)))
        else:
            outlines.append((name, joined_islands(levels[a], b)))
    return outlines


def lattice(point):
    return (math.floor(point[0] + 0.5), math.floor(point[1] + 0.5))


def step_towards(current, target):
    return ((target[0] > current[0]) - (target[0] < current[0]),
            (target[1] > current[1]) - (target[1] < current[1]))


def trace(outline):
    """Start lattice point and king moves (east, north) along an outline; the
    moves end on the lattice point of the outline's last point."""
    pts = unwrap(outline)
    current = lattice(pts[0])
    start = current
    moves = []
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        n = max(1, int(math.hypot(x2 - x1, y2 - y1) / 0.02))
        for i in range(1, n + 1):
            x = x1 + (x2 - x1) * i / n
            y = y1 + (y2 - y1) * i / n
            while True:
                dx = (x - current[0] > HOLD) - (current[0] - x > HOLD)
                dy = (y - current[1] > HOLD) - (current[1] - y > HOLD)
                if dx == 0 and dy == 0:
                    break
                moves.append((dx, dy))
                current = (current[0] + dx, current[1] + dy)
    end = lattice(pts[-1])
    while current != end:
        move = step_towards(current, end)
        moves.append(move)
        current = (current[0] + move[0], current[1] + move[1])
    return start, without_spurs(cut_corners(moves))


def without_spurs(moves):
    """The moves without their spurs: a move straight back along the one
    before it traces no coast, only a line out and back where the outline
    wavers across the middle between two lattice points (the fjords of
    Greenland would be hatched with them). Dropping the pair keeps every
    other point. An island that is nothing but a spur (Crete, Cyprus) keeps
    its line."""
    kept = []
    for move in moves:
        if kept and kept[-1] == (-move[0], -move[1]):
            kept.pop()
        else:
            kept.append(move)
    return kept if kept else moves


def cut_corners(moves):
    """Two moves that add up to one king move become that move: the corner
    point between them goes, every other point stays."""
    out = []
    for move in moves:
        if out:
            total = (out[-1][0] + move[0], out[-1][1] + move[1])
            if total != (0, 0) and abs(total[0]) <= 1 and abs(total[1]) <= 1:
                out[-1] = total
                continue
        out.append(move)
    return out


def start_field(start):
    west = (-start[0] + 180) % 360 - 180
    north = start[1]
    return '%s%03d%s%02d' % ('+' if west >= 0 else '-', abs(west), '+' if north >= 0 else '-', abs(north))


def simplified(points, tolerance):
    """Douglas-Peucker: the fewest points whose polyline stays within
    tolerance degrees of the given one."""
    pts = unwrap(points)
    keep = [False] * len(pts)
    keep[0] = keep[-1] = True
    stack = [(0, len(pts) - 1)]
    while stack:
        i, j = stack.pop()
        (x1, y1), (x2, y2) = pts[i], pts[j]
        worst, at = -1.0, None
        for k in range(i + 1, j):
            x, y = pts[k]
            dx, dy = x2 - x1, y2 - y1
            t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
            d = math.hypot(x - x1 - t * dx, y - y1 - t * dy)
            if d > worst:
                worst, at = d, k
        if at is not None and worst > tolerance:
            keep[at] = True
            stack += [(i, at), (at, j)]
    return [p for p, k in zip(pts, keep) if k]
