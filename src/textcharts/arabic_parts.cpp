/*
 * Computes each part as A + B - C in degrees from a text formula and prints one line for it.
 * print_arabic_parts fills an array of values in table order, sorts an array of row numbers by the
 * chosen key and prints the rows that have a value. A formula is cut into three terms, each turned
 * into degrees through the current position set, a constant or a part computed earlier, so the
 * first two rows of the table have to be done before the rest. The printed formula is decoded by
 * the same function as the calculation. A negative value marks a part that could not be formed.
 */
#include "textcharts/arabic_parts.h"

#include <array>

#include "calc/angles.h"
#include "calc/cast.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/console.h"
#include "textout/format.h"

namespace {

// The place in the table matters: terms reach Fortune and Spirit as rows 0 and 1, and entries that
// sort as equal stay in table order. A formula needs its full eleven characters, since positions 0
// to 10 are read without asking for the length. In "    02 01F " the terms are "   " (the
// Ascendant), " 02" and " 01"; position 9 holds the "F" and position 10 a blank.
struct ArabicPart {
  const char* name;
  // Terms A, B and C of three characters each (the position is A + B - C),
  // then "F" when B - C turns round in a night chart, then the kind: "C"
  // commodities, "E" events, "H" horary, "h" or a blank none shown. A term
  // is a kind letter and a number field: two digits, a blank first (the
  // Ascendant, 21), "F" (the part Fortune) or "S" (the part Spirit). Kinds:
  // blank an object (or a part), "h" a house cusp, "j" a cusp plus 10
  // degrees, "r" the ruler of the sign on a cusp, "H" the cusp of the house
  // an object is in, "R" the ruler of that cusp's sign, "D" the ruler of the
  // sign an object is in, "0" to "3" a constant of 100 times the digit plus
  // the number in degrees.
  const char* formula;
};

// clang-format off
constexpr std::array<ArabicPart, ARABIC_PART_COUNT> ARABIC_PARTS = {{
    {"Fortune", "    02 01F "},  // 0
    {"Spirit", "    01 02F "},  // 1
    {"Victory", "    06 S F "},  // 2
    {"Valor & Bravery", "    F  05F "},  // 3
    {"Mind & Administrators", "    05 03Fh"},  // 4
    {"Property & Goods", "   h02r02Fh"},  // 5
    {"Siblings", "    06 07 h"},  // 6
    {"Death of Siblings", "   j03 01Fh"},  // 7
    {"Death of Parents", "    06 07Fh"},  // 8
    {"Grandparents", "    07h02Fh"},  // 9
    {"Real Estate", "    06 03Fh"},  // 10
    {"Children & Life", "    07 06Fh"},  // 11
    {"Expected Birth", "   R02 02 h"},  // 12
    {"Disease & Defects (1)", "    05 03 h"},  // 13
    {"Disease & Defects (2)", "    05 07 h"},  // 14
    {"Captivity", "   R07 07 h"},  // 15
    {"Servants", "    02 03 h"},  // 16
    {"Partners", "   h07 04 h"},  // 17
    {"Death", "   h08 02 h"},  // 18
    {"Sickness & Murder", "    05 07Fh"},  // 19
    {"Danger, Violence & Debt", "    03 07Fh"},  // 20
    {"Journeys", "   h09r09 h"},  // 21
    {"Travel by Water", "   105 07Fh"},  // 22
    {"Faith, Trust & Belief", "    03 02Fh"},  // 23
    {"Deep Reflection", "    02 07Fh"},  // 24
    {"Understanding & Wisdom", "    01 07Fh"},  // 25
    {"Fame & Recognition", "    06 01Fh"},  // 26
    {"Rulers & Disassociation", "    02 05Fh"},  // 27
    {"Father, Fate & Karma", "    07 01Fh"},  // 28
    {"Sudden Advancement", "    F  07Fh"},  // 29
    {"Celebrity of Rank", "    01 07 h"},  // 30
    {"Surgery & Accident", "    07 05Fh"},  // 31
    {"Merchants & Their Work", "    04 03Fh"},  // 32
    {"Merchandise (Exchange)", "    F  S Fh"},  // 33
    {"Mother", "    02 04Fh"},  // 34
    {"Glory & Constancy", "    S  F Fh"},  // 35
    {"Honorable Acquaintances", "    01 F Fh"},  // 36
    {"Success", "    06 F Fh"},  // 37
    {"Worldliness", "    04 F Fh"},  // 38
    {"Acquaintances", "    03 02 h"},  // 39
    {"Violence", "    03 S  h"},  // 40
    {"Liberty of Person", "    01 03Fh"},  // 41
    {"Praise & Acceptance", "    04 06Fh"},  // 42
    {"Enmity", "   h12r12 h"},  // 43
    {"Bad Luck", "    F  S  h"},  // 44
    {"Debilitated Bodies", "    05 F F "},  // 45
    {"Boldness & Violence", "    02D  F "},  // 46
    {"Trickery & Deceit", "    S  03F "},  // 47
    {"Necessities", "   h03 05  "},  // 48
    {"Realization of Needs", "    03 F   "},  // 49
    {"Retribution", "    01 05F "},  // 50
    {"Children (Male)", "    06 02  "},  // 51
    {"Children (Female)", "    04 02  "},  // 52
    {"Play & Variety", "    05 04  "},  // 53
    {"Stability", "    07 03 h"},  // 54
    {"Speculation", "   h05 06Fh"},  // 55
    {"Art", "    03 04Fh"},  // 56
    {"Sexual Attraction", "   h05r05 h"},  // 57
    {"Sex Drive & Stimulation", "    10 04 h"},  // 58
    {"Passion", "    05 01 h"},  // 59
    {"Emotion & Affection", "    05 04 h"},  // 60
    {"Most Perilous Year", "   r08 07 h"},  // 61
    {"Peril", "   h08 07 h"},  // 62
    {"Occultism", "    09 08 h"},  // 63
    {"Commerce", "    03 01 h"},  // 64
    {"Marriage Contracts", "h09h03 04 h"},  // 65
    {"Travel by Land", "   h09r09 h"},  // 66
    {"Travel by Air", "    08H08 h"},  // 67
    {"Destiny", " 30 01 02Fh"},  // 68
    {"Vocation & Status", " 30 02 01Fh"},  // 69
    {"Honor, Nobility (Day)", "   019 01 h"},  // 70
    {"Honor, Nobility (Night)", "   033 02 h"},  // 71
    {"Organization", "    10 01 h"},  // 72
    {"Divorce", "    04h07 h"},  // 73
    {"Ostracism & Loss", "    08 01 h"},  // 74
    {"Friends", "    02 08Fh"},  // 75
    {"Tragedy & Brethren", "    07 01 h"},  // 76
    {"Race (Consciousness)", "    02 10Fh"},  // 77
    {"Bondage & Slavery", "    02D02Fh"},  // 78
    {"Imprisonment & Sorrow", "    F  09 h"},  // 79
    {"Perversion", "    04 08 h"},  // 80
    {"Self-Undoing", "   h12 09 h"},  // 81
    {"Treachery & Entrapment", "    09 01 h"},  // 82
    {"Bereavement", "h12r12 09 h"},  // 83
    {"Suicide (Yang)", "    06h12 h"},  // 84
    {"Suicide (Yin)", "   h08 09 h"},  // 85
    {"Depression", "    06 09 h"},  // 86
    {"Assassination (Yang)", " 05 09 08 h"},  // 87
    {"Assassination (Yin)", "   r12 09 h"},  // 88
    {"Cancer (Disease)", "    09 06  "},  // 89
    {"Catastrophe", "    08 07  "},  // 90
    {"Foolhardiness", "    07 08  "},  // 91
    {"Release & Luck", "    03 05  "},  // 92
    {"Benevolence & Assurance", "    06 03  "},  // 93
    {"Hope & Sensitivity", "    03 06  "},  // 94
    {"Aptness & Aloofness", "    03 07  "},  // 95
    {"Charm & Personality", "    08 09  "},  // 96
    {"Faith & Good Manners", "    02 03F "},  // 97
    {"Temperament", "    01 03  "},  // 98
    {"Security & Treasure", "    04 03  "},  // 99
    {"Originality", "    08 03  "},  // 100
    {"Eccentricity, Astrology", "    03 08  "},  // 101
    {"Divination", "    09 03  "},  // 102
    {"Intrusion", "    03 09  "},  // 103
    {"Negotiation", "    05 06  "},  // 104
    {"Discord & Controversy", "    06 05  "},  // 105
    {"Coincidence", "    05 08  "},  // 106
    {"Unpreparedness", "    08 05  "},  // 107
    {"Popularity", "    05 09  "},  // 108
    {"Misunderstanding", "    09 05  "},  // 109
    {"Sentiment & Marriage", "    04 06  "},  // 110
    {"Loneliness", "    06 04  "},  // 111
    {"Success in Investment", "    04 07  "},  // 112
    {"Frugality & Labor", "    07 04  "},  // 113
    {"Wastefulness", "    08 04  "},  // 114
    {"Vanity", "    04 09  "},  // 115
    {"Corruptness", "    09 04  "},  // 116
    {"Initiative", "    01 05  "},  // 117
    {"Memory", "    05 02F "},  // 118
    {"Love, Beauty & Peace", "    04 01  "},  // 119
    {"Disinterest & Boredom", "    01 04  "},  // 120
    {"Accomplishment", "    01 06  "},  // 121
    {"Influence", "    07 02F "},  // 122
    {"Increase & Impression", "    06 01  "},  // 123
    {"Caution", "    09 07  "},  // 124
    {"Timidity", "    07 09  "},  // 125
    {"Entertainment", "    08 06  "},  // 126
    {"Bequest", "    06 08  "},  // 127
    {"Genius", "    01 09  "},  // 128
    {"Revelation", "    02 09F "},  // 129
    {"Delusion", "    09 02F "},  // 130
    {"Misinterpretation", "    08 02F "},  // 131
    {"Intellectuality", "    01 08  "},  // 132
    {"Earth", "    06 07 E"},  // 133
    {"Water", "    04 02 E"},  // 134
    {"Air & Wind", "   r04 03 E"},  // 135
    {"Fire", "    05 01 E"},  // 136
    {"Clouds", "    07 05FE"},  // 137
    {"Rains", "    04 02FE"},  // 138
    {"Cold", "    07 03FE"},  // 139
    {"Wheat", "    06 01FC"},  // 140
    {"Barley & Meats", "    06 02FC"},  // 141
    {"Rice & Millet", "    04 06FC"},  // 142
    {"Corn", "    07 06FC"},  // 143
    {"Lentils, Iron, Pungents", "    07 05FC"},  // 144
    {"Beans & Onions", "    05 07FC"},  // 145
    {"Chick Peas", "    01 03FC"},  // 146
    {"Sesame & Grapes", "    04 07FC"},  // 147
    {"Sugar & Legumes", "    03 04FC"},  // 148
    {"Honey", "    01 02FC"},  // 149
    {"Oils", "    02 05FC"},  // 150
    {"Nuts & Flax", "    04 05FC"},  // 151
    {"Olives", "    02 03FC"},  // 152
    {"Apricots & Peaches", "    05 07FC"},  // 153
    {"Melons", "    03 06FC"},  // 154
    {"Salt", "    05 02FC"},  // 155
    {"Sweets", "    03 01FC"},  // 156
    {"Astrigents & Purgatives", "    07 03FC"},  // 157
    {"Silk & Cotton", "    04 03FC"},  // 158
    {"Purgatives (Bitter)", "    05 07FC"},  // 159
    {"Purgatives (Acid)", "    06 07FC"},  // 160
    {"Secrets", "    30D   H"},  // 161
    {"Information True/False", "    02 03FH"},  // 162
    {"Injury to Business", "    F D  FH"},  // 163
    {"Freedmen & Servants", " 03 07 06 H"},  // 164
    {"Employers", " 02 07 06 H"},  // 165
    {"Marriage", "   h07 04 H"},  // 166
    {"Time for Action/Success", "    06 01 H"},  // 167
    {"Time Occupied in Action", "    07 01 H"},  // 168
    {"Dismissal & Resignation", " 07 06 01 H"},  // 169
    {"Life/Death of Absentee", "    05 02 H"},  // 170
    {"Lost Animal (Light)", "    05 01 H"},  // 171
    {"Lost Animal (Dark)", "    05 07 H"},  // 172
    {"Lawsuit", "    03 05 H"},  // 173
    {"Decapitation", "h08 05 02 H"},  // 174
    {"Torture", " 30 07 02 H"},  // 175
    {"Lost Objects", " 02h04D   H"},  // 176
}};
// clang-format on

constexpr double NOT_COMPUTED = -360.0;

// A decoded term. The meaning of number depends on kind, so the predicates below have to be asked
// before it serves as an index; for a part it is the negated table row.
struct Term {
  char kind;
  int number;  // object, house, part (0 Fortune, -1 Spirit) or degrees
};

// Decodes term index (0 for A, 1 for B, 2 for C). The middle character settles how the number is
// read: "D  " gives kind D with the Ascendant, " S " gives -1 and "h09" gives house 9.
Term term_of(const char* formula, int index) {
  const char* t = formula + 3 * index;
  Term term{t[0], 0};
  if (t[1] == ' ')
    term.number = OBJECT_ASCENDANT;
  else if (t[1] == 'F')
    term.number = 0;
  else if (t[1] == 'S')
    term.number = -1;
  else
    term.number = (t[1] - '0') * 10 + (t[2] - '0');
  // The kind digit carries the hundreds: "105" is first read as 5 and then becomes 105, while
  // "019" stays 19.
  if (term.kind >= '0' && term.kind <= '3') term.number += 100 * (term.kind - '0');
  return term;
}

bool is_constant(const Term& term) {
  return term.kind >= '0' && term.kind <= '3';
}
// The objects in the formulas are numbered from 1, so zero or less is enough to tell a part from
// an object.
bool is_part_reference(const Term& term) {
  return term.kind == ' ' && term.number <= 0;
}
// Kinds whose number is an object rather than a house.
bool names_object(const Term& term) {
  // Part references share the blank kind with objects and have to be ruled out first, as their 0
  // or -1 is no object number.
  return !is_part_reference(term) &&
         (term.kind == ' ' || term.kind == 'H' || term.kind == 'R' || term.kind == 'D');
}

// The longitude of the ruler of the sign a longitude lies in.
double ruler_longitude(double longitude) {
  return position_sets[SET_CURRENT].longitude[sign_rulers[sign_of_longitude(longitude)]];
}

// Given a term; returns its value in degrees, or false when it cannot be
// taken: a part not computed, or a restricted object (the cusps count while
// they are only left out as a group).
bool term_value(const Term& term, const std::array<double, ARABIC_PART_COUNT>& parts, double& value) {
  const PositionSet& set = position_sets[SET_CURRENT];
  if (is_constant(term)) {
    value = term.number;
    return true;
  }
  if (is_part_reference(term)) {
    // Negating turns 0 and -1 into rows 0 and 1. A part that could not be formed holds
    // NOT_COMPUTED, so its failure passes on to the parts built upon it.
    value = parts[-term.number];
    return value >= 0.0;
  }
  if (names_object(term)) {
    const int object = term.number;
    const bool cusp_group =
        object >= OBJECT_ASCENDANT && object <= OBJECT_LAST_CUSP && !settings.include_cusps;
    // Only the object named in the term is tested. A ruler reached through kind r, R or D is used
    // whether it is restricted or not.
    if (object_restricted[object] && !cusp_group) return false;
  }
  const int n = term.number;
  switch (term.kind) {
    case 'h':
      value = set.cusp[n];
      break;
    case 'j':
      // May pass 360, as a cusp at 355 gives 365; part_value normalizes the finished sum.
      value = set.cusp[n] + 10.0;
      break;
    case 'r':
      value = ruler_longitude(set.cusp[n]);
      break;
    case 'H':
      // Goes from the object to its house and on to that house's cusp, so the value is where the
      // house begins, not where the object stands.
      value = set.cusp[set.house[n]];
      break;
    case 'R':
      value = ruler_longitude(set.cusp[set.house[n]]);
      break;
    case 'D':
      value = ruler_longitude(set.longitude[n]);
      break;
    default:
      value = set.longitude[n];
      break;
  }
  return true;
}

// Night charts turn B - C round for the parts marked "F": always in night
// mode -1, never in mode 1, and in mode 0 when the Sun is below the horizon.
bool night_chart() {
  if (settings.night_parts_mode < 0) return true;
  if (settings.night_parts_mode > 0) return false;
  const int sun_house = position_sets[SET_CURRENT].house[OBJECT_SUN];
  // Houses 1 to 6 lie below the horizon; any other number counts as day.
  return sun_house >= 1 && sun_house <= 6;
}

// Resolves the three terms in turn and gives up with NOT_COMPUTED at the first that fails. parts
// is the array the caller is still filling, so only rows before this one hold results.
double part_value(int row, const std::array<double, ARABIC_PART_COUNT>& parts) {
  const char* formula = ARABIC_PARTS[row].formula;
  double a = 0.0, b = 0.0, c = 0.0;
  if (!term_value(term_of(formula, 0), parts, a) || !term_value(term_of(formula, 1), parts, b) ||
      !term_value(term_of(formula, 2), parts, c)) {
    return NOT_COMPUTED;
  }
  double d = b - c;
  // Only the difference changes sign, A stays as it is. With A 100, B 50 and C 200 the day sum is
  // -50, which normalizes to 310, and the night sum is 250.
  if (formula[9] == 'F' && night_chart()) d = -d;
  return normalize_degrees(a + d);
}

int element_of(int sign) {
  // Signs and houses count from 1 and the elements repeat every four, so 5 gives 0 just as 1 does.
  // Adding 4 keeps the index from going negative, because % takes the sign of its left side: 0
  // gives 3.
  return ((sign - 1) % 4 + 4) % 4;
}

// Prints a term in five characters so that the formulas line up: three letters or digits, a blank
// and a mark. A constant fills all five by itself with its degrees and three letters of the sign.
void print_term(const Term& term) {
  int written = 3;
  if (is_part_reference(term)) {
    set_text_color(object_colors[OBJECT_FORTUNE]);
    print_formatted("%3.3s", ARABIC_PARTS[-term.number].name);
  } else if (names_object(term)) {
    // The colour comes through object_rulers, not from the sign the object is in at the moment.
    set_text_color(element_colors[element_of(object_rulers[term.number])]);
    const char* name = object_names[term.number];
    print_formatted("%c%c%c", name[0], name[1], name[2]);
  } else if (is_constant(term)) {
    // For 105 degrees, 105 / 30 is 3, which picks the element colour directly and the sign name
    // after adding 1, as the names are indexed from 1; the remainder of 15 is printed before the
    // letters. The digit 3 allows constants above 359, which the remainder by SIGN_COUNT brings
    // back to the first signs.
    const int v = term.number;
    set_text_color(element_colors[(v / 30) % 4]);
    const char* sign = sign_names[(v / 30) % SIGN_COUNT + 1];
    print_formatted("%2d%c%c%c", v % 30, sign[0], sign[1], sign[2]);
    written = 5;
  } else {
    set_text_color(element_colors[element_of(term.number)]);
    print_formatted("%3d", term.number);
  }
  set_text_color(-1);
  if (written != 3) return;
  // A mark after the three letters or digits says how the term is taken.
  char mark = term.kind;
  // A house cusp needs no mark, since its digits already tell it from the letters of an object.
  // For the same reason r can share the mark R: digits before it mean the ruler of a cusp, letters
  // mean that the way starts at an object.
  if (term.kind == 'h') mark = ' ';
  if (term.kind == 'r') mark = 'R';
  if (term.kind == 'j') mark = '&';
  print_char(' ');
  print_char(mark);
}

// number is the place in the printed list and row the place in the table. value has to be a
// computed position, because the house is worked out from it; the caller leaves out the others.
void print_part_row(int number, int row, double value) {
  const ArabicPart& part = ARABIC_PARTS[row];
  print_formatted("%3d: %23.23s ", number, part.name);
  print_position_colored(value);
  const int house = house_of(value);
  set_text_color(element_colors[element_of(house)]);
  print_formatted(" [%2d%s] ", house, ordinal_suffixes[house]);
  set_text_color(-1);
  print_text("(");
  // Written A - C + B, the way the part is usually read, or A + B - C.
  const bool reversed = settings.parts_reversed;
  print_term(term_of(part.formula, 0));
  print_text(reversed ? " + " : " - ");
  print_term(term_of(part.formula, reversed ? 1 : 2));
  print_text(reversed ? " - " : " + ");
  print_term(term_of(part.formula, reversed ? 2 : 1));
  print_char(' ');
  // Y says that the formula turns round in night charts, not that it did so in this one. The terms
  // before it are printed in their day order either way.
  if (part.formula[9] == 'F') {
    print_char('Y');
  } else {
    set_text_color(COLOR_WHITE);
    print_char('N');
    set_text_color(-1);
  }
  print_text(") ");
  switch (part.formula[10]) {
    case 'C':
      set_text_color(element_colors[3]);
      print_text("Comm.");
      break;
    case 'E':
      set_text_color(element_colors[0]);
      print_text("Event");
      break;
    case 'H':
      set_text_color(element_colors[1]);
      print_text("Hora.");
      break;
    default:
      break;
  }
  set_text_color(-1);
  print_text("\n");
}

// Says whether row a belongs strictly before row b. Equal rows give false both ways, which the
// insertion sort needs to leave them in table order. The default case serves 'f', as the sort runs
// for no keys but z, n and f.
bool sorts_before(int a, int b, const std::array<double, ARABIC_PART_COUNT>& values) {
  switch (settings.arabic_parts) {
    case 'z':
      // Parts without a value hold -360 and gather at the front, where the printing loop passes
      // over them.
      return values[a] < values[b];
    case 'n':
      return text_compare(ARABIC_PARTS[a].name, ARABIC_PARTS[b].name) < 0;
    default:
      return compare_formulas(a, b) < 0;
  }
}

}  // namespace

