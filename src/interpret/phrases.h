// The phrases the interpretation paragraphs are built from. Every table is
// editable: the "_YI" switches replace entries for the rest of the run, and the
// action replaces object 17's text when it becomes the south node.
#pragma once
// Tables keep one entry per line: the formatter leaves them as they are.
// clang-format off

#include <array>
#include <string>

#include "data/tables.h"

// Aspects 1 to 11 have phrases; the entries of 12 to 18 may be set but are
// never printed.
inline constexpr int INTERPRETED_ASPECTS = 11;

// What each object 0 to 40 stands for; "" where an object has none.
inline constexpr std::array<const char*, BASE_OBJECT_COUNT> INITIAL_OBJECT_TEXTS = {
    "earthy nature",
    "spirit, ego, image of self, and sense of aliveness",
    "emotional nature, moods, feelings, and caring tendencies",
    "thoughts, intellect, and communicative activity",
    "creativity, tendencies for affection and calmness, and relationship needs",
    "will, energy, activity, and aggressive, assertive tendencies",
    "enthusiastic, faithful, wise, expansive, spontaneous nature",
    "part of mind that is disciplined, respectful, and solitary",
    "individuality, desires for change, and tendency to go against social norms",
    "intuitive, spiritual, compassionate, psychic nature",
    "destiny, and capacity to transform the self and the outer world",
    "ability to help, heal, and teach others, and where one has much experience",
    "tendency to direct energy to instinctive, creative, reproductive goals",
    "tendency to direct energy away from emotional and into mental pursuits",
    "tendency to give away individual power for the benefit of a relationship",
    "capacity to direct creative energy into personal or devotional goals",
    "karmic goals, and best direction of evolutionary growth",
    "capacity to let go and accept their natural darker side",
    "place where opportunity and success can be found",
    "karmic fate and method of reception of energies",
    "generalized projected personality and outward appearance",
    "personality and outward appearance, as projected to the world",
    "",  // 2nd Cusp
    "",  // 3rd Cusp
    "",  // Nadir
    "",  // 5th Cusp
    "",  // 6th Cusp
    "",  // Descendant
    "",  // 8th Cusp
    "",  // 9th Cusp
    "view as seen in the eyes of others, reputation, and social standing",
    "",  // 11th Cusp
    "",  // 12th Cusp
    "group associations and matters relating to art",
    "dark, secretive, past, shameful side",
    "fiery, creative, leadership tendencies",
    "lofty, extraordinary parts",
    "progressive, abundant energies",
    "intense, focused nature",
    "greatly forceful energies",
    "idealistic, honorable side",
};
// Object 17's text once it is the south node.
inline constexpr const char* SOUTH_NODE_TEXT = "karmic past, and area of experience but little growth";
extern std::array<const char*, BASE_OBJECT_COUNT> object_texts;

inline constexpr std::array<const char*, SIGN_COUNT + 1> INITIAL_SIGN_ADJECTIVES = {
    "",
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
    "imaginative, other worldly, impressionable",
};
extern std::array<const char*, SIGN_COUNT + 1> sign_adjectives;

inline constexpr std::array<const char*, SIGN_COUNT + 1> INITIAL_SIGN_VERBS = {
    "",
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
    "seeks transcendence of self",
};
extern std::array<const char*, SIGN_COUNT + 1> sign_verbs;

inline constexpr std::array<const char*, SIGN_COUNT + 1> INITIAL_HOUSE_TEXTS = {
    "",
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
    "things that disrupt or cause disassociation with the personality",
};
extern std::array<const char*, SIGN_COUNT + 1> house_texts;

// Templates with one insertion point "%s" for the strength modifier. A
// template may come from the user ("_YIA"): fill it with fill_aspect_template,
// never use it as a printf format.
inline constexpr std::array<const char*, ASPECT_COUNT + 1> INITIAL_ASPECT_TEXTS = {
    "",
    "is %sconnected and fused together with",
    "%sopposes and creates tension with",
    "is %sin conflict with",
    "is %sin harmony with",
    "has %sopportunity for growth, exchange, and harmony in relation with",
    "is %sdifferent from",
    "%sgets new perspectives in relation with",
    "%screates internal friction with",
    "%screates internal agitation with",
    "%screatively relates externally with",
    "%screatively relates internally with",
    "",  // Semiquintile
    "",  // Septile
    "",  // Novile
    "",  // Binovile
    "",  // Biseptile
    "",  // Triseptile
    "",  // Quatronovile
};
extern std::array<const char*, ASPECT_COUNT + 1> aspect_texts;

// The closing sentence of an aspect paragraph; "" when there is none.
inline constexpr std::array<const char*, ASPECT_COUNT + 1> INITIAL_ASPECT_STATEMENTS = {
    "",
    "Both parts are prominent in their psyche",
    "Balance is needed",
    "Adaptation is required by both sides",
    "",
    "",
    "They can often relate in a discordant way",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};
extern std::array<const char*, ASPECT_COUNT + 1> aspect_statements;

// By strength (0 strong: orb under 2 deg 30; 1 middle; 2 weak: 5 deg and
// more) and aspect 1 to 11; entry 0 of each row unused. Each ends in a blank
// so that it joins the following word.
inline constexpr int MODIFIER_STRONG = 0;
inline constexpr int MODIFIER_MIDDLE = 1;
inline constexpr int MODIFIER_WEAK = 2;
inline constexpr std::array<std::array<const char*, INTERPRETED_ASPECTS + 1>, 3> aspect_modifiers = {{
    {"", "always ", "always ", "irreconcilably ", "always ", "much ", "completely ",
     "often ", "often ", "often ", "often ", "often "},
    {"", "", "", "", "", "", "", "", "", "", "", ""},
    {"", "somewhat ", "somewhat ", "somewhat ", "somewhat ", "some ", "somewhat ",
     "sometimes ", "sometimes ", "sometimes ", "sometimes ", "sometimes "},
}};

// Given an aspect template and a modifier; returns the template with its first
// "%s" replaced by the modifier. Every other character, a "%" included, is
// kept as it stands, so a user's template can never act as a format.
std::string fill_aspect_template(const char* text, const char* modifier);
// clang-format on
