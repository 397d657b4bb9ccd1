// The 88 constellations, in alphabetical order as entries 1 to 88 (entry 0
// is empty): their names, the IAU abbreviations the star maps label them
// with, an English meaning and the rule that forms the Latin genitive.
#pragma once

#include <array>

inline constexpr int CONSTELLATION_COUNT = 88;

// clang-format off

// Every name is one word or two words separated by a single blank.
inline constexpr std::array<const char*, CONSTELLATION_COUNT + 1> constellation_names = {
    "",
    "Andromeda",            // 1
    "Antlia",               // 2
    "Apus",                 // 3
    "Aquarius",             // 4
    "Aquila",               // 5
    "Ara",                  // 6
    "Aries",                // 7
    "Auriga",               // 8
    "Bootes",               // 9
    "Caelum",               // 10
    "Camelopardalis",       // 11
    "Cancer",               // 12
    "Canes Venatici",       // 13
    "Canis Major",          // 14
    "Canis Minor",          // 15
    "Capricornus",          // 16
    "Carina",               // 17
    "Cassiopeia",           // 18
    "Centaurus",            // 19
    "Cepheus",              // 20
    "Cetus",                // 21
    "Chamaeleon",           // 22
    "Circinus",             // 23
    "Columba",              // 24
    "Coma Berenices",       // 25
    "Corona Australis",     // 26
    "Corona Borealis",      // 27
    "Corvus",               // 28
    "Crater",               // 29
    "Crux",                 // 30
    "Cygnus",               // 31
    "Delphinus",            // 32
    "Dorado",               // 33
    "Draco",                // 34
    "Equuleus",             // 35
    "Eridanus",             // 36
    "Fornax",               // 37
    "Gemini",               // 38
    "Grus",                 // 39
    "Hercules",             // 40
    "Horologium",           // 41
    "Hydra",                // 42
    "Hydrus",               // 43
    "Indus",                // 44
    "Lacerta",              // 45
    "Leo",                  // 46
    "Leo Minor",            // 47
    "Lepus",                // 48
    "Libra",                // 49
    "Lupus",                // 50
    "Lynx",                 // 51
    "Lyra",                 // 52
    "Mensa",                // 53
    "Microscopium",         // 54
    "Monoceros",            // 55
    "Musca",                // 56
    "Norma",                // 57
    "Octans",               // 58
    "Ophiuchus",            // 59
    "Orion",                // 60
    "Pavo",                 // 61
    "Pegasus",              // 62
    "Perseus",              // 63
    "Phoenix",              // 64
    "Pictor",               // 65
    "Pisces",               // 66
    "Piscis Austrinus",     // 67
    "Puppis",               // 68
    "Pyxis",                // 69
    "Reticulum",            // 70
    "Sagitta",              // 71
    "Sagittarius",          // 72
    "Scorpius",             // 73
    "Sculptor",             // 74
    "Scutum",               // 75
    "Serpens Caput/Cauda",  // 76
    "Sextans",              // 77
    "Taurus",               // 78
    "Telescopium",          // 79
    "Triangulum",           // 80
    "Triangulum Australe",  // 81
    "Tucana",               // 82
    "Ursa Major",           // 83
    "Ursa Minor",           // 84
    "Vela",                 // 85
    "Virgo",                // 86
    "Volans",               // 87
    "Vulpecula",            // 88
};

