// The program's fixed vocabulary: objects, signs, houses, aspects, house
// systems, rulerships, orb limits, influence weights, calendar names, time
// zones and colours.
//
// Sign, house and aspect tables have an empty entry 0, so that sign, house and
// aspect numbers start at 1. Tables the switches or the action may change are
// editable globals initialised from the INITIAL_ constants beside them; the
// others are constants.
#pragma once
// Tables keep one entry per line: the formatter leaves them as they are.
// clang-format off

#include <array>

inline constexpr const char* PROGRAM_NAME = "Zodivane";
inline constexpr const char* PROGRAM_VERSION = "5.40";

// Object numbers: 0 the Earth, 1 to 10 the Sun to Pluto, 11 to 15 Chiron and
// the four asteroids, 16 to 20 the computed points, 21 to 32 the house cusps
// (cusp k is object 20 + k), 33 to 40 the Uranians, 41 to 87 the fixed stars
// (star k is object 40 + k).
using ObjectId = int;

inline constexpr int OBJECT_COUNT = 88;
// Objects 0 to 40 carry rulerships, orb limits and influences; stars do not.
inline constexpr int BASE_OBJECT_COUNT = 41;
inline constexpr int STAR_COUNT = 47;

inline constexpr ObjectId OBJECT_EARTH = 0;
inline constexpr ObjectId OBJECT_SUN = 1;
inline constexpr ObjectId OBJECT_MOON = 2;
inline constexpr ObjectId OBJECT_PLUTO = 10;
inline constexpr ObjectId OBJECT_CHIRON = 11;
inline constexpr ObjectId OBJECT_VESTA = 15;
inline constexpr ObjectId OBJECT_NODE = 16;
inline constexpr ObjectId OBJECT_LILITH = 17;
inline constexpr ObjectId OBJECT_FORTUNE = 18;
inline constexpr ObjectId OBJECT_VERTEX = 19;
inline constexpr ObjectId OBJECT_EAST_POINT = 20;
inline constexpr ObjectId OBJECT_ASCENDANT = 21;
inline constexpr ObjectId OBJECT_NADIR = 24;
inline constexpr ObjectId OBJECT_DESCENDANT = 27;
inline constexpr ObjectId OBJECT_MIDHEAVEN = 30;
inline constexpr ObjectId OBJECT_LAST_CUSP = 32;
inline constexpr ObjectId OBJECT_FIRST_URANIAN = 33;
inline constexpr ObjectId OBJECT_LAST_URANIAN = 40;
inline constexpr ObjectId OBJECT_FIRST_STAR = 41;
inline constexpr ObjectId OBJECT_LAST_STAR = 87;

inline constexpr int SIGN_COUNT = 12;
inline constexpr int ASPECT_COUNT = 18;
inline constexpr int HOUSE_SYSTEM_COUNT = 15;
inline constexpr int CONFIGURATION_COUNT = 6;
inline constexpr int COLOR_COUNT = 16;
inline constexpr int ZONE_COUNT = 69;

// ---------------------------------------------------------------- objects

inline constexpr std::array<const char*, OBJECT_COUNT> INITIAL_OBJECT_NAMES = {
    "Earth",
    "Sun",
    "Moon",
    "Mercury",
    "Venus",
    "Mars",
    "Jupiter",
    "Saturn",
    "Uranus",
    "Neptune",
    "Pluto",
    "Chiron",
    "Ceres",
    "Pallas",
    "Juno",
    "Vesta",
    "Node",
    "Lilith",
    "Fortune",
    "Vertex",
    "East Point",
    "Ascendant",
    "2nd Cusp",
    "3rd Cusp",
    "Nadir",
    "5th Cusp",
    "6th Cusp",
    "Descendant",
    "8th Cusp",
    "9th Cusp",
    "Midheaven",
    "11th Cusp",
    "12th Cusp",
    "Cupido",
    "Hades",
    "Zeus",
    "Kronos",
    "Apollon",
    "Admetos",
    "Vulkanus",
    "Poseidon",
    "Achernar",
    "Polaris",
    "Zeta Retic.",
    "Pleiades",
    "Aldebaran",
    "Capella",
    "Rigel",
    "Bellatrix",
    "Alnath",
    "Orion",
    "Betelgeuse",
    "Menkalinan",
    "Murzim",
    "Canopus",
    "Alhena",
    "Sirius",
    "Adara",
    "Wezen",
    "Castor",
    "Procyon",
    "Pollux",
    "Suhail",
    "Avior",
    "Miaplacidus",
    "Alphard",
    "Regulus",
    "Dubhe",
    "Acrux",
    "Gacrux",
    "Becrux",
    "Alioth",
    "Spica",
    "Alkaid",
    "Agena",
    "Arcturus",
    "Rigel Kent.",
    "Antares",
    "Shaula",
    "Sargas",
    "Kaus Austr.",
    "Vega",
    "Altair",
    "Peacock",
    "Deneb",
    "Alnair",
    "Fomalhaut",
    "Andromeda",
};
// Object 17 is renamed "S.Node" by the action when no ephemeris files are used.
extern std::array<const char*, OBJECT_COUNT> object_names;

