// The stroke figures of the graphic font and of the chart symbols, one
// entry per line. A figure is a string of pen commands (see draw_turtle);
// an empty entry draws nothing. Fine figures are drawn at half the scale
// with twice the strokes, for even glyph scales.
#pragma once
// Tables keep one entry per line: the formatter leaves them as they are.
// clang-format off

#include <array>

// Zodiac signs 1 to 12 (Aries to Pisces); 13 the alternative Capricorn.
inline constexpr std::array<const char*, 14> SIGN_GLYPHS = {
    "",  // 0 (none)
    "ND4HU2HLGDFBR6EUHLGD2G",  // 1 Aries
    "BL3D2F2R2E2U2H2NE2L2NH2G2",  // 2 Taurus
    "BLU3LHBR7GLNL3D6NL3RFBL7ERU3",  // 3 Gemini
    "BGNDHLGDFRNEFR2EREBU3NHDGLHUENRHL2GLG",  // 4 Cancer
    "BF4H2UEU2H2L2G2D2FDGH",  // 5 Leo
    "BF4BLHNGNHEU5G2ND3U2HGND6HGND6H",  // 6 Virgo
    "BGNL3HUER2FDGR3BD2L8",  // 7 Libra
    "BH4FND6EFND6EFD6FREU",  // 8 Scorpio
    "BG4E3NH2NF2E5NL2D2",  // 9 Sagittarius
    "BH3BLED4FND2EU2ENF2UFERFDGLF2D2G",  // 10 Capricorn
    "BG4EUEDFDEUEDFDEUEBU5GDGUHUGDGUHUGDG",  // 11 Aquarius
    "NL4NR4BH4F2D4G2BR8H2U4E2",  // 12 Pisces
    "BH4RFR2ER3G3D2GDFR2EU2HL3G2DG",  // 13 Capricorn, alternative
};

// Fine sign figures, twice the extent.
inline constexpr std::array<const char*, 14> SIGN_GLYPHS_FINE = {
    "",  // 0 (none)
    "BD8U7HU3HU2H2L2G2D2F2BR12E2U2H2L2G2D2GD3G",  // 1 Aries
    "BH6BU2FDFRFNR4GLGDGD4FDFRFR4EREUEU4HUHLHEREUE",  // 2 Taurus
    "",  // 3 Gemini
    "BG5NRLH2U2E2R2F2D2G2F2R4ER2E3BH6NE2D2F2R2E2U2H2L2H2L4GL2G3",  // 4 Cancer
    "",  // 5 Leo
    "",  // 6 Virgo
    "",  // 7 Libra
    "BH8F2ND12E2F2ND12E2F2D12F2RE2U3NGF",  // 8 Scorpio
    "",  // 9 Sagittarius
    "",  // 10 Capricorn
    "BG8EUE2UEDFD2FDEUE2UEDFD2FDEUE2UEBU10GDG2DGUHU2HUGDG2DGUHU2HUGDG2DG",  // 11 Aquarius
    "NL8NR8BH8F3DFD6GDG3BR16H3UHU6EUE3",  // 12 Pisces
    "",  // 13 Capricorn, alternative
};

