# Builds the expected reference tables of reference_test.cpp from the rows of
# the tables as written down for the program's users, independently of the
# program's own code:
#   python3 reference_model.py signs > signs.txt   (and objects, objects_all,
#   aspects, constellations, planets)
import math
import sys

signs = ["", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
         "Sagittarius", "Capricorn", "Aquarius", "Pisces"]
english = ["", "Ram", "Bull", "Twins", "Crab", "Lion", "Virgin", "Scales", "Scorpion", "Archer",
           "Sea Goat", "Water Bearer", "Fishes"]
houses = ["", "Personality", "Money", "Communication", "Home", "Children", "Servants", "Marriage",
          "Death", "Long Journeys Over Water", "Career", "Friends", "Troubles"]
sign_ruler_names = ["", "Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury", "Venus", "Pluto",
                    "Jupiter", "Saturn", "Uranus", "Neptune"]
suffix = ["", "st", "nd", "rd"] + ["th"] * 9


def signs_table():
    out = ["Zodivane signs and houses:",
           "Sign        English name      House Traditional name" + " " * 19 + "Ruler", ""]
    for i in range(1, 13):
        out.append("%-12sthe %-14s%2d%s  House of %-24s  %s" %
                   (signs[i], english[i], i, suffix[i], houses[i], sign_ruler_names[i]))
    return out


# No., name, rules, co-rules, exalted in (sign numbers, 0 none); the S.Node
# stands for object 17 without ephemeris files and rules Leo.
objects = [
    (1, "Sun", 5, 0, 1), (2, "Moon", 4, 0, 2), (3, "Mercury", 3, 6, 11), (4, "Venus", 7, 2, 12),
    (5, "Mars", 1, 8, 10), (6, "Jupiter", 9, 12, 4), (7, "Saturn", 10, 11, 7), (8, "Uranus", 11, 0, 8),
    (9, "Neptune", 12, 0, 9), (10, "Pluto", 8, 0, 6), (11, "Chiron", 12, 0, 4), (12, "Ceres", 2, 0, 4),
    (13, "Pallas", 6, 0, 10), (14, "Juno", 7, 0, 5), (15, "Vesta", 8, 0, 11), (16, "Node", 11, 0, 6),
    (17, "S.Node", 5, 0, 12), (18, "Fortune", 12, 0, 9), (19, "Vertex", 7, 0, 12),
    (20, "East Point", 1, 0, 10), (21, "Ascendant", 1, 0, 5), (22, "2nd Cusp", 2, 0, 6),
    (23, "3rd Cusp", 3, 0, 7), (24, "Nadir", 4, 0, 8), (25, "5th Cusp", 5, 0, 9),
    (26, "6th Cusp", 6, 0, 10), (27, "Descendant", 7, 0, 11), (28, "8th Cusp", 8, 0, 12),
    (29, "9th Cusp", 9, 0, 1), (30, "Midheaven", 10, 0, 2), (31, "11th Cusp", 11, 0, 3),
    (32, "12th Cusp", 12, 0, 4), (33, "Cupido", 7, 0, 3), (34, "Hades", 8, 0, 6), (35, "Zeus", 5, 0, 1),
    (36, "Kronos", 10, 0, 9), (37, "Apollon", 9, 0, 11), (38, "Admetos", 6, 0, 8),
    (39, "Vulkanus", 1, 0, 5), (40, "Poseidon", 9, 0, 12),
]


def three(sign):
    return signs[sign][:3] if sign else "   "


def opposite(sign):
    return (sign + 5) % 12 + 1 if sign else 0


def objects_table(all_objects):
    out = ["Zodivane planets and objects:",
           "No. Name       Rule Co-Rule Fall Co-Fall Exalt Debilitate", ""]
    for n, name, r, k, e in objects:
        if not all_objects and n > 20:
            continue
        row = "%2d %-12s" % (n, name) + three(r) + "  " + three(k) + "     " + three(opposite(r)) + "  " + \
            three(opposite(k)) + "     " + three(e) + "   " + three(opposite(e))
        if 21 <= n <= 32:
            row += "  House Cusp #%d" % (n - 20)
        elif n >= 33:
            row += "  Uranian #%d" % (n - 32)
        out.append(row)
    return out