// The IAU abbreviations, except Aquarius, which is "Aqu" here; "Ser" stands
// for both halves of Serpens.
inline constexpr std::array<const char*, CONSTELLATION_COUNT + 1> constellation_abbrevs = {
    "",
    "And", "Ant", "Aps", "Aqu", "Aql", "Ara", "Ari", "Aur", "Boo", "Cae",  // 1 to 10
    "Cam", "Cnc", "CVn", "CMa", "CMi", "Cap", "Car", "Cas", "Cen", "Cep",  // 11 to 20
    "Cet", "Cha", "Cir", "Col", "Com", "CrA", "CrB", "Crv", "Crt", "Cru",  // 21 to 30
    "Cyg", "Del", "Dor", "Dra", "Equ", "Eri", "For", "Gem", "Gru", "Her",  // 31 to 40
    "Hor", "Hya", "Hyi", "Ind", "Lac", "Leo", "LMi", "Lep", "Lib", "Lup",  // 41 to 50
    "Lyn", "Lyr", "Men", "Mic", "Mon", "Mus", "Nor", "Oct", "Oph", "Ori",  // 51 to 60
    "Pav", "Peg", "Per", "Phe", "Pic", "Psc", "PsA", "Pup", "Pyx", "Ret",  // 61 to 70
    "Sge", "Sgr", "Sco", "Scl", "Sct", "Ser", "Sex", "Tau", "Tel", "Tri",  // 71 to 80
    "TrA", "Tuc", "UMa", "UMi", "Vel", "Vir", "Vol", "Vul",                // 81 to 88
};

// At most 18 characters. A meaning that begins with a blank is printed as it
// stands (after the blank); the others follow the article "the".
inline constexpr std::array<const char*, CONSTELLATION_COUNT + 1> constellation_meanings = {
    "",
    "Chained Maiden",          // 1 Andromeda
    "Air Pump",                // 2 Antlia
    "Bird of Paradise",        // 3 Apus
    "Water Bearer",            // 4 Aquarius
    "Eagle",                   // 5 Aquila
    "Altar",                   // 6 Ara
    "Ram",                     // 7 Aries
    "Charioteer",              // 8 Auriga
    "Herdsman",                // 9 Bootes
    "Chisel",                  // 10 Caelum
    "Giraffe",                 // 11 Camelopardalis
    "Crab",                    // 12 Cancer
    "Hunting Dogs",            // 13 Canes Venatici
    "Great Dog",               // 14 Canis Major
    "Little Dog",              // 15 Canis Minor
    "Sea Goat",                // 16 Capricornus
    "Keel",                    // 17 Carina
    "Seated Queen",            // 18 Cassiopeia
    "Centaur",                 // 19 Centaurus
    "King",                    // 20 Cepheus
    "Sea Monster",             // 21 Cetus
    "Chameleon",               // 22 Chamaeleon
    "Compasses",               // 23 Circinus
    "Dove",                    // 24 Columba
    " Berenice's Hair",        // 25 Coma Berenices
    "Southern Crown",          // 26 Corona Australis
    "Northern Crown",          // 27 Corona Borealis
    "Crow",                    // 28 Corvus
    "Cup",                     // 29 Crater
    "Southern Cross",          // 30 Crux
    "Swan",                    // 31 Cygnus
    "Dolphin",                 // 32 Delphinus
    "Dolphinfish",             // 33 Dorado
    "Dragon",                  // 34 Draco
    "Little Horse",            // 35 Equuleus
    "River",                   // 36 Eridanus
    "Furnace",                 // 37 Fornax
    "Twins",                   // 38 Gemini
    "Crane",                   // 39 Grus
    "Strongman",               // 40 Hercules
    "Clock",                   // 41 Horologium
    "Water Snake",             // 42 Hydra
    "Lesser Water Snake",      // 43 Hydrus
    "Indian",                  // 44 Indus
    "Lizard",                  // 45 Lacerta
    "Lion",                    // 46 Leo
    "Little Lion",             // 47 Leo Minor
    "Hare",                    // 48 Lepus
    "Scales",                  // 49 Libra
    "Wolf",                    // 50 Lupus
    "Lynx",                    // 51 Lynx
    "Lyre",                    // 52 Lyra
    "Table Mountain",          // 53 Mensa
    "Microscope",              // 54 Microscopium
    "Unicorn",                 // 55 Monoceros
    "Fly",                     // 56 Musca
    "Carpenter's Square",      // 57 Norma
    "Octant",                  // 58 Octans
    "Serpent Bearer",          // 59 Ophiuchus
    "Hunter",                  // 60 Orion
    "Peacock",                 // 61 Pavo
    "Winged Horse",            // 62 Pegasus
    "Hero",                    // 63 Perseus
    "Phoenix",                 // 64 Phoenix
    "Painter's Easel",         // 65 Pictor
    "Fishes",                  // 66 Pisces
    "Southern Fish",           // 67 Piscis Austrinus
    "Stern",                   // 68 Puppis
    "Mariner's Compass",       // 69 Pyxis
    "Net",                     // 70 Reticulum
    "Arrow",                   // 71 Sagitta
    "Archer",                  // 72 Sagittarius
    "Scorpion",                // 73 Scorpius
    "Sculptor",                // 74 Sculptor
    "Shield",                  // 75 Scutum
    " Head/Tail of the Snake", // 76 Serpens Caput/Cauda
    "Sextant",                 // 77 Sextans
    "Bull",                    // 78 Taurus
    "Telescope",               // 79 Telescopium
    "Triangle",                // 80 Triangulum
    "Southern Triangle",       // 81 Triangulum Australe
    "Toucan",                  // 82 Tucana
    "Great Bear",              // 83 Ursa Major
    "Little Bear",             // 84 Ursa Minor
    "Sails",                   // 85 Vela
    "Virgin",                  // 86 Virgo
    "Flying Fish",             // 87 Volans
    "Fox",                     // 88 Vulpecula
};

