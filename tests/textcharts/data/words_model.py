# Works out the expected influence tables and Arabic part lists of
# influences_test.cpp and arabic_parts_test.cpp from the rules and the table
# of parts, independently of the program, for the chart of words_fixture.h:
#   python3 words_model.py influences > influences.txt
# and likewise for influences_signs, influences_ephemeris, parts, parts_z,
# parts_n, parts_f, parts_reversed, parts_night, parts_saturn.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# The names, rulerships and dignities of the listing's model, and the house
# rule of the comparison's.
from listing_model import names, signs, suffix, rulers, co as co_rulers, wrap, dignity  # noqa: E402
import comparison_model  # noqa: E402

elements = ["Fire", "Earth", "Air", "Water"]
modes = ["Cardinal", "Fixed", "Mutuable"]
sign_rulers = [0, 5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9]
weights = [0, 30, 25, 10, 10, 10, 10, 10, 10, 10, 10, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 20] + [10] * 8 + \
    [15, 10, 10]
ruler_bonus, exalt_bonus = 20, 10
house_weights = [0, 20, 0, 0, 10, 0, 0, 5, 0, 0, 15, 0, 0]
house_ruler_bonus, house_exalt_bonus = 15, 5
aspect_angles = [0, 0.0, 180.0, 90.0, 120.0, 60.0]
aspect_weights = [0, 1.0, 0.8, 0.8, 0.6, 0.6]


def sign_of(lon):
    return int(lon) // 30 + 1


def normalize(x):
    x = math.fmod(x, 360.0)
    return x + 360.0 if x < 0 else x


# The chart of words_fixture.h: cusps, then objects 0 to 40 (the cusp objects
# on their cusps), each in the house its longitude falls in.
cusp = [0] + [math.fmod(100.0 + 30.0 * (h - 1) + (h % 3) * 4.5, 360.0) for h in range(1, 13)]
lon = [math.fmod(i * 37.3 + 11.7, 360.0) for i in range(41)]
for h in range(1, 13):
    lon[20 + h] = cusp[h]


def house_of(x):
    return comparison_model.house_of(cusp, x)


house = [house_of(x) for x in lon]
# Objects 17 and 21 to 40 are restricted in the fixture.
restricted = set([17] + list(range(21, 41)))


def considered(i):
    return 1 <= i <= 40 and not (18 <= i <= 32) and i not in restricted


pair_orb = comparison_model.pair_orb


def aspect(a, b):
    d = abs(lon[a] - lon[b])
    if d > 180.0:
        d = 360.0 - d
    kind, minutes = 0, 0
    for k in range(5, 0, -1):
        e = d - aspect_angles[k]
        if abs(e) < pair_orb(a, b, k):
            kind, minutes = k, int(60.0 * e)
    return kind, minutes


def standings(values, takes_part):
    placed = {}
    indices = [j for j in sorted(values) if takes_part(j)]
    for rank in range(1, len(indices) + 1):
        best = None
        for j in indices:
            if j in placed:
                continue
            if best is None or values[j] > values[best]:
                best = j
        placed[best] = rank
    return placed


def percent(part, whole):
    return part / whole * 100.0 if whole > 0 else 0.0