// Objects 0 to 40; 41 and 42 the alternative Uranus and Pluto, 43 and 44 the alternative Liliths.
inline constexpr std::array<const char*, 45> OBJECT_GLYPHS = {
    "ND4NL4NR4U4LGLDGD2FDRFR2ERUEU2HULHL",  // 0 Earth
    "U0BH3DGD2FDRFR2ERUEU2HULHL2GL",  // 1 Sun
    "BG3E2U2H2ER2FRDFD2GDLGL2H",  // 2 Moon
    "BD4UNL2NR2U2REU2HNEL2NHGD2FR",  // 3 Mercury
    "LHU2ER2FD2GLD2NL2NR2D2",  // 4 Venus
    "HLG2DF2RE2UHE4ND2L2",  // 5 Mars
    "BH3RFDGDGDR5NDNR2U6E",  // 6 Jupiter
    "BH3R2NUNR2D3ND3RERFDGDF",  // 7 Saturn
    "BD4NEHURBFULU3NUNR2L2NU2DGBU5NFBR6GD3F",  // 8 Uranus
    "BD4U2NL2NR2U5NUNRLBL2NUNLDF2R2E2UNRU",  // 9 Neptune
    "D2NL2NR2D2BU8GFEHBL3D2F2R2E2U2",  // 10 Pluto
    "BG2LDFEULU3NURFRFBU5GLGLU2",  // 11 Chiron
    "BD4UNL3NR3U2RE2UH2L2G",  // 12 Ceres
    "BD4UNL3NR3UE2HUHNUGDGF2",  // 13 Pallas
    "BD4UNL2NR2U4NL4NR4NE3NF3NG3NH3U3",  // 14 Juno
    "BU4DBG3NLFDF2E2UERBH2GDGHUH",  // 15 Vesta
    "BG2LGFEU2HU2E2R2F2D2GD2FEHL",  // 16 Node
    "BG4E8BG2FD2G2L2H2U2E2R2F",  // 17 Lilith
    "NE2NF2NG2H2GD2F2R2E2U2H2L2G",  // 18 Fortune
    "U2NHNEBD4NGNFU2L2NHNGR4NEF",  // 19 Vertex
    "BH4NR3D4NR2D4R3BR2U8R2FD2GL2",  // 20 East Point
    "BG4U4NR2U3EFD7BR2NURU2HU2RDBR3ULD5RU",  // 21 Ascendant
    "BH3ER4FD2GLGLG2DR6",  // 22 2nd Cusp
    "BH3ER4FD2GNL3FD2GL4H",  // 23 3rd Cusp
    "BH4R2NR2D8NL2R2BR4NUL2U8R2D",  // 24 Nadir
    "BG3FR4EU2HL5U4R6",  // 25 5th Cusp
    "BE3HL4GD6FR4EU2HL4G",  // 26 6th Cusp
    "BH4D8REU6HLBF7DRU2HU2RDBG4NRU3NRU2R",  // 27 Descendant
    "BL2GD2FR4EU2HNL4EU2HL4GD2F",  // 28 8th Cusp
    "BG3FR4EU6HL4GD2FR4E",  // 29 9th Cusp
    "BG4U8F2ND6E2D8BR4NUL2U8R2D",  // 30 Midheaven
    "BH3ED8NLRBR2RNRU8G",  // 31 11th Cusp
    "BG4RNRU8GBR4ER2FD2GLG2D2R4",  // 32 12th Cusp
    "BH4BRFDG2DR8BG3UNL2NR2U5LUEFDL",  // 33 Cupido
    "BENUNL2NR2D3ND2NR2L2H2U2E2R4",  // 34 Hades
    "BU4NG2NF2D7NDBLHLBR6LGL2GLBR6LHL",  // 35 Zeus
    "BU2D3ND3NR2L2BH2UE2R4F2D",  // 36 Kronos
    "U3NLR2NRD3NL2NR2D4NRL2NLU4L4UEUH",  // 37 Apollon
    "BUNU2NL2NR2D2ND3LHU2ENHR2NEFD2GL",  // 38 Admetos
    "G2DGR6HUH2U4NG2F2",  // 39 Vulkanus
    "ND4U4BL3DF2R2E2UBD8UH2L2G2D",  // 40 Poseidon
    "BD2D0BU6NG2NF2D4LGD2FR2EU2HL",  // 41 Uranus, alternative
    "BL3R5EU2HL5D8R5",  // 42 Pluto, alternative
    "UERHL2G2D2F2R2ELHU",  // 43 Lilith, alternative 2
    "BH2LHEFD2GD2F2R2E2U2HU2EFGL",  // 44 Lilith, alternative 3
};