// Visual magnitude of each fixed star, indexed by OBJECT number (41 to 87,
// star k at 40 + k); entries 0 to 40 are 0 and mean nothing.
inline constexpr std::array<double, OBJECT_COUNT> star_magnitudes = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // objects 0 to 9
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // objects 10 to 19
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // objects 20 to 29
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // objects 30 to 39
    0,                             // object 40
    0.46,   // Achernar
    2.02,   // Polaris
    5.24,   // Zeta Retic.
    5.09,   // Pleiades
    0.85,   // Aldebaran
    0.08,   // Capella
    0.12,   // Rigel
    1.64,   // Bellatrix
    1.65,   // Alnath
    1.7,    // Orion
    0.5,    // Betelgeuse
    1.9,    // Menkalinan
    1.98,   // Murzim
    -0.72,  // Canopus
    1.93,   // Alhena
    -1.46,  // Sirius
    1.5,    // Adara
    1.84,   // Wezen
    1.59,   // Castor
    0.38,   // Procyon
    1.14,   // Pollux
    1.78,   // Suhail
    1.86,   // Avior
    1.68,   // Miaplacidus
    1.98,   // Alphard
    1.35,   // Regulus
    1.79,   // Dubhe
    1.58,   // Acrux
    1.63,   // Gacrux
    1.25,   // Becrux
    1.77,   // Alioth
    0.98,   // Spica
    1.86,   // Alkaid
    0.61,   // Agena
    -0.04,  // Arcturus
    -0.01,  // Rigel Kent.
    0.96,   // Antares
    1.63,   // Shaula
    1.87,   // Sargas
    1.85,   // Kaus Austr.
    0.03,   // Vega
    0.77,   // Altair
    1.94,   // Peacock
    1.25,   // Deneb
    1.74,   // Alnair
    1.16,   // Fomalhaut
    4.61,   // Andromeda
};

// ---------------------------------------------------------------- signs and houses

// The element of sign s (and of house s) is (s - 1) mod 4: 0 Fire, 1 Earth,
// 2 Air, 3 Water.
inline constexpr std::array<const char*, SIGN_COUNT + 1> sign_names = {
    "",
    "Aries",
    "Taurus",
    "Gemini",
    "Cancer",
    "Leo",
    "Virgo",
    "Libra",
    "Scorpio",
    "Sagittarius",
    "Capricorn",
    "Aquarius",
    "Pisces",
};

inline constexpr std::array<const char*, SIGN_COUNT + 1> sign_abbrevs = {
    "",
    "Ar",
    "Ta",
    "Ge",
    "Cn",
    "Le",
    "Vi",
    "Li",
    "Sc",
    "Sg",
    "Cp",
    "Aq",
    "Pi",
};

inline constexpr std::array<const char*, SIGN_COUNT + 1> sign_english_names = {
    "",
    "Ram",
    "Bull",
    "Twins",
    "Crab",
    "Lion",
    "Virgin",
    "Scales",
    "Scorpion",
    "Archer",
    "Sea Goat",
    "Water Bearer",
    "Fishes",
};