def influences(with_signs, ephemeris):
    pos = [0.0] * 41
    for i in range(1, 41):
        if not considered(i):
            continue
        s, h = sign_of(lon[i]), house[i]
        pos[i] += weights[i] + house_weights[h]
        if dignity(i, s) == 'R':
            pos[i] += ruler_bonus
        if dignity(i, s) == 'e':
            pos[i] += exalt_bonus
        if dignity(i, h) == 'R':
            pos[i] += house_ruler_bonus
        if dignity(i, h) == 'e':
            pos[i] += house_exalt_bonus
        if sign_rulers[s] != i:
            pos[sign_rulers[s]] += weights[i] / 2
        if sign_rulers[h] != i:
            pos[sign_rulers[h]] += weights[i] / 2
    for h in range(1, 13):
        pos[sign_rulers[sign_of(cusp[h])]] += house_weights[h]
    asp = [0.0] * 41
    for j in range(1, 41):
        if not considered(j):
            continue
        for i in range(1, 41):
            if i == j or not considered(i):
                continue
            lo, hi = min(i, j), max(i, j)
            k, v = aspect(lo, hi)
            if k:
                asp[j] += aspect_weights[k] * weights[i] * (1 - (abs(v) / 60) / pair_orb(lo, hi, k))
    total = [pos[i] + asp[i] for i in range(41)]
    objs = [i for i in range(1, 41) if considered(i)]
    psum = sum(pos[i] for i in objs)
    asum = sum(asp[i] for i in objs)
    tsum = sum(total[i] for i in objs)
    ranks = [standings({i: v[i] for i in range(1, 41)}, considered) for v in (pos, asp, total)]
    out = ["  Planet:    Position      Aspects    Total Rank  Percent"]
    for i in objs:
        out.append("%8.8s: " % names[i] + "%6.1f (%2d) +%6.1f (%2d) =%7.1f (%2d) /%6.1f%%" %
                   (pos[i], ranks[0][i], asp[i], ranks[1][i], total[i], ranks[2][i], percent(total[i], tsum)))
    out.append("   Total: %6.1f      +%6.1f      =%7.1f      / 100.0%%" % (psum, asum, tsum))
    if not with_signs:
        return out
    power = [0.0] * 13
    for i in objs:
        t = total[i]
        power[sign_of(lon[i])] += t / 2
        power[house[i]] += t / 4
        power[rulers[i]] += t / 3
        if co_rulers[i]:
            power[co_rulers[i]] += t / 4
    if ephemeris:
        power[wrap(sign_of(lon[16]) + 6)] += total[16] / 2
        power[wrap(house[16] + 6)] += total[16] / 4
    for point in (18, 19, 20):
        power[sign_of(lon[point])] += weights[point]
    s_sum = sum(power[1:])
    if s_sum > 0:
        power = [p * (tsum / s_sum) for p in power]
    rank = standings({s: power[s] for s in range(1, 13)}, lambda s: True)
    out.append("")
    out.append("       Sign:  Power Rank  Percent  -   Element  Power  Percent")
    for s in range(1, 13):
        row = "%11.11s: " % signs[s] + "%6.1f (%2d) /%6.1f%%" % (power[s], rank[s], percent(power[s], tsum))
        if s <= 4:
            p = power[s] + power[s + 4] + power[s + 8]
            row += "  -%9.7s:" % elements[s - 1] + "%7.1f /%6.1f%%" % (p, percent(p, tsum))
        elif s == 6:
            row += "  -      Mode  Power  Percent"
        elif 7 <= s <= 9:
            m = s - 6
            p = power[m] + power[m + 3] + power[m + 6] + power[m + 9]
            row += "  -%9.8s:" % modes[m - 1] + "%7.1f /%6.1f%%" % (p, percent(p, tsum))
        out.append(row)
    out.append("      Total:%7.1f      / 100.0%%" % tsum)
    return out


