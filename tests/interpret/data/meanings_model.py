# Works out the expected meanings display ("-HI") and placement paragraphs of
# interpret_test.cpp from the phrase tables and the rules of the wrapping
# printer, independently of the program:
#   python3 meanings_model.py 80 5 > meanings.txt
#   python3 meanings_model.py 33 11 uranians > meanings_narrow.txt
# (screen width, number of aspects in use, and whether the Uranian bodies are
# included), and for the chart of the placement test at a screen width:
#   python3 meanings_model.py placements 80 > placements.txt
#   python3 meanings_model.py placements 41 > placements_narrow.txt
import math
import sys

signs = ["", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius",
         "Capricorn", "Aquarius", "Pisces"]
adjectives = ["",
              "forceful, energetic, direct, courageous",
              "practical, often skeptical and stubborn",
              "inquisitive, witty, perceptive, adaptable",
              "introspective, emotional, protective",
              "proud, gregarious, dramatic, dignified",
              "analytical, critical, modest, helpful",
              "affectionate, tolerant, often indecisive, appreciates beauty",
              "penetrating, suspicious, introspective",
              "jovial, open minded, loves freedom",
              "industrious, practical, disciplined",
              "progressive, erratic, revolutionary, idealistic, humanitarian, inventive",
              "imaginative, other worldly, impressionable"]
verbs = ["",
         "seeks adventure and challenge",
         "loves serenity and inner peace",
         "seeks out information",
         "wants inner and outer security",
         "desires self expression",
         "works toward perfection",
         "seeks balance, relationship, and calmness",
         "desires to transform and remove outer masks",
         "seeks meaning and new experience",
         "works for solitude and personal integrity",
         "desires individuality",
         "seeks transcendence of self"]
houses = ["",
          "establishment of personal identity",
          "self image, self worth, and material security",
          "communicating to and receiving from the environment",
          "imagination, fantasies, inner feelings, and domestic life",
          "finding joy, pleasure, and creative expression",
          "work and feeling talented and useful",
          "personal relationships and intimacy",
          "sex, death, the occult, and other hard to grasp topics",
          "changes, exploration, and the breaking of routine",
          "career, social stature, and destiny",
          "the future, life goals, and association with friends and groups",
          "things that disrupt or cause disassociation with the personality"]
suffix = ["", "st", "nd", "rd"] + ["th"] * 9
# Objects 1 to 20, then the Uranians 33 to 40 (the cusps are never
# described). Without ephemeris files object 17 is the south node.
objects = {
    1: ("Sun", "spirit, ego, image of self, and sense of aliveness"),
    2: ("Moon", "emotional nature, moods, feelings, and caring tendencies"),
    3: ("Mercury", "thoughts, intellect, and communicative activity"),
    4: ("Venus", "creativity, tendencies for affection and calmness, and relationship needs"),
    5: ("Mars", "will, energy, activity, and aggressive, assertive tendencies"),
    6: ("Jupiter", "enthusiastic, faithful, wise, expansive, spontaneous nature"),
    7: ("Saturn", "part of mind that is disciplined, respectful, and solitary"),
    8: ("Uranus", "individuality, desires for change, and tendency to go against social norms"),
    9: ("Neptune", "intuitive, spiritual, compassionate, psychic nature"),
    10: ("Pluto", "destiny, and capacity to transform the self and the outer world"),
    11: ("Chiron", "ability to help, heal, and teach others, and where one has much experience"),
    12: ("Ceres", "tendency to direct energy to instinctive, creative, reproductive goals"),
    13: ("Pallas", "tendency to direct energy away from emotional and into mental pursuits"),
    14: ("Juno", "tendency to give away individual power for the benefit of a relationship"),
    15: ("Vesta", "capacity to direct creative energy into personal or devotional goals"),
    16: ("Node", "karmic goals, and best direction of evolutionary growth"),
    17: ("S.Node", "karmic past, and area of experience but little growth"),
    18: ("Fortune", "place where opportunity and success can be found"),
    19: ("Vertex", "karmic fate and method of reception of energies"),
    20: ("East Point", "generalized projected personality and outward appearance"),
    33: ("Cupido", "group associations and matters relating to art"),
    34: ("Hades", "dark, secretive, past, shameful side"),
    35: ("Zeus", "fiery, creative, leadership tendencies"),
    36: ("Kronos", "lofty, extraordinary parts"),
    37: ("Apollon", "progressive, abundant energies"),
    38: ("Admetos", "intense, focused nature"),
    39: ("Vulkanus", "greatly forceful energies"),
    40: ("Poseidon", "idealistic, honorable side"),
}
prefixes = {16: "North ", 18: "Part of "}
suffixes = {13: " Athena"}
with_article = {1, 2, 16, 17, 18, 19, 20}
aspects = [None,
           ("Conjunct", "is %sconnected and fused together with", "Both parts are prominent in their psyche"),
           ("Opposite", "%sopposes and creates tension with", "Balance is needed"),
           ("Square", "is %sin conflict with", "Adaptation is required by both sides"),
           ("Trine", "is %sin harmony with", ""),
           ("Sextile", "has %sopportunity for growth, exchange, and harmony in relation with", ""),
           ("Inconjunct", "is %sdifferent from", "They can often relate in a discordant way"),
           ("Semisextile", "%sgets new perspectives in relation with", ""),
           ("Semisquare", "%screates internal friction with", ""),
           ("Sesquiquadrate", "%screates internal agitation with", ""),
           ("Quintile", "%screatively relates externally with", ""),
           ("Biquintile", "%screatively relates internally with", "")]