inline constexpr std::array<const char*, SIGN_COUNT + 1> house_names = {
    "",
    "Personality",
    "Money",
    "Communication",
    "Home",
    "Children",
    "Servants",
    "Marriage",
    "Death",
    "Long Journeys Over Water",
    "Career",
    "Friends",
    "Troubles",
};

// The ruling object of each sign; "_YJ" changes it for objects 1 to 10.
inline constexpr std::array<int, SIGN_COUNT + 1> INITIAL_SIGN_RULERS = {
    0,
    5,   // Aries: Mars
    4,   // Taurus: Venus
    3,   // Gemini: Mercury
    2,   // Cancer: Moon
    1,   // Leo: Sun
    3,   // Virgo: Mercury
    4,   // Libra: Venus
    10,  // Scorpio: Pluto
    6,   // Sagittarius: Jupiter
    7,   // Capricorn: Saturn
    8,   // Aquarius: Uranus
    9,   // Pisces: Neptune
};
extern std::array<int, SIGN_COUNT + 1> sign_rulers;

inline constexpr std::array<const char*, 4> element_names = {
    "Fire",
    "Earth",
    "Air",
    "Water",
};

// Spelled so on purpose: the listings print it this way.
inline constexpr std::array<const char*, 3> mode_names = {
    "Cardinal",
    "Fixed",
    "Mutuable",
};

// Appended to a number 0 to 12 to print it as an ordinal.
inline constexpr std::array<const char*, 13> ordinal_suffixes = {
    "",
    "st",
    "nd",
    "rd",
    "th",
    "th",
    "th",
    "th",
    "th",
    "th",
    "th",
    "th",
    "th",
};

inline constexpr std::array<const char*, 4> direction_names = {
    "North",
    "East",
    "South",
    "West",
};

// ---------------------------------------------------------------- rulerships

// Sign numbers for objects 0 to 40, 0 meaning none. The fall is the sign
// opposite the ruled sign, the debilitation the sign opposite the exaltation.
inline constexpr std::array<int, BASE_OBJECT_COUNT> INITIAL_OBJECT_RULERS = {
    0,   // Earth
    5,   // Sun
    4,   // Moon
    3,   // Mercury
    7,   // Venus
    1,   // Mars
    9,   // Jupiter
    10,  // Saturn
    11,  // Uranus
    12,  // Neptune
    8,   // Pluto
    12,  // Chiron
    2,   // Ceres
    6,   // Pallas
    7,   // Juno
    8,   // Vesta
    11,  // Node
    8,   // Lilith
    12,  // Fortune
    7,   // Vertex
    1,   // East Point
    1,   // Ascendant
    2,   // 2nd Cusp
    3,   // 3rd Cusp
    4,   // Nadir
    5,   // 5th Cusp
    6,   // 6th Cusp
    7,   // Descendant
    8,   // 8th Cusp
    9,   // 9th Cusp
    10,  // Midheaven
    11,  // 11th Cusp
    12,  // 12th Cusp
    7,   // Cupido
    8,   // Hades
    5,   // Zeus
    10,  // Kronos
    9,   // Apollon
    6,   // Admetos
    1,   // Vulkanus
    9,   // Poseidon
};

inline constexpr std::array<int, BASE_OBJECT_COUNT> INITIAL_OBJECT_CO_RULERS = {
    0,   // Earth
    0,   // Sun
    0,   // Moon
    6,   // Mercury
    2,   // Venus
    8,   // Mars
    12,  // Jupiter
    11,  // Saturn
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // Uranus to East Point
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,     // the cusps
    0, 0, 0, 0, 0, 0, 0, 0,                 // the Uranians
};

inline constexpr std::array<int, BASE_OBJECT_COUNT> INITIAL_OBJECT_EXALTATIONS = {
    0,   // Earth
    1,   // Sun
    2,   // Moon
    11,  // Mercury
    12,  // Venus
    10,  // Mars
    4,   // Jupiter
    7,   // Saturn
    8,   // Uranus
    9,   // Neptune
    6,   // Pluto
    4,   // Chiron
    4,   // Ceres
    10,  // Pallas
    5,   // Juno
    11,  // Vesta
    6,   // Node
    12,  // Lilith
    9,   // Fortune
    12,  // Vertex
    10,  // East Point
    5,   // Ascendant
    6,   // 2nd Cusp
    7,   // 3rd Cusp
    8,   // Nadir
    9,   // 5th Cusp
    10,  // 6th Cusp
    11,  // Descendant
    12,  // 8th Cusp
    1,   // 9th Cusp
    2,   // Midheaven
    3,   // 11th Cusp
    4,   // 12th Cusp
    3,   // Cupido
    6,   // Hades
    1,   // Zeus
    9,   // Kronos
    11,  // Apollon
    8,   // Admetos
    5,   // Vulkanus
    12,  // Poseidon
};