PARTS = [
    ("Fortune", "    02 01F "),  # 0
    ("Spirit", "    01 02F "),  # 1
    ("Victory", "    06 S F "),  # 2
    ("Valor & Bravery", "    F  05F "),  # 3
    ("Mind & Administrators", "    05 03Fh"),  # 4
    ("Property & Goods", "   h02r02Fh"),  # 5
    ("Siblings", "    06 07 h"),  # 6
    ("Death of Siblings", "   j03 01Fh"),  # 7
    ("Death of Parents", "    06 07Fh"),  # 8
    ("Grandparents", "    07h02Fh"),  # 9
    ("Real Estate", "    06 03Fh"),  # 10
    ("Children & Life", "    07 06Fh"),  # 11
    ("Expected Birth", "   R02 02 h"),  # 12
    ("Disease & Defects (1)", "    05 03 h"),  # 13
    ("Disease & Defects (2)", "    05 07 h"),  # 14
    ("Captivity", "   R07 07 h"),  # 15
    ("Servants", "    02 03 h"),  # 16
    ("Partners", "   h07 04 h"),  # 17
    ("Death", "   h08 02 h"),  # 18
    ("Sickness & Murder", "    05 07Fh"),  # 19
    ("Danger, Violence & Debt", "    03 07Fh"),  # 20
    ("Journeys", "   h09r09 h"),  # 21
    ("Travel by Water", "   105 07Fh"),  # 22
    ("Faith, Trust & Belief", "    03 02Fh"),  # 23
    ("Deep Reflection", "    02 07Fh"),  # 24
    ("Understanding & Wisdom", "    01 07Fh"),  # 25
    ("Fame & Recognition", "    06 01Fh"),  # 26
    ("Rulers & Disassociation", "    02 05Fh"),  # 27
    ("Father, Fate & Karma", "    07 01Fh"),  # 28
    ("Sudden Advancement", "    F  07Fh"),  # 29
    ("Celebrity of Rank", "    01 07 h"),  # 30
    ("Surgery & Accident", "    07 05Fh"),  # 31
    ("Merchants & Their Work", "    04 03Fh"),  # 32
    ("Merchandise (Exchange)", "    F  S Fh"),  # 33
    ("Mother", "    02 04Fh"),  # 34
    ("Glory & Constancy", "    S  F Fh"),  # 35
    ("Honorable Acquaintances", "    01 F Fh"),  # 36
    ("Success", "    06 F Fh"),  # 37
    ("Worldliness", "    04 F Fh"),  # 38
    ("Acquaintances", "    03 02 h"),  # 39
    ("Violence", "    03 S  h"),  # 40
    ("Liberty of Person", "    01 03Fh"),  # 41
    ("Praise & Acceptance", "    04 06Fh"),  # 42
    ("Enmity", "   h12r12 h"),  # 43
    ("Bad Luck", "    F  S  h"),  # 44
    ("Debilitated Bodies", "    05 F F "),  # 45
    ("Boldness & Violence", "    02D  F "),  # 46
    ("Trickery & Deceit", "    S  03F "),  # 47
    ("Necessities", "   h03 05  "),  # 48
    ("Realization of Needs", "    03 F   "),  # 49
    ("Retribution", "    01 05F "),  # 50
    ("Children (Male)", "    06 02  "),  # 51
    ("Children (Female)", "    04 02  "),  # 52
    ("Play & Variety", "    05 04  "),  # 53
    ("Stability", "    07 03 h"),  # 54
    ("Speculation", "   h05 06Fh"),  # 55
    ("Art", "    03 04Fh"),  # 56
    ("Sexual Attraction", "   h05r05 h"),  # 57
    ("Sex Drive & Stimulation", "    10 04 h"),  # 58
    ("Passion", "    05 01 h"),  # 59
    ("Emotion & Affection", "    05 04 h"),  # 60
    ("Most Perilous Year", "   r08 07 h"),  # 61
    ("Peril", "   h08 07 h"),  # 62
    ("Occultism", "    09 08 h"),  # 63
    ("Commerce", "    03 01 h"),  # 64
    ("Marriage Contracts", "h09h03 04 h"),  # 65
    ("Travel by Land", "   h09r09 h"),  # 66
    ("Travel by Air", "    08H08 h"),  # 67
    ("Destiny", " 30 01 02Fh"),  # 68
    ("Vocation & Status", " 30 02 01Fh"),  # 69
    ("Honor, Nobility (Day)", "   019 01 h"),  # 70
    ("Honor, Nobility (Night)", "   033 02 h"),  # 71
    ("Organization", "    10 01 h"),  # 72
    ("Divorce", "    04h07 h"),  # 73
    ("Ostracism & Loss", "    08 01 h"),  # 74
    ("Friends", "    02 08Fh"),  # 75
    ("Tragedy & Brethren", "    07 01 h"),  # 76
    ("Race (Consciousness)", "    02 10Fh"),  # 77
    ("Bondage & Slavery", "    02D02Fh"),  # 78
    ("Imprisonment & Sorrow", "    F  09 h"),  # 79
    ("Perversion", "    04 08 h"),  # 80
    ("Self-Undoing", "   h12 09 h"),  # 81
    ("Treachery & Entrapment", "    09 01 h"),  # 82
    ("Bereavement", "h12r12 09 h"),  # 83
    ("Suicide (Yang)", "    06h12 h"),  # 84
    ("Suicide (Yin)", "   h08 09 h"),  # 85
    ("Depression", "    06 09 h"),  # 86
    ("Assassination (Yang)", " 05 09 08 h"),  # 87
    ("Assassination (Yin)", "   r12 09 h"),  # 88
    ("Cancer (Disease)", "    09 06  "),  # 89
    ("Catastrophe", "    08 07  "),  # 90
    ("Foolhardiness", "    07 08  "),  # 91
    ("Release & Luck", "    03 05  "),  # 92
    ("Benevolence & Assurance", "    06 03  "),  # 93
    ("Hope & Sensitivity", "    03 06  "),  # 94
    ("Aptness & Aloofness", "    03 07  "),  # 95
    ("Charm & Personality", "    08 09  "),  # 96
    ("Faith & Good Manners", "    02 03F "),  # 97
    ("Temperament", "    01 03  "),  # 98
    ("Security & Treasure", "    04 03  "),  # 99
    ("Originality", "    08 03  "),  # 100
    ("Eccentricity, Astrology", "    03 08  "),  # 101
    ("Divination", "    09 03  "),  # 102
    ("Intrusion", "    03 09  "),  # 103
    ("Negotiation", "    05 06  "),  # 104
    ("Discord & Controversy", "    06 05  "),  # 105
    ("Coincidence", "    05 08  "),  # 106
    ("Unpreparedness", "    08 05  "),  # 107
    ("Popularity", "    05 09  "),  # 108
    ("Misunderstanding", "    09 05  "),  # 109
    ("Sentiment & Marriage", "    04 06  "),  # 110
    ("Loneliness", "    06 04  "),  # 111
    ("Success in Investment", "    04 07  "),  # 112
    ("Frugality & Labor", "    07 04  "),  # 113
    ("Wastefulness", "    08 04  "),  # 114
    ("Vanity", "    04 09  "),  # 115
    ("Corruptness", "    09 04  "),  # 116
    ("Initiative", "    01 05  "),  # 117
    ("Memory", "    05 02F "),  # 118
    ("Love, Beauty & Peace", "    04 01  "),  # 119
    ("Disinterest & Boredom", "    01 04  "),  # 120
    ("Accomplishment", "    01 06  "),  # 121
    ("Influence", "    07 02F "),  # 122
    ("Increase & Impression", "    06 01  "),  # 123
    ("Caution", "    09 07  "),  # 124
    ("Timidity", "    07 09  "),  # 125
    ("Entertainment", "    08 06  "),  # 126
    ("Bequest", "    06 08  "),  # 127
    ("Genius", "    01 09  "),  # 128
    ("Revelation", "    02 09F "),  # 129
    ("Delusion", "    09 02F "),  # 130
    ("Misinterpretation", "    08 02F "),  # 131
    ("Intellectuality", "    01 08  "),  # 132
    ("Earth", "    06 07 E"),  # 133
    ("Water", "    04 02 E"),  # 134
    ("Air & Wind", "   r04 03 E"),  # 135
    ("Fire", "    05 01 E"),  # 136
    ("Clouds", "    07 05FE"),  # 137
    ("Rains", "    04 02FE"),  # 138
    ("Cold", "    07 03FE"),  # 139
    ("Wheat", "    06 01FC"),  # 140
    ("Barley & Meats", "    06 02FC"),  # 141
    ("Rice & Millet", "    04 06FC"),  # 142
    ("Corn", "    07 06FC"),  # 143
    ("Lentils, Iron, Pungents", "    07 05FC"),  # 144
    ("Beans & Onions", "    05 07FC"),  # 145
    ("Chick Peas", "    01 03FC"),  # 146
    ("Sesame & Grapes", "    04 07FC"),  # 147
    ("Sugar & Legumes", "    03 04FC"),  # 148
    ("Honey", "    01 02FC"),  # 149
    ("Oils", "    02 05FC"),  # 150
    ("Nuts & Flax", "    04 05FC"),  # 151
    ("Olives", "    02 03FC"),  # 152
    ("Apricots & Peaches", "    05 07FC"),  # 153
    ("Melons", "    03 06FC"),  # 154
    ("Salt", "    05 02FC"),  # 155
    ("Sweets", "    03 01FC"),  # 156
    ("Astrigents & Purgatives", "    07 03FC"),  # 157
    ("Silk & Cotton", "    04 03FC"),  # 158
    ("Purgatives (Bitter)", "    05 07FC"),  # 159
    ("Purgatives (Acid)", "    06 07FC"),  # 160
    ("Secrets", "    30D   H"),  # 161
    ("Information True/False", "    02 03FH"),  # 162
    ("Injury to Business", "    F D  FH"),  # 163
    ("Freedmen & Servants", " 03 07 06 H"),  # 164
    ("Employers", " 02 07 06 H"),  # 165
    ("Marriage", "   h07 04 H"),  # 166
    ("Time for Action/Success", "    06 01 H"),  # 167
    ("Time Occupied in Action", "    07 01 H"),  # 168
    ("Dismissal & Resignation", " 07 06 01 H"),  # 169
    ("Life/Death of Absentee", "    05 02 H"),  # 170
    ("Lost Animal (Light)", "    05 01 H"),  # 171
    ("Lost Animal (Dark)", "    05 07 H"),  # 172
    ("Lawsuit", "    03 05 H"),  # 173
    ("Decapitation", "h08 05 02 H"),  # 174
    ("Torture", " 30 07 02 H"),  # 175
    ("Lost Objects", " 02h04D   H"),  # 176
]