aspects = [
    ("Conjunct", "Con", 0.0, 7, "Circle with extending line"),
    ("Opposite", "Opp", 180.0, 7, "Two circles joined by line"),
    ("Square", "Squ", 90.0, 7, "Quadrilateral"),
    ("Trine", "Tri", 120.0, 7, "Triangle"),
    ("Sextile", "Sex", 60.0, 6, "Six pointed asterisk"),
    ("Inconjunct", "Inc", 150.0, 3, "'K' rotated right"),
    ("Semisextile", "SSx", 30.0, 3, "'K' rotated left"),
    ("Semisquare", "SSq", 45.0, 3, "Acute angle"),
    ("Sesquiquadrate", "Ses", 135.0, 3, "Square with extending lines"),
    ("Quintile", "Qui", 72.0, 2, "Letter 'Q'"),
    ("Biquintile", "BQn", 144.0, 2, "'+' over '-'"),
    ("Semiquintile", "SQn", 36.0, 1, "'-' over '+'"),
    ("Septile", "Sep", 360 / 7, 1, "Number '7'"),
    ("Novile", "Nov", 40.0, 1, "Number '9'"),
    ("Binovile", "BNv", 80.0, 1, "'9' under Roman 'II'"),
    ("Biseptile", "BSp", 720 / 7, 1, "'7' under Roman 'II'"),
    ("Triseptile", "TSp", 1080 / 7, 1, "'7' under Roman 'III'"),
    ("Quatronovile", "QNv", 160.0, 1, "'9' under Roman 'IV'"),
]


def aspects_table(orb_override):
    out = ["Zodivane aspects:", "No. Name         Abbrev. Angle    Orb          Description of glyph", ""]
    for i, (name, abbrev, angle, orb, glyph) in enumerate(aspects, 1):
        orb = orb_override.get(i, orb)
        out.append("%2d %-15s(%s) %6.2f +/- %1.0f degrees - %s" % (i, name, abbrev, angle, orb, glyph))
    return out