extern std::array<int, BASE_OBJECT_COUNT> object_rulers;
extern std::array<int, BASE_OBJECT_COUNT> object_co_rulers;
extern std::array<int, BASE_OBJECT_COUNT> object_exaltations;

// ---------------------------------------------------------------- aspects

inline constexpr std::array<const char*, ASPECT_COUNT + 1> aspect_names = {
    "",
    "Conjunct",
    "Opposite",
    "Square",
    "Trine",
    "Sextile",
    "Inconjunct",
    "Semisextile",
    "Semisquare",
    "Sesquiquadrate",
    "Quintile",
    "Biquintile",
    "Semiquintile",
    "Septile",
    "Novile",
    "Binovile",
    "Biseptile",
    "Triseptile",
    "Quatronovile",
};

// Entries 1 and 2 read "Par" and "CPr" while parallel aspects are shown.
inline constexpr std::array<const char*, ASPECT_COUNT + 1> INITIAL_ASPECT_ABBREVS = {
    "",
    "Con",
    "Opp",
    "Squ",
    "Tri",
    "Sex",
    "Inc",
    "SSx",
    "SSq",
    "Ses",
    "Qui",
    "BQn",
    "SQn",
    "Sep",
    "Nov",
    "BNv",
    "BSp",
    "TSp",
    "QNv",
};
extern std::array<const char*, ASPECT_COUNT + 1> aspect_abbrevs;

// Degrees; the septiles are the doubles nearest to multiples of 360/7.
inline constexpr std::array<double, ASPECT_COUNT + 1> INITIAL_ASPECT_ANGLES = {
    0.0,
    0.0,             // Conjunct
    180.0,           // Opposite
    90.0,            // Square
    120.0,           // Trine
    60.0,            // Sextile
    150.0,           // Inconjunct
    30.0,            // Semisextile
    45.0,            // Semisquare
    135.0,           // Sesquiquadrate
    72.0,            // Quintile
    144.0,           // Biquintile
    36.0,            // Semiquintile
    360.0 / 7.0,     // Septile
    40.0,            // Novile
    80.0,            // Binovile
    720.0 / 7.0,     // Biseptile
    1080.0 / 7.0,    // Triseptile
    160.0,           // Quatronovile
};
extern std::array<double, ASPECT_COUNT + 1> aspect_angles;

// Default maximum orb of each aspect in degrees; a negative orb switches the
// aspect off.
inline constexpr std::array<double, ASPECT_COUNT + 1> INITIAL_ASPECT_ORBS = {
    0.0,
    7.0,  // Conjunct
    7.0,  // Opposite
    7.0,  // Square
    7.0,  // Trine
    6.0,  // Sextile
    3.0,  // Inconjunct
    3.0,  // Semisextile
    3.0,  // Semisquare
    3.0,  // Sesquiquadrate
    2.0,  // Quintile
    2.0,  // Biquintile
    1.0,  // Semiquintile
    1.0,  // Septile
    1.0,  // Novile
    1.0,  // Binovile
    1.0,  // Biseptile
    1.0,  // Triseptile
    1.0,  // Quatronovile
};
extern std::array<double, ASPECT_COUNT + 1> aspect_orbs;

// Palette numbers; entry 0 is White.
inline constexpr std::array<int, ASPECT_COUNT + 1> INITIAL_ASPECT_COLORS = {
    15,
    11,  // Conjunct
    12,  // Opposite
    12,  // Square
    9,   // Trine
    9,   // Sextile
    9,   // Inconjunct
    9,   // Semisextile
    12,  // Semisquare
    12,  // Sesquiquadrate
    10,  // Quintile
    10,  // Biquintile
    10,  // Semiquintile
    7,   // Septile
    7,   // Novile
    7,   // Binovile
    7,   // Biseptile
    7,   // Triseptile
    7,   // Quatronovile
};
extern std::array<int, ASPECT_COUNT + 1> aspect_colors;