def term(formula, n):
    t = formula[3 * n:3 * n + 3]
    kind, field = t[0], t[1:]
    if field[0] == ' ':
        number = 21
    elif field[0] == 'F':
        number = 0
    elif field[0] == 'S':
        number = -1
    else:
        number = int(field)
    if kind in "0123":
        number += 100 * int(kind)
    return kind, number


def ruler_lon(x):
    return lon[sign_rulers[sign_of(x)]]


def term_value(t, values, hidden):
    kind, n = t
    if kind in "0123":
        return float(n)
    if kind == ' ' and n <= 0:
        return values[-n] if values[-n] >= 0 else None
    if kind in " HRD" and n in hidden:
        return None
    return {
        'h': lambda: cusp[n], 'j': lambda: cusp[n] + 10.0, 'r': lambda: ruler_lon(cusp[n]),
        'H': lambda: cusp[house[n]], 'R': lambda: ruler_lon(cusp[house[n]]), 'D': lambda: ruler_lon(lon[n]),
        ' ': lambda: lon[n],
    }[kind]()


def position(deg):
    d = normalize(deg + 1 / 120)
    whole = int(d)
    s = whole // 30
    return "%2d%s%02d" % (whole - 30 * s, signs[s + 1][:3], int((d - math.floor(d)) * 60))