# No., name, abbreviation, meaning, genitive as the atlases print it.
constellations = [
    ("Andromeda", "And", "the Chained Maiden", "Andromedae"),
    ("Antlia", "Ant", "the Air Pump", "Antliae"),
    ("Apus", "Aps", "the Bird of Paradise", "Apodis"),
    ("Aquarius", "Aqu", "the Water Bearer", "Aquarii"),
    ("Aquila", "Aql", "the Eagle", "Aquilae"),
    ("Ara", "Ara", "the Altar", "Arae"),
    ("Aries", "Ari", "the Ram", "Arietis"),
    ("Auriga", "Aur", "the Charioteer", "Aurigae"),
    ("Bootes", "Boo", "the Herdsman", "Bootis"),
    ("Caelum", "Cae", "the Chisel", "Caeli"),
    ("Camelopardalis", "Cam", "the Giraffe", "Camelopardalis"),
    ("Cancer", "Cnc", "the Crab", "Cancri"),
    ("Canes Venatici", "CVn", "the Hunting Dogs", "Canum Venaticorum"),
    ("Canis Major", "CMa", "the Great Dog", "Canis Majoris"),
    ("Canis Minor", "CMi", "the Little Dog", "Canis Minoris"),
    ("Capricornus", "Cap", "the Sea Goat", "Capricorni"),
    ("Carina", "Car", "the Keel", "Carinae"),
    ("Cassiopeia", "Cas", "the Seated Queen", "Cassiopeiae"),
    ("Centaurus", "Cen", "the Centaur", "Centauri"),
    ("Cepheus", "Cep", "the King", "Cephei"),
    ("Cetus", "Cet", "the Sea Monster", "Ceti"),
    ("Chamaeleon", "Cha", "the Chameleon", "Chamaeleontis"),
    ("Circinus", "Cir", "the Compasses", "Circini"),
    ("Columba", "Col", "the Dove", "Columbae"),
    ("Coma Berenices", "Com", "Berenice's Hair", "Comae Berenices"),
    ("Corona Australis", "CrA", "the Southern Crown", "Coronae Australis"),
    ("Corona Borealis", "CrB", "the Northern Crown", "Coronae Borealis"),
    ("Corvus", "Crv", "the Crow", "Corvi"),
    ("Crater", "Crt", "the Cup", "Crateris"),
    ("Crux", "Cru", "the Southern Cross", "Crucis"),
    ("Cygnus", "Cyg", "the Swan", "Cygni"),
    ("Delphinus", "Del", "the Dolphin", "Delphini"),
    ("Dorado", "Dor", "the Dolphinfish", "Doradus"),
    ("Draco", "Dra", "the Dragon", "Draconis"),
    ("Equuleus", "Equ", "the Little Horse", "Equulei"),
    ("Eridanus", "Eri", "the River", "Eridani"),
    ("Fornax", "For", "the Furnace", "Fornacis"),
    ("Gemini", "Gem", "the Twins", "Geminorum"),
    ("Grus", "Gru", "the Crane", "Gruis"),
    ("Hercules", "Her", "the Strongman", "Herculis"),
    ("Horologium", "Hor", "the Clock", "Horologii"),
    ("Hydra", "Hya", "the Water Snake", "Hydrae"),
    ("Hydrus", "Hyi", "the Lesser Water Snake", "Hydri"),
    ("Indus", "Ind", "the Indian", "Indi"),
    ("Lacerta", "Lac", "the Lizard", "Lacertae"),
    ("Leo", "Leo", "the Lion", "Leonis"),
    ("Leo Minor", "LMi", "the Little Lion", "Leonis Minoris"),
    ("Lepus", "Lep", "the Hare", "Leporis"),
    ("Libra", "Lib", "the Scales", "Librae"),
    ("Lupus", "Lup", "the Wolf", "Lupi"),
    ("Lynx", "Lyn", "the Lynx", "Lyncis"),
    ("Lyra", "Lyr", "the Lyre", "Lyrae"),
    ("Mensa", "Men", "the Table Mountain", "Mensae"),
    ("Microscopium", "Mic", "the Microscope", "Microscopii"),
    ("Monoceros", "Mon", "the Unicorn", "Monocerotis"),
    ("Musca", "Mus", "the Fly", "Muscae"),
    ("Norma", "Nor", "the Carpenter's Square", "Normae"),
    ("Octans", "Oct", "the Octant", "Octantis"),
    ("Ophiuchus", "Oph", "the Serpent Bearer", "Ophiuchi"),
    ("Orion", "Ori", "the Hunter", "Orionis"),
    ("Pavo", "Pav", "the Peacock", "Pavonis"),
    ("Pegasus", "Peg", "the Winged Horse", "Pegasi"),
    ("Perseus", "Per", "the Hero", "Persei"),
    ("Phoenix", "Phe", "the Phoenix", "Phoenicis"),
    ("Pictor", "Pic", "the Painter's Easel", "Pictoris"),
    ("Pisces", "Psc", "the Fishes", "Piscium"),
    ("Piscis Austrinus", "PsA", "the Southern Fish", "Piscis Austrini"),
    ("Puppis", "Pup", "the Stern", "Puppis"),
    ("Pyxis", "Pyx", "the Mariner's Compass", "Pyxidis"),
    ("Reticulum", "Ret", "the Net", "Reticuli"),
    ("Sagitta", "Sge", "the Arrow", "Sagittae"),
    ("Sagittarius", "Sgr", "the Archer", "Sagittarii"),
    ("Scorpius", "Sco", "the Scorpion", "Scorpii"),
    ("Sculptor", "Scl", "the Sculptor", "Sculptoris"),
    ("Scutum", "Sct", "the Shield", "Scuti"),
    ("Serpens Caput/Cauda", "Ser", "Head/Tail of the Snake", "Serpentis"),
    ("Sextans", "Sex", "the Sextant", "Sextantis"),
    ("Taurus", "Tau", "the Bull", "Tauri"),
    ("Telescopium", "Tel", "the Telescope", "Telescopii"),
    ("Triangulum", "Tri", "the Triangle", "Trianguli"),
    ("Triangulum Australe", "TrA", "the Southern Triangle", "Trianguli Australis"),
    ("Tucana", "Tuc", "the Toucan", "Tucanae"),
    ("Ursa Major", "UMa", "the Great Bear", "Ursae Majoris"),
    ("Ursa Minor", "UMi", "the Little Bear", "Ursae Minoris"),
    ("Vela", "Vel", "the Sails", "Velorum"),
    ("Virgo", "Vir", "the Virgin", "Virginis"),
    ("Volans", "Vol", "the Flying Fish", "Volantis"),
    ("Vulpecula", "Vul", "the Fox", "Vulpeculae"),
]