inline constexpr std::array<double, ASPECT_COUNT + 1> INITIAL_ASPECT_INFLUENCES = {
    0.0,
    1.0,  // Conjunct
    0.8,  // Opposite
    0.8,  // Square
    0.6,  // Trine
    0.6,  // Sextile
    0.4,  // Inconjunct
    0.4,  // Semisextile
    0.2,  // Semisquare
    0.2,  // Sesquiquadrate
    0.2,  // Quintile
    0.2,  // Biquintile
    0.1,  // Semiquintile
    0.1,  // Septile
    0.1,  // Novile
    0.1,  // Binovile
    0.1,  // Biseptile
    0.1,  // Triseptile
    0.1,  // Quatronovile
};
extern std::array<double, ASPECT_COUNT + 1> aspect_influences;

inline constexpr std::array<const char*, ASPECT_COUNT + 1> aspect_glyph_descriptions = {
    "",
    "Circle with extending line",
    "Two circles joined by line",
    "Quadrilateral",
    "Triangle",
    "Six pointed asterisk",
    "'K' rotated right",
    "'K' rotated left",
    "Acute angle",
    "Square with extending lines",
    "Letter 'Q'",
    "'+' over '-'",
    "'-' over '+'",
    "Number '7'",
    "Number '9'",
    "'9' under Roman 'II'",
    "'7' under Roman 'II'",
    "'7' under Roman 'III'",
    "'9' under Roman 'IV'",
};

// ---------------------------------------------------------------- orb limits

// The largest orb, in degrees, that any aspect to the object may have
// (360: no limit).
inline constexpr std::array<double, BASE_OBJECT_COUNT> INITIAL_OBJECT_MAX_ORBS = {
    360, 360, 360, 360, 360, 360, 360, 360, 360, 360,  // Earth to Neptune
    360, 360, 360, 360, 360, 360,                      // Pluto to Vesta
    2,                                                 // Node
    2,                                                 // Lilith
    360,                                               // Fortune
    360,                                               // Vertex
    2,                                                 // East Point
    360, 360, 360, 360, 360, 360, 360, 360, 360, 360, 360, 360,  // the cusps
    360, 360, 360, 360, 360, 360, 360, 360,                      // the Uranians
};
extern std::array<double, BASE_OBJECT_COUNT> object_max_orbs;

// Degrees added to an aspect's orb when the object takes part.
inline constexpr std::array<double, BASE_OBJECT_COUNT> INITIAL_OBJECT_ORB_ADDITIONS = {
    0,                                        // Earth
    1,                                        // Sun
    1,                                        // Moon
    0, 0, 0, 0, 0, 0, 0, 0,                   // Mercury to Pluto
    0, 0, 0, 0, 0,                            // Chiron to Vesta
    0, 0, 0, 0, 0,                            // Node to East Point
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,       // the cusps
    0, 0, 0, 0, 0, 0, 0, 0,                   // the Uranians
};
extern std::array<double, BASE_OBJECT_COUNT> object_orb_additions;

// ---------------------------------------------------------------- influences

// Entries 41 and 42 follow the objects: the bonus for a planet in the sign it
// rules and in the sign it is exalted in.
inline constexpr int INFLUENCE_RULER_BONUS = BASE_OBJECT_COUNT;
inline constexpr int INFLUENCE_EXALTATION_BONUS = BASE_OBJECT_COUNT + 1;
inline constexpr std::array<double, BASE_OBJECT_COUNT + 2> INITIAL_OBJECT_INFLUENCES = {
    0,                                  // Earth
    30,                                 // Sun
    25,                                 // Moon
    10, 10, 10, 10, 10, 10, 10, 10,     // Mercury to Pluto
    5, 5, 5, 5, 5,                      // Chiron to Vesta
    5, 5, 5, 5, 5,                      // Node to East Point
    20,                                 // Ascendant
    10, 10, 10, 10, 10, 10, 10, 10,     // 2nd to 9th Cusp
    15,                                 // Midheaven
    10, 10,                             // 11th and 12th Cusp
    3, 3, 3, 3, 3, 3, 3, 3,             // the Uranians
    20,                                 // in its ruling sign
    10,                                 // in its exaltation sign
};
extern std::array<double, BASE_OBJECT_COUNT + 2> object_influences;