// Fine object figures.
inline constexpr std::array<const char*, 45> OBJECT_GLYPHS_FINE = {
    "ND8NL8NR8U8L2GLG3DGD4FDF3RFR4ERE3UEU4HUH3LHL2",  // 0 Earth
    "U0BU8L2GLG3DGD4FDF3RFR4ERE3UEU4HUH3LHL2",  // 1 Sun
    "BG6E3UEU2HUH3E2R4FRF3DFD4GDG3LGL4H2",  // 2 Moon
    "",  // 3 Mercury
    "",  // 4 Venus
    "BELHL4G3D4F3R4E3U4HUE7ND5L5",  // 5 Mars
    "BH6BRRF2D2GDGDGDGDR10ND2NR4U12E2",  // 6 Jupiter
    "",  // 7 Saturn
    "BD4LGD2FR2EU2HLU6NU2NR4L4NU4D2G2BU10NF2BR12G2D6F2",  // 8 Uranus
    "BD8U4NL4NR4U10NU2NR2L2BL3LNU2NLD2FDFRFR4EREUEU2NLNRU2",  // 9 Neptune
    "D4NL4NR4D4BU16LGD2FR2EU2HLBL6D4FDFRFR4EREUEU4",  // 10 Pluto
    "BG4LGD2FR2EU2HLU7RF2RF2RFBU10GLG2LG2BLU5",  // 11 Chiron
    "BD8U2NL6NR6U4R3E3U4H3L4G2",  // 12 Ceres
    "BD8U2NL6NR6U2E4HUHUHUHNUGDGDGDGF4",  // 13 Pallas
    "BD8U2NL4NR4U8NL7NR7NE5NF5NG5NH5U6",  // 14 Juno
    "BU8D3BG5NL3DF2DF2DFEUE2UE2UR3BH4GDG2DGHUH2UH",  // 15 Vesta
    "",  // 16 Node
    "",  // 17 Lilith
    "",  // 18 Fortune
    "",  // 19 Vertex
    "",  // 20 East Point
    "BG8U8NR4U6E2F2D14BR4NHREU3HLHU3ERFBR6HLGD8FRE",  // 21 Ascendant
    "",  // 22 2nd Cusp
    "",  // 23 3rd Cusp
    "BH8R4NR4D16NL4R4BR8BUNUGL3HU14ER3FD",  // 24 Nadir
    "",  // 25 5th Cusp
    "",  // 26 6th Cusp
    "BH8D16R2E2U12H2L2BF14BGFREU3HLHU3ERFBG9NR3U5NR3U5R3",  // 27 Descendant
    "",  // 28 8th Cusp
    "",  // 29 9th Cusp
    "BG8U16F4ND12E4D16BR8BUNUGL3HU14ER3FD",  // 30 Midheaven
    "",  // 31 11th Cusp
    "",  // 32 12th Cusp
    "",  // 33 Cupido
    "",  // 34 Hades
    "",  // 35 Zeus
    "",  // 36 Kronos
    "",  // 37 Apollon
    "",  // 38 Admetos
    "",  // 39 Vulkanus
    "",  // 40 Poseidon
    "",  // 41 Uranus, alternative
    "",  // 42 Pluto, alternative
    "",  // 43 Lilith, alternative 2
    "",  // 44 Lilith, alternative 3
};

// House numbers 1 to 12.
inline constexpr std::array<const char*, 13> HOUSE_NUMBER_GLYPHS = {
    "",  // 0 (none)
    "BD2NLNRU4L",  // 1 House 1
    "BHBUR2D2L2D2R2",  // 2 House 2
    "BHBUR2D2NL2D2L2",  // 3 House 3
    "BHBUD2R2NU2D2",  // 4 House 4
    "BEBUL2D2R2D2L2",  // 5 House 5
    "NLRD2L2U4R2",  // 6 House 6
    "BHBUR2DG2D",  // 7 House 7
    "NRLU2R2D4L2U2",  // 8 House 8
    "NRLU2R2D4L2",  // 9 House 9
    "BH2NLD4NLRBR2U4R2D4L2",  // 10 House 10
    "BH2NLD4NLRBR2RNRU4L",  // 11 House 11
    "BH2NLD4NLRBR2NR2U2R2U2L2",  // 12 House 12
};

// Fine house numbers.
inline constexpr std::array<const char*, 13> HOUSE_NUMBER_GLYPHS_FINE = {
    "",  // 0 (none)
    "BD4NL2NR2U8G2",  // 1 House 1
    "BH2BUER2FD2G4DR4",  // 2 House 2
    "BH2BUER2FD2GNLFD2GL2H",  // 3 House 3
    "BH2BU2D4R3NU4NRD4",  // 4 House 4
    "BE2BU2L4D4R3FD2GL2H",  // 5 House 5
    "NL2RFD2GL2HU6ER2F",  // 6 House 6
    "",  // 7 House 7
    "NRLHU2ER2FD2GFD2GL2HU2E",  // 8 House 8
    "NR2LHU2ER2FD6GL2H",  // 9 House 9
    "BH4NG2D8NL2R2BR5HU6ER2FD6GL2",  // 10 House 10
    "BH4NG2D8NL2R2BR4R2NR2U8G2",  // 11 House 11
    "BH4NG2D8NL2R2BR4NR4UE4U2HL2G",  // 12 House 12
};