def constellations_table():
    out = ["Zodivane constellations:", "No. Name                Abbrev.   Meaning            Genitive form", ""]
    for i, (name, abbrev, meaning, genitive) in enumerate(constellations, 1):
        out.append("%2d: %-19s (%s) %-22s (%s)" % (i, name, abbrev, meaning, genitive))
    return out


earth_au = 149.59787
planets = [
    ("Earth", earth_au, 1.0, 12756.0, (24.0, 1.0, 23.5, 1)),
    ("Sun", 0.0, 0.0, 1392000.0, (720.0, 322946.0, 0.0, 9)),
    ("Moon", 0.3844, 27.32166 / 365.25, 3476.0, (655.728, 0.0123, 6.7, 0)),
    ("Mercury", 57.91, 87.969 / 365.25, 4878.0, (1407.6, 0.0553, 2.0, 0)),
    ("Venus", 108.2, 224.701 / 365.25, 12102.0, (5832.24, 0.8149, 2.7, 0)),
    ("Mars", 227.94, 686.98 / 365.25, 6786.0, (24.6229, 0.1074, 25.19, 2)),
    ("Jupiter", 778.33, 11.8623, 142984.0, (9.841, 317.938, 3.12, 16)),
    ("Saturn", 1426.98, 29.458, 120536.0, (10.233, 95.181, 26.73, 18)),
    ("Uranus", 2870.99, 84.01, 51118.0, (17.9, 14.531, 82.14, 15)),
    ("Neptune", 4497.07, 164.79, 49528.0, (19.2, 17.135, 29.6, 8)),
    ("Pluto", 5913.52, 248.54, 2300.0, (153.2928, 0.0022, 57.54, 1)),
    ("Chiron", 13.67 * earth_au, 51.0, 320.0, None),
    ("Ceres", 2.767 * earth_au, 4.6, 955.0, None),
    ("Pallas", 2.77 * earth_au, 4.61, 538.0, None),
    ("Juno", 2.669 * earth_au, 4.36, 226.0, None),
    ("Vesta", 2.361 * earth_au, 3.63, 503.0, None),
]


def planets_table():
    out = ["Zodivane planets:", "   Name: Distance   Year Diameter     Day       Mass Density  Axis Satellites", ""]
    for name, distance, year, diameter, facts in planets:
        row = "%7s:%9.3f%7.2f%9.3f" % (name, distance / earth_au, year, diameter / 12756.0)
        if facts:
            day, mass, tilt, moons = facts
            r = diameter * 1000 / 2
            density = (mass * 5.974e24 / 1000) / (4 / 3 * math.pi * r ** 3)
            row += "%8.2f%11.3f%8.2f%6.2f%11d" % (day, mass, density, tilt, moons)
        out.append(row)
    return out


tables = {
    "signs": signs_table,
    "objects": lambda: objects_table(False),
    "objects_all": lambda: objects_table(True),
    "aspects": lambda: aspects_table({}),
    "aspects_orb": lambda: aspects_table({1: 2.5, 3: -180}),
    "constellations": constellations_table,
    "planets": planets_table,
}
sys.stdout.write("\n".join(tables[sys.argv[1]]()) + "\n")