def written(t):
    kind, n = t
    if kind in "0123":
        return "%2d%s" % (n % 30, signs[n // 30 + 1][:3])
    if kind == ' ' and n <= 0:
        text = PARTS[-n][0][:3]
    elif kind in " HRD":
        text = names[n][:3]
    else:
        text = "%3d" % n
    return text + " " + {'h': ' ', 'r': 'R', 'j': '&'}.get(kind, kind)


def parts(order="", reversed_terms=False, night_mode=0, hidden=()):
    hidden = set(hidden)
    night = night_mode < 0 or (night_mode == 0 and 1 <= house[1] <= 6)
    values = []
    for name, formula in PARTS:
        a, b, c = (term_value(term(formula, n), values, hidden) for n in range(3))
        if a is None or b is None or c is None:
            values.append(-360.0)
            continue
        d = b - c
        if formula[9] == 'F' and night:
            d = -d
        values.append(normalize(a + d))
    written_order = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10] if reversed_terms else [0, 1, 2, 6, 7, 8, 3, 4, 5, 9, 10]
    keys = {
        "": lambda r: 0,
        "z": lambda r: values[r],
        "n": lambda r: [ord(ch) for ch in PARTS[r][0]],
        "f": lambda r: [ord(PARTS[r][1][i]) for i in written_order],
    }
    rows = sorted(range(len(PARTS)), key=keys[order])  # a stable sort keeps table order on ties
    out = ["Num." + " " * 20 + "Name Position House Formula              Flip Type"]
    number = 0
    for r in rows:
        if values[r] < 0:
            continue
        number += 1
        name, formula = PARTS[r]
        h = house_of(values[r])
        t = [term(formula, n) for n in range(3)]
        if reversed_terms:
            terms = written(t[0]) + " + " + written(t[1]) + " - " + written(t[2])
        else:
            terms = written(t[0]) + " - " + written(t[2]) + " + " + written(t[1])
        flip = "Y" if formula[9] == 'F' else "N"
        kind = {'C': "Comm.", 'E': "Event", 'H': "Hora."}.get(formula[10], "")
        out.append("%3d: %23.23s " % (number, name) + position(values[r]) + " [%2d%s] " % (h, suffix[h]) +
                   "(" + terms + " " + flip + ") " + kind)
    return out


displays = {
    "influences": lambda: influences(False, False),
    "influences_signs": lambda: influences(True, False),
    "influences_ephemeris": lambda: influences(True, True),
    "parts": lambda: parts(),
    "parts_z": lambda: parts("z"),
    "parts_n": lambda: parts("n"),
    "parts_f": lambda: parts("f"),
    "parts_reversed": lambda: parts("f", reversed_terms=True),
    "parts_night": lambda: parts(night_mode=-1),
    "parts_saturn": lambda: parts(hidden=[7]),
}
sys.stdout.write("\n".join(displays[sys.argv[1]]()) + "\n")