// Aspects 1 to 18; 19 parallel, 20 contraparallel.
inline constexpr std::array<const char*, 21> ASPECT_GLYPHS = {
    "",  // 0
    "HLG2DF2RE2UHE4",  // 1 Conjunct
    "BGL2GDFREU2E2U2ERFDGL2",  // 2 Opposite
    "BH4R8D8L8U8",  // 3 Square
    "BU4GDGDGDGDR8UHUHUHUH",  // 4 Trine
    "BLNH3NG3RNU4ND4RNE3F3",  // 5 Sextile
    "BG4EUEUEUEUNL4NR4BDFDFDFDF",  // 6 Inconjunct
    "BH4FDFDFDFDNL4NR4BUEUEUEUE",  // 7 Semisextile
    "BE4G8R8",  // 8 Semisquare
    "BD2L3U6R6D6L3D2R2",  // 9 Sesquiquadrate
    "F4BU3U2HULHL2GLDGD2FDRFR2E3",  // 10 Quintile
    "BD2U3NR3NU3L3BD5R6",  // 11 Biquintile
    "BU2D3NR3ND3L3BU5R6",  // 12 Semiquintile
    "BH3R6G6",  // 13 Septile
    "BR3L5HUER4FD4GL4H",  // 14 Novile
    "BF2UHL2GFR3DGL3BE6LNLU2NRLBL4LNLD2NLR",  // 15 Binovile
    "BL2R4G4BE6LNLU2NRLBL4LNLD2NLR",  // 16 Biseptile
    "BL2R4G4BE6L7NLU2NLR3ND2R3ND2R",  // 17 Triseptile
    "BF2UHL2GFR3DGL3BU6LNLU2NLRBR2F2E2",  // 18 Quatronovile
    "BU4BLD8BR2U8",  // 19 parallel
    "BU4BLD8BR2U8BF3BLL6BD2R6",  // 20 contraparallel
};

// Fine aspect figures.
inline constexpr std::array<const char*, 21> ASPECT_GLYPHS_FINE = {
    "",  // 0
    "BELHL4G3D4F3R4E3U4HUE7",  // 1 Conjunct
    "BG3HL2G2D2F2R2E2U2HE6HU2E2R2F2D2G2L2H",  // 2 Opposite
    "",  // 3 Square
    "BU8GDGDGDGDGDGDGDGDR16UHUHUHUHUHUHUHUH",  // 4 Trine
    "BU8D16BL8BU2E3RE3R2E3RE3BL16F3RF3R2F3RF3",  // 5 Sextile
    "BG8EUEUEUEUEUEUEUEUNL8NR8BDFDFDFDFDFDFDFDF",  // 6 Inconjunct
    "BH8FDFDFDFDFDFDFDFDNL8NR8BUEUEUEUEUEUEUEUE",  // 7 Semisextile
    "",  // 8 Semisquare
    "",  // 9 Sesquiquadrate
    "BFF7BU6U4HUH3LHL4GLG3DGD4FDF3RFR4E6",  // 10 Quintile
    "",  // 11 Biquintile
    "",  // 12 Semiquintile
    "",  // 13 Septile
    "",  // 14 Novile
    "",  // 15 Binovile
    "",  // 16 Biseptile
    "",  // 17 Triseptile
    "",  // 18 Quatronovile
    "",  // 19 parallel
    "",  // 20 contraparallel
};