class Wrapper:
    """Phrases joined by blanks; a line breaks at the last blank at or before
    position width - 1 once the text holds width - 1 characters, and the rest
    goes on after two blanks."""

    def __init__(self, width, out):
        self.width, self.out, self.buffer = width, out, ""

    def add(self, phrase):
        if self.buffer:
            self.buffer += " "
        self.buffer += phrase
        while len(self.buffer) >= self.width - 1:
            blank = self.buffer.rindex(" ", 0, self.width)
            assert blank > 1, "no word here is longer than a line"
            self.out.append(self.buffer[:blank] + "\n")
            self.buffer = "  " + self.buffer[blank + 1:]

    def end(self):
        self.out.append(self.buffer + "\n")
        self.buffer = ""


def meanings(width, aspect_count, uranians):
    out = []
    w = Wrapper(width, out)
    out.append("Signs of the zodiac represent psychological characteristics.\n\n")
    for s in range(1, 13):
        w.add("%s is" % signs[s])
        w.add("%s, and" % adjectives[s])
        w.add("%s." % verbs[s])
        w.end()
    out.append("\nHouses represent different areas within one's life.\n\n")
    for h in range(1, 13):
        w.add("The %d%s House is the area of life dealing with" % (h, suffix[h]))
        w.add("%s." % houses[h])
        w.end()
    out.append("\nPlanets represent various parts of one's mind or self.\n\n")
    for i, (name, text) in sorted(objects.items()):
        if i >= 33 and not uranians:
            continue
        if i in with_article:
            w.add("The")
        w.add("%s%s%s represents one's" % (prefixes.get(i, ""), name, suffixes.get(i, "")))
        w.add("%s." % text)
        w.end()
    out.append("\nAspects are different relationships between planets.\n\n")
    for k in range(1, min(aspect_count, 11) + 1):
        name, template, statement = aspects[k]
        w.add("When planets are %s, one" % name)
        w.add(template.replace("%s", "", 1))
        w.add("another.")
        if statement:
            w.add("%s." % statement)
        w.end()
    return "".join(out)


# Rules, co-rules and exaltation (sign numbers) of objects 1 to 20.
dignities = {1: (5, 0, 1), 2: (4, 0, 2), 3: (3, 6, 11), 4: (7, 2, 12), 5: (1, 8, 10), 6: (9, 12, 4),
             7: (10, 11, 7), 8: (11, 0, 8), 9: (12, 0, 9), 10: (8, 0, 6), 11: (12, 0, 4), 12: (2, 0, 4),
             13: (6, 0, 10), 14: (7, 0, 5), 15: (8, 0, 11), 16: (11, 0, 6), 18: (12, 0, 9), 19: (7, 0, 12),
             20: (1, 0, 10)}
dignity_sentences = {
    'R': "This is a major aspect of their psyche!",
    'F': "(This bit plays only a minor part in their psyche.)",
    'e': "It is easy for them to express this part of themself.",
    'd': "It is difficult for them to express this part of themself.",
}


def dignity(i, sign):
    rules, co_rules, exalted = dignities[i]
    opposite = (sign + 5) % 12 + 1
    if sign in (rules, co_rules):
        return 'R'
    if opposite in (rules, co_rules):
        return 'F'
    if sign == exalted:
        return 'e'
    if opposite == exalted:
        return 'd'
    return '-'


# The chart of the placement test: objects 1 to 20 but 17, object i at
# i * 23.7 + 0.4 degrees in house i mod 12 + 1, Mercury, Saturn and the node
# retrograde.
def placement_chart():
    chart = {}
    for i in range(1, 21):
        if i != 17:
            chart[i] = (math.fmod(i * 23.7 + 0.4, 360.0), i % 12 + 1, i in (3, 7, 16))
    return chart


def placements(width):
    out = ["\n"]
    w = Wrapper(width, out)
    for i, (longitude, house, retrograde) in sorted(placement_chart().items()):
        name, text = objects[i]
        sign = int(longitude) // 30 + 1
        w.add("%s%s%s%s in %s" % ("Retrograde " if retrograde else "", prefixes.get(i, ""), name,
                                   suffixes.get(i, ""), signs[sign]))
        w.add("and %d%s House:" % (house, suffix[house]))
        w.add("This person's")
        w.add(text)
        w.add("is")
        if int(longitude) % 30 <= 9:
            w.add("very")
        w.add("%s, and" % adjectives[sign])
        w.add("%s." % verbs[sign])
        w.add("Most often this manifests")
        if retrograde and i != 16:
            w.add("in an independent, backward, introverted manner, and")
        w.add("in the area of life dealing with")
        w.add("%s." % houses[house])
        if dignity(i, sign) in dignity_sentences:
            w.add(dignity_sentences[dignity(i, sign)])
        w.end()
    return "".join(out)


if sys.argv[1] == "placements":
    sys.stdout.write(placements(int(sys.argv[2])))
else:
    sys.stdout.write(meanings(int(sys.argv[1]), int(sys.argv[2]), len(sys.argv) > 3))