// Depends on the same setting as the printed formula, so a list sorted by formula reads in order
// on the screen. In rows 0 and 1 the A terms agree. In written order C then decides at position 8,
// '1' against '2', and the result is -1; in stored order B decides at position 5, '2' against '1',
// and the result is 1.
int compare_formulas(int a, int b) {
  // Without "_P0" the terms compare in the order they are written: A, C, B.
  constexpr std::array<int, 11> WRITTEN = {0, 1, 2, 6, 7, 8, 3, 4, 5, 9, 10};
  // The flip flag and the kind come last in both orders and only break ties. Rows with the same
  // eleven characters, such as 145 and 153, give 0.
  for (int i = 0; i < 11; ++i) {
    const int at = settings.parts_reversed ? i : WRITTEN[i];
    const int difference = static_cast<signed char>(ARABIC_PARTS[a].formula[at]) -
                           static_cast<signed char>(ARABIC_PARTS[b].formula[at]);
    if (difference != 0) return difference;
  }
  return 0;
}

void print_arabic_parts() {
  // The twenty blanks make "Name" end at column 28, where the right-aligned names of the rows end.
  // The heading leaves four more blanks for positions with seconds.
  print_formatted("Num.%20sName Position%s", "", show_seconds ? "     " : " ");
  print_text("House Formula              Flip Type\n");
  std::array<double, ARABIC_PART_COUNT> values{};
  std::array<int, ARABIC_PART_COUNT> order{};
  for (int i = 0; i < ARABIC_PART_COUNT; ++i) {
    values[i] = NOT_COMPUTED;
    order[i] = i;
    // values is read while it is being filled. Fortune and Spirit come first and refer to no other
    // part, so later rows find them ready; a row read too early would still hold the initial 0.0
    // and pass for a position at 0 degrees. Rows from parts_count on keep NOT_COMPUTED.
    if (i < settings.parts_count) values[i] = part_value(i, values);
  }
  // Any other key leaves the rows in table order.
  const int key = settings.arabic_parts;
  if (key == 'z' || key == 'n' || key == 'f') {
    // Insertion sort: an entry moves earlier only past those that sort after
    // it, so equal entries keep the order of the table.
    for (int i = 1; i < ARABIC_PART_COUNT; ++i) {
      const int entry = order[i];
      int j = i;
      // Entries that sort later shift up one place until this one fits. By position with values
      // 50, 20 and 70, row 1 moves ahead of row 0 and row 2 stays, so the order becomes 1, 0, 2.
      for (; j > 0 && sorts_before(entry, order[j - 1], values); --j) order[j] = order[j - 1];
      order[j] = entry;
    }
  }
  // Counts printed lines, so the numbers run without gaps and can differ from the table: in table
  // order, if only row 2 has no value, row 3 is printed as number 3.
  int number = 0;
  for (int row : order) {
    if (values[row] < 0.0) continue;
    print_part_row(++number, row, values[row]);
  }
}