// The font, character codes 32 to 128 at index code - 32. A figure starts at
// the top left of its cell: columns 0 to 4, capitals on row 6, descenders
// to row 8; cells are 6 units apart. Code 128 is the degree sign.
inline constexpr std::array<const char*, 97> FONT_GLYPHS = {
    "",  // 32 space
    "BR2D4BD2D0",  // 33 !
    "BRD2BR2U2",  // 34 double quote
    "BD2R4BD2L4BFU4BR2D4",  // 35 #
    "BR2D6BENL3EHL2HER3",  // 36 $
    "RDLNUBR4G4BR4DLUR",  // 37 %
    "BD2NF4UEFDG2DFRE2",  // 38 &
    "BR2DG",  // 39 '
    "BR3G2D2F2",  // 40 (
    "BRF2D2G2",  // 41 )
    "BD2FNGRNU2ND2RNEF",  // 42 asterisk
    "BD3R2NU2ND2R2",  // 43 +
    "BD5BR2DG",  // 44 ,
    "BD3R4",  // 45 -
    "BD6BRRULD",  // 46 .
    "BD5E4",  // 47 /
    "BDD4NE4FR2EU4HL2G",  // 48 0
    "BFED6NLR",  // 49 1
    "BDER2FDG4R4",  // 50 2
    "BDER2FDGNLFDGL2H",  // 51 3
    "D3R3NU3ND3R",  // 52 4
    "NR4D3R3FDGL2H",  // 53 5
    "BR3NFL2GD4FR2EUHL3",  // 54 6
    "R4DG4D",  // 55 7
    "BDDFNR2GDFR2EUHEUHL2G",  // 56 8
    "BD5FR2EU4HL2GDFR3",  // 57 9
    "BR2BD2D0BD2D0",  // 58 :
    "BR2BD2D0BD2G",  // 59 ;
    "BR3G3F3",  // 60 <
    "BD2R4BD2L4",  // 61 =
    "BRF3G3",  // 62 >
    "BDER2FDGLDBD2D0",  // 63 ?
    "BF2DFEU2HL2GD4FR2",  // 64 at sign
    "BD6U4E2F2D2NL4D2",  // 65 A
    "D6R3EUHNL3EUHL3",  // 66 B
    "BR3NFL2GD4FR2E",  // 67 C
    "D6R2E2U2H2L2",  // 68 D
    "NR4D3NR3D3R4",  // 69 E
    "NR4D3NR3D3",  // 70 F
    "BR3NFL2GD4FR2EU2L2",  // 71 G
    "D3ND3R4NU3D3",  // 72 H
    "BRRNRD6NLR",  // 73 I
    "BD4DFR2EU5",  // 74 J
    "D3ND3RNE3F3",  // 75 K
    "D6R4",  // 76 L
    "ND6F2NDE2D6",  // 77 M
    "ND6F4ND2U4",  // 78 N
    "BDD4FR2EU4HL2G",  // 79 O
    "R3FDGL3NU3D3",  // 80 P
    "BDD4FRENHNFEU3HL2G",  // 81 Q
    "ND6R3FDGL2NLF3",  // 82 R
    "BR3NFL2GDFR2FDGL2H",  // 83 S
    "R2NR2D6",  // 84 T
    "D5FR2EU5",  // 85 U
    "D2FDFNDEUEU2",  // 86 V
    "D6E2NUF2U6",  // 87 W
    "DF4DBL4UE4U",  // 88 X
    "D2FRND3REU2",  // 89 Y
    "R4DG4DR4",  // 90 Z
    "BR3L2D6R2",  // 91 [
    "BDF4",  // 92 backslash
    "BRR2D6L2",  // 93 ]
    "BD2E2F2",  // 94 ^
    "BD6R4",  // 95 underscore
    "BR2DF",  // 96 grave
    "BF4G2LHU2ER2FD3",  // 97 a
    "D5NDFR2EU2HL2G",  // 98 b
    "BF4BUHL2GD2FR2E",  // 99 c
    "BR4D5NDGL2HU2ER2F",  // 100 d
    "BD4R4UHL2GD2FR3",  // 101 e
    "BD3RNR3ND3U2ERF",  // 102 f
    "BD8R3EU4HL2GD2FR2E",  // 103 g
    "D3ND3ER2FD3",  // 104 h
    "BR2D0BD2D4",  // 105 i
    "BR2D0BD2D5GLH",  // 106 j
    "D4ND2REREBD4HLH",  // 107 k
    "BR2D6",  // 108 l
    "BD2DND3EFNDEFD3",  // 109 m
    "BD2DND3ER2FD3",  // 110 n
    "BD3D2FR2EU2HL2G",  // 111 o
    "BD2DND5ER2FD2GL2H",  // 112 p
    "BR4BD8U5HL2GD2FR2E",  // 113 q
    "BD2DND3ER2F",  // 114 r
    "BD6R3EHL2HER3",  // 115 s
    "BR2D2NL2NR2D4",  // 116 t
    "BD2D3FRE2NU2D2",  // 117 u
    "BD2DFDFEUEU",  // 118 v
    "BD2D3FENUFEU3",  // 119 w
    "BD2F2NG2NE2F2",  // 120 x
    "BD2D3FR2ENU3D2GL3",  // 121 y
    "BD2R4G4R4",  // 122 z
    "BR3GDGFDF",  // 123 {
    "BR2D2BD2D2",  // 124 vertical bar
    "BRFDFGDG",  // 125 }
    "BFEFE",  // 126 ~
    "BD6R4",  // 127 (127)
    "BR2FGHE",  // 128 degree
};
// clang-format on