// Houses 1 to 12, then entries 13 and 14: the bonus for a planet in the house
// it rules and in the house it is exalted in.
inline constexpr int HOUSE_INFLUENCE_RULER_BONUS = SIGN_COUNT + 1;
inline constexpr int HOUSE_INFLUENCE_EXALTATION_BONUS = SIGN_COUNT + 2;
inline constexpr std::array<double, SIGN_COUNT + 3> INITIAL_HOUSE_INFLUENCES = {
    0,
    20,  // house 1
    0,
    0,
    10,  // house 4
    0,
    0,
    5,   // house 7
    0,
    0,
    15,  // house 10
    0,
    0,
    15,  // in its ruling house
    5,   // in its exaltation house
};
extern std::array<double, SIGN_COUNT + 3> house_influences;

// The weight of a transiting body.
inline constexpr std::array<double, BASE_OBJECT_COUNT> INITIAL_TRANSIT_INFLUENCES = {
    0,                                   // Earth
    10,                                  // Sun
    4,                                   // Moon
    8,                                   // Mercury
    9,                                   // Venus
    20,                                  // Mars
    30,                                  // Jupiter
    35,                                  // Saturn
    40,                                  // Uranus
    45,                                  // Neptune
    50,                                  // Pluto
    30,                                  // Chiron
    15, 15, 15, 15,                      // Ceres to Vesta
    30,                                  // Node
    1, 1, 1, 1,                          // Lilith to East Point
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // the cusps
    50, 50, 50, 50, 50, 50, 50, 50,      // the Uranians
};
extern std::array<double, BASE_OBJECT_COUNT> transit_influences;

// ---------------------------------------------------------------- house systems and configurations

inline constexpr std::array<const char*, HOUSE_SYSTEM_COUNT> house_system_names = {
    "Placidus",
    "Koch",
    "Equal",
    "Campanus",
    "Meridian",
    "Regiomontanus",
    "Porphyry",
    "Morinus",
    "Topocentric",
    "Alcabitius",
    "Equal (MC)",
    "Neo-Porphyry",
    "Whole",
    "Vedic",
    "Null",
};

inline constexpr std::array<const char*, CONFIGURATION_COUNT + 1> configuration_names = {
    "",
    "Stellium",
    "Grand Trine",
    "T-Square",
    "Yod",
    "Grand Cross",
    "Cradle",
};

// ---------------------------------------------------------------- calendar

inline constexpr std::array<const char*, 13> month_names = {
    "",
    "January",
    "February",
    "March",
    "April",
    "May",
    "June",
    "July",
    "August",
    "September",
    "October",
    "November",
    "December",
};

inline constexpr std::array<const char*, 7> weekday_names = {
    "Sunday",
    "Monday",
    "Tuesday",
    "Wednesday",
    "Thursday",
    "Friday",
    "Saturday",
};

// ---------------------------------------------------------------- time zones

// Abbreviations and their offsets in H.MM hours WEST of Greenwich (10.3 is
// ten hours thirty minutes; east is negative; 24 is local mean time).
inline constexpr std::array<const char*, ZONE_COUNT> zone_names = {
    "HST", "HT", "H",
    "CAT", "AHS",
    "HDT",
    "AHD", "YST", "YT", "Y",
    "YDT", "PST", "PT", "P",
    "PDT", "PWT", "MST", "MT", "M",
    "MDT", "MWT", "CST", "CT", "C",
    "CDT", "CWT", "EST", "ET", "E",
    "EDT", "EWT", "AST", "AT", "A",
    "ADT", "AWT", "BST", "BT", "B",
    "BDT",
    "WAT",
    "GMT", "GT", "G", "WET",
    "CET",
    "EET",
    "UZ3",
    "UZ4",
    "IST", "IT", "I",
    "UZ5",
    "NST",
    "SST",
    "CCT",
    "JST", "JT", "J",
    "SAS",
    "GST",
    "UZ1",
    "NZT", "ZT", "Z",
    "IDL",
    "LMT", "LT", "L",
};