// How the Latin genitive of each name is formed, one word rule after the
// other (see inflect_latin_word): a digit cuts that many letters off the
// word, the letters after it are appended; an empty rule or a blank takes
// the common ending; "!" keeps only the first word. Empty where the common
// ending does for every word.
inline constexpr std::array<const char*, CONSTELLATION_COUNT + 1> genitive_rules = [] {
  std::array<const char*, CONSTELLATION_COUNT + 1> rules{};
  for (auto& rule : rules) rule = "";
  rules[3] = "2odis";      // Apus: Apodis
  rules[7] = "1tis";       // Aries: Arietis
  rules[9] = "2is";        // Bootes: Bootis
  rules[12] = "2ri";       // Cancer: Cancri
  rules[13] = "2um1orum";  // Canes Venatici: Canum Venaticorum
  rules[14] = " is";       // Canis Major: Canis Majoris
  rules[15] = " is";       // Canis Minor: Canis Minoris
  rules[22] = "tis";       // Chamaeleon: Chamaeleontis
  rules[29] = "is";        // Crater: Crateris
  rules[33] = "1us";       // Dorado: Doradus
  rules[34] = "nis";       // Draco: Draconis
  rules[38] = "1orum";     // Gemini: Geminorum
  rules[39] = "1is";       // Grus: Gruis
  rules[40] = "2is";       // Hercules: Herculis
  rules[46] = "nis";       // Leo: Leonis
  rules[47] = "nis0is";    // Leo Minor: Leonis Minoris
  rules[48] = "2oris";     // Lepus: Leporis
  rules[55] = "1tis";      // Monoceros: Monocerotis
  rules[58] = "1tis";      // Octans: Octantis
  rules[60] = "is";        // Orion: Orionis
  rules[61] = "nis";       // Pavo: Pavonis
  rules[65] = "is";        // Pictor: Pictoris
  rules[66] = "2ium";      // Pisces: Piscium
  rules[69] = "1dis";      // Pyxis: Pyxidis
  rules[74] = "is";        // Sculptor: Sculptoris
  rules[76] = "!1tis";     // Serpens Caput/Cauda: Serpentis
  rules[77] = "1tis";      // Sextans: Sextantis
  rules[81] = "2i1is";     // Triangulum Australe: Trianguli Australis
  rules[83] = " is";       // Ursa Major: Ursae Majoris
  rules[84] = " is";       // Ursa Minor: Ursae Minoris
  rules[85] = "1orum";     // Vela: Velorum
  rules[86] = "1inis";     // Virgo: Virginis
  rules[87] = "1tis";      // Volans: Volantis
  return rules;
}();
// clang-format on
