// The 88 constellations, in alphabetical order as entries 1 to 88 (entry 0
// is empty), with the IAU abbreviations the star maps label them with.
#pragma once

#include <array>

inline constexpr int CONSTELLATION_COUNT = 88;

// The IAU's three-letter abbreviations ("Ser" for both parts of Serpens),
// except that Aquarius has "Aqu".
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