inline constexpr std::array<double, ZONE_COUNT> zone_offsets = {
    10.3, 10.3, 10.3,
    10.0, 10.0,
    9.3,
    9.0, 9.0, 9.0, 9.0,
    8.0, 8.0, 8.0, 8.0,
    7.0, 7.0, 7.0, 7.0, 7.0,
    6.0, 6.0, 6.0, 6.0, 6.0,
    5.0, 5.0, 5.0, 5.0, 5.0,
    4.0, 4.0, 4.0, 4.0, 4.0,
    3.0, 3.0, 3.0, 3.0, 3.0,
    2.0,
    1.0,
    0.0, 0.0, 0.0, 0.0,
    -1.0,
    -2.0,
    -4.0,
    -5.0,
    -5.3, -5.3, -5.3,
    -6.0,
    -6.3,
    -7.0,
    -8.0,
    -9.0, -9.0, -9.0,
    -9.3,
    -10.0,
    -11.0,
    -11.3, -11.3, -11.3,
    -12.0,
    24.0, 24.0, 24.0,
};

// ---------------------------------------------------------------- colours

inline constexpr int COLOR_BLACK = 0;
inline constexpr int COLOR_MAROON = 1;
inline constexpr int COLOR_DK_GREEN = 2;
inline constexpr int COLOR_ORANGE = 3;
inline constexpr int COLOR_DK_BLUE = 4;
inline constexpr int COLOR_PURPLE = 5;
inline constexpr int COLOR_DK_CYAN = 6;
inline constexpr int COLOR_LT_GRAY = 7;
inline constexpr int COLOR_GRAY = 8;
inline constexpr int COLOR_RED = 9;
inline constexpr int COLOR_GREEN = 10;
inline constexpr int COLOR_YELLOW = 11;
inline constexpr int COLOR_BLUE = 12;
inline constexpr int COLOR_MAGENTA = 13;
inline constexpr int COLOR_CYAN = 14;
inline constexpr int COLOR_WHITE = 15;

inline constexpr std::array<const char*, COLOR_COUNT> color_names = {
    "Black",
    "Maroon",
    "DkGreen",
    "Orange",
    "DkBlue",
    "Purple",
    "DkCyan",
    "LtGray",
    "Gray",
    "Red",
    "Green",
    "Yellow",
    "Blue",
    "Magenta",
    "Cyan",
    "White",
};

// Palette numbers of the general roles ("_Yk").
inline constexpr std::array<int, 9> INITIAL_GENERAL_COLORS = {
    COLOR_BLACK,
    COLOR_WHITE,
    COLOR_LT_GRAY,
    COLOR_GRAY,
    COLOR_MAROON,
    COLOR_DK_GREEN,
    COLOR_DK_CYAN,
    COLOR_DK_BLUE,
    COLOR_MAGENTA,
};
extern std::array<int, 9> general_colors;

// "_Yk0" edits entries 1 to 7.
inline constexpr std::array<int, 8> INITIAL_RAINBOW_COLORS = {
    COLOR_WHITE,
    COLOR_RED,
    COLOR_ORANGE,
    COLOR_YELLOW,
    COLOR_GREEN,
    COLOR_CYAN,
    COLOR_BLUE,
    COLOR_PURPLE,
};
extern std::array<int, 8> rainbow_colors;

// Fire, Earth, Air, Water.
inline constexpr std::array<int, 4> INITIAL_ELEMENT_COLORS = {
    COLOR_RED,
    COLOR_LT_GRAY,
    COLOR_CYAN,
    COLOR_BLUE,
};
extern std::array<int, 4> element_colors;

// Palette number of each object, filled by assign_object_colors at the start of
// every action.
extern std::array<int, OBJECT_COUNT> object_colors;

// Colours each object from the colour tables and the current rulerships.
void assign_object_colors();
// clang-format on
