// The interpretation paragraphs and the word-wrapping printer they share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/aspects.h"
#include "data/charts.h"
#include "data/settings.h"
#include "interpret/interpret.h"
#include "interpret/phrases.h"
#include "support/printed_text.h"
#include "support/run_program.h"
#include "support/sample_chart.h"
#include "support/saved_chart_state.h"

namespace {

using testsupport::printed_text;

// The paragraphs of a text with their continuation lines joined again.
std::string unwrapped(std::string text) {
  // A continuation line starts with two blanks, so a newline followed by them becomes one space,
  // while a newline before a heading stays. Each replacement removes a newline, so the repeated
  // search from the start comes to an end.
  for (std::size_t at; (at = text.find("\n  ")) != std::string::npos;) text.replace(at, 3, " ");
  return text;
}

// Splits at newlines and keeps empty lines as empty strings. Text after the last newline is
// dropped, so a line counts only once it is ended.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

// A chart of one shown object, the others restricted, for the paragraphs.
class Paragraphs : public ::testing::Test {
 protected:
  // Runs before each test body. Tests depend on this blank state: what they don't place stays
  // restricted and so adds no paragraph to a text compared as a whole.
  void SetUp() override {
    object_restricted.fill(true);
    // With empty names the wording falls back to "This person's" for a single chart and
    // "Person2's" for the second person of a comparison. Tests that expect a name set it
    // themselves.
    chart_slots[SLOT_MAIN].name = "";
    chart_slots[SLOT_SECOND].name = "";
    settings.screen_columns = 200;
    // The tests fill the cells by hand. For objects 1 and 2 of a single chart, cell [1][2] holds
    // the aspect and its orb in minutes of arc, and the mirrored cell [2][1] holds the midpoint as
    // a sign number and the minutes within that sign.
    aspect_grid = std::make_unique<AspectGrid>();
  }
  void TearDown() override { free_aspect_grid(); }
  // Writes to the current set and lifts the restriction, which is what makes the object appear in
  // the text. Calling it again moves the object, but objects placed earlier in the same test stay
  // shown. A negative velocity makes the object retrograde.
  void place(int object, double longitude, int house, double velocity) {
    PositionSet& set = position_sets[SET_CURRENT];
    object_restricted[object] = false;
    set.longitude[object] = longitude;
    set.house[object] = static_cast<std::uint8_t>(house);
    set.velocity[object] = velocity;
  }
  // As a member it is constructed before SetUp changes the globals and destroyed after TearDown,
  // so it spans everything a test does to them.
  testsupport::SavedChartState saved_;
};

// 125 degrees is four whole signs and 5 degrees, so 5 Leo, early enough in the sign for "very".
// The whole text can be compared because the Sun is the one object not restricted.
TEST_F(Paragraphs, PlacementOfTheSunInItsOwnSign) {
  place(OBJECT_SUN, 125.0, 10, 0.017);
  EXPECT_EQ(
      unwrapped(printed_text(interpret_placements)),
      "\nSun in Leo and 10th House: This person's spirit, ego, image of self, and sense of aliveness is very "
      "proud, gregarious, dramatic, dignified, and desires self expression. Most often this manifests in the "
      "area of life dealing with career, social stature, and destiny. This is a major aspect of their "
      "psyche!\n");
  // With a name the chart's person is named; past 9 degrees it is not "very".
  chart_slots[SLOT_MAIN].name = "Ann";
  // This overwrites the first placement. 145 degrees is 25 Leo, far enough into the same sign to
  // lose "very", while the rest of the sentence stays as it was.
  place(OBJECT_SUN, 145.0, 10, 0.017);
  const std::string named = unwrapped(printed_text(interpret_placements));
  EXPECT_NE(named.find("House: Ann's spirit, ego, image of self, and sense of aliveness is proud,"),
            std::string::npos)
      << named;
}

// At 15 Aries and 20 Libra both objects are past the first degrees of their signs, so neither
// description has "very".
TEST_F(Paragraphs, RetrogradeAndTheNode) {
  // Mercury retrograde in Aries, where it has no dignity, in the 3rd house.
  place(3, 15.0, 3, -0.01);
  // A negative speed here gives the node the word "Retrograde" in its heading, but not the clause
  // about an introverted manner that Mercury gets.
  place(OBJECT_NODE, 200.0, 7, -0.001);
  const std::string text = unwrapped(printed_text(interpret_placements));
  EXPECT_NE(
      text.find(
          "\nRetrograde Mercury in Aries and 3rd House: This person's thoughts, intellect, and "
          "communicative activity is forceful, energetic, direct, courageous, and seeks adventure and "
          "challenge. Most often this manifests in an independent, backward, introverted manner, and in "
          "the area of life dealing with communicating to and receiving from the environment.\n"),
      std::string::npos)
      << text;
  // The node is named North Node and never introverted.
  EXPECT_NE(
      text.find(
          "\nRetrograde North Node in Libra and 7th House: This person's karmic goals, and best direction "
          "of evolutionary growth is affectionate"),
      std::string::npos)
      << text;
  // This phrase can only come from the node's paragraph: in Mercury's, "manifests in" is followed
  // by the introverted manner before the area of life is named.
  EXPECT_NE(text.find("Most often this manifests in the area of life dealing with personal relationships"),
            std::string::npos)
      << text;
}

// The positions, houses and speeds set here must agree with the model that made the expected
// files. A change to any of them calls for new files too.
TEST_F(Paragraphs, WholePlacementsMatchTheModel) {
  // The chart of meanings_model.py: objects 1 to 20 but 17, object i at
  // i * 23.7 + 0.4 degrees in house i mod 12 + 1, Mercury, Saturn and the
  // node retrograde; wrapped at two widths.
  for (int i = 1; i <= OBJECT_EAST_POINT; ++i) {
    if (i == OBJECT_LILITH) continue;
    // Object 3 lands at 71.5 degrees, which is 11.5 Gemini, in house 4. Object 16 would be at
    // 379.6, which fmod brings back to 19.6 Aries, in house 5. Without fmod the longitude would
    // leave the range 0 to 360.
    const bool retrograde = i == 3 || i == 7 || i == OBJECT_NODE;
    place(i, std::fmod(i * 23.7 + 0.4, 360.0), i % 12 + 1, retrograde ? -0.01 : 0.01);
  }
  for (const auto& [columns, expected] :
       {std::pair{80, "placements.txt"}, std::pair{41, "placements_narrow.txt"}}) {
    // The text is compared without unwrapped, so the places where lines break count as well. The
    // narrow width forces many more breaks on the same paragraphs.
    settings.screen_columns = columns;
    EXPECT_EQ(printed_text(interpret_placements),
              testsupport::read_file(std::string(ZDVN_TEST_DATA) + "/interpret/data/" + expected))
        << expected;
  }
}

// The Sun stays in the 10th house throughout, so only the sign changes what follows the area of
// life.
TEST_F(Paragraphs, DignitiesCloseThePlacement) {
  // The Sun rules Leo, falls in Aquarius, is exalted in Aries and debilitated
  // in Libra; in Gemini it has no dignity. The comparison form names the
  // owner of the planet for rule and fall and the one affected otherwise.
  chart_slots[SLOT_MAIN].name = "Ann";
  chart_slots[SLOT_SECOND].name = "Bo";
  // Both strings are endings, since the sentence about dignity is the last of a paragraph. For
  // Gemini the expected ending is the area of life itself, which shows that no sentence was added.
  struct Case {
    double longitude;
    const char* single;
    const char* comparison;
  };
  // Each longitude is 5 degrees into its sign: 125 is Leo, 305 is Aquarius (300 + 5), 5 is Aries,
  // 185 is Libra (180 + 5) and 65 is Gemini (60 + 5).
  const std::vector<Case> cases = {
      {125.0,
       "the area of life dealing with career, social stature, and destiny. This is a major aspect of "
       "their psyche!\n",
       "social stature, and destiny. This is a major aspect of Bo's psyche!\n"},
      {305.0, "and destiny. (This bit plays only a minor part in their psyche.)\n",
       "and destiny. (This bit plays only a minor part in Bo's psyche.)\n"},
      {5.0, "and destiny. It is easy for them to express this part of themself.\n",
       "and destiny. Ann is affected harmoniously in this way.\n"},
      {185.0, "and destiny. It is difficult for them to express this part of themself.\n",
       "and destiny. Ann is affected discordantly in this way.\n"},
      {65.0, "dealing with career, social stature, and destiny.\n",
       "dealing with career, social stature, and destiny.\n"},
  };
  for (const Case& c : cases) {
    place(OBJECT_SUN, c.longitude, 10, 0.017);
    const std::string single = unwrapped(printed_text(interpret_placements));
    const std::string comparison = unwrapped(printed_text(interpret_comparison_placements));
    // The size is tested first because the subtraction is unsigned: for a text shorter than the
    // ending it would wrap to a huge position, and compare would throw.
    const auto ends_with = [](const std::string& text, const std::string& end) {
      return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    EXPECT_TRUE(ends_with(single, c.single)) << single;
    EXPECT_TRUE(ends_with(comparison, c.comparison)) << comparison;
  }
}

// Only the first person is named, so the owner of the planets is "Person2" and Ann is the one
// affected.
TEST_F(Paragraphs, RetrogradeInAComparison) {
  chart_slots[SLOT_MAIN].name = "Ann";
  place(3, 15.0, 3, -0.01);              // Mercury in Aries
  place(OBJECT_NODE, 200.0, 7, -0.001);  // the node is never introverted
  const std::string text = unwrapped(printed_text(interpret_comparison_placements));
  EXPECT_NE(
      text.find("\nRetrograde Mercury in Aries, in their 3rd House: Person2's thoughts, intellect, and "
                "communicative activity is forceful, energetic, direct, courageous, and seeks adventure "
                "and challenge. This manifests in an independent, backward, introverted manner, and "
                "affects Ann in the area of life dealing with communicating to and receiving from the "
                "environment.\n"),
      std::string::npos)
      << text;
  // "This affects" follows the description directly, which shows that the node's paragraph has no
  // clause about a manner in between. Mercury's reads "This manifests in ..., and affects Ann".
  EXPECT_NE(
      text.find("seeks balance, relationship, and calmness. This affects Ann in the area of life dealing "
                "with personal relationships and intimacy.\n"),
      std::string::npos)
      << text;
}

TEST_F(Paragraphs, EachParagraphTakesTheColourOfWhatItIsAbout) {
  // Builds the escape expected for a colour number: 8 and above set the bright flag, and the
  // remainder by 8 picks the colour. So 9 gives "1;31" and 4 gives "0;34".
  const auto escape = [](int colour) {
    return "\x1b[" + std::to_string(colour > 7 ? 1 : 0) + ";" + std::to_string(30 + colour % 8) + "m";
  };
  settings.ansi_color = true;
  place(OBJECT_SUN, 10.0, 1, 0.01);
  place(OBJECT_MOON, 190.0, 7, 0.2);
  // Equal houses from 0 Aries, because a midpoint paragraph needs cusps to find its house.
  for (int h = 1; h <= 12; ++h) position_sets[SET_CURRENT].cusp[h] = 30.0 * (h - 1);
  // Colours that differ from those of the other things the paragraph
  // could take its colour from.
  aspect_grid->kind[1][2] = 1;  // a conjunction
  aspect_grid->value[1][2] = 0;
  aspect_grid->kind[2][1] = 2;  // their midpoint in Taurus, an earth sign
  aspect_grid->value[2][1] = 0;
  // The builder is a std::function so that a plain function and lambdas with fixed arguments fit
  // the same table.
  struct Case {
    std::function<void()> build;
    int colour;
  };
  // Aspects and aspect events take the aspect's colour, a midpoint that of its sign's element, and
  // events of a change of sign or direction that of the moving object.
  const std::vector<Case> cases = {
      {interpret_placements, object_colors[OBJECT_MOON]},  // the last paragraph's
      {[] { interpret_aspect(1, 2); }, aspect_colors[1]},
      {[] { interpret_midpoint(1, 2); }, element_colors[1]},
      {[] { interpret_event(2, -1, 5); }, object_colors[OBJECT_MOON]},
      {[] { interpret_event(2, -2, 1); }, object_colors[OBJECT_MOON]},
      {[] { interpret_event(1, 1, 2); }, aspect_colors[1]},
      {[] { interpret_transit(1, 1, 2); }, aspect_colors[1]},
  };
  // These four are preconditions of the table. If two of the colours were equal, a paragraph
  // coloured after the wrong thing would still pass. element_colors[0] is fire, the element of
  // Leo, the fifth sign, which the Moon enters in one of the events.
  ASSERT_NE(aspect_colors[1], object_colors[OBJECT_SUN]);
  ASSERT_NE(element_colors[1], object_colors[OBJECT_SUN]);
  ASSERT_NE(element_colors[1], aspect_colors[1]);
  ASSERT_NE(object_colors[OBJECT_MOON], element_colors[0]);
  for (const Case& c : cases) {
    const std::string text = printed_text(c.build);
    // The last escape is the one in force at the end of the text. For the placements, which print
    // the Sun and then the Moon, it is therefore the Moon's.
    const std::size_t last = text.rfind('\x1b');
    ASSERT_NE(last, std::string::npos) << text;
    EXPECT_EQ(text.substr(last, escape(c.colour).size()), escape(c.colour)) << text;
  }
}

// The Sun at exactly 0 degrees and Mars at 200 tell the two possible rules apart: the centre must
// be left out by its object number and not by its longitude.
TEST_F(Paragraphs, HeliocentricCentreHasNoPlacement) {
  // The centre of a heliocentric chart is cleared to 0 Aries: it has no
  // placement to speak of, alone or in a comparison.
  place(OBJECT_SUN, 0.0, 3, 0.0);
  place(5, 200.0, 7, 0.01);  // Mars in Libra
  for (int centre : {1, 5}) {
    // With Mars as the centre, Mars is left out although it stands at 200 degrees, and the Sun at
    // 0 degrees must still have its paragraph.
    settings.center_object = centre;
    const int other = centre == 1 ? 5 : 1;
    for (const auto& placements : {interpret_placements, interpret_comparison_placements}) {
      const std::string text = printed_text(placements);
      // The newline and " in " tie the match to a paragraph's heading, so the name occurring
      // elsewhere in the text would not count.
      EXPECT_EQ(text.find(std::string("\n") + object_names[centre] + " in "), std::string::npos) << text;
      EXPECT_NE(text.find(std::string("\n") + object_names[other] + " in "), std::string::npos) << text;
    }
  }
}

// The strength is read from the grid's orb and not worked out from the two longitudes, which stay
// 1 degree apart in every case.
TEST_F(Paragraphs, AspectStrengthFollowsTheOrb) {
  place(OBJECT_SUN, 10.0, 1, 0.01);
  place(OBJECT_MOON, 11.0, 1, 0.2);
  struct Case {
    int kind;
    int orb_minutes;
    const char* expected;  // "" for no paragraph
  };
  // The sign of the orb plays no part. Below 150 minutes (2.5 degrees) the aspect is "always" so:
  // 149 has the word and 150 does not. At 180 the wording is plain, and at 360 (6 degrees) it is
  // already weakened to "somewhat" or "some".
  const std::vector<Case> cases = {
      {1, 60,
       "Sun Conjunct Moon: This person's spirit, ego, image of self, and sense of aliveness is always "
       "connected and "
       "fused together with their emotional nature, moods, feelings, and caring tendencies. Both parts are "
       "prominent "
       "in their psyche.\n"},
      {1, -180,
       "Sun Conjunct Moon: This person's spirit, ego, image of self, and sense of aliveness is connected"},
      {1, 360, "aliveness is somewhat connected"},
      {2, 149, "aliveness always opposes and creates tension with their"},
      {2, 150,
       "aliveness opposes and creates tension with their emotional nature, moods, feelings, and caring "
       "tendencies. Balance is needed.\n"},
      // No closing sentence for the trine.
      {4, -20, "is always in harmony with their emotional nature, moods, feelings, and caring tendencies.\n"},
      {5, 400, "has some opportunity"},
      // Aspects past the eleventh are never interpreted.
      {12, 10, ""},
      {0, 0, ""},
  };
  for (const Case& c : cases) {
    aspect_grid->kind[1][2] = static_cast<std::uint8_t>(c.kind);
    aspect_grid->value[1][2] = static_cast<std::int16_t>(c.orb_minutes);
    const std::string text = unwrapped(printed_text([] { interpret_aspect(1, 2); }));
    // An empty expectation needs its own check, since find("") succeeds in any text and would
    // prove nothing.
    if (c.expected[0] == '\0') {
      EXPECT_EQ(text, "") << c.kind;
    } else {
      EXPECT_NE(text.find(c.expected), std::string::npos) << c.kind << " " << c.orb_minutes << ": " << text;
    }
  }
  // Cusps are never interpreted.
  place(OBJECT_ASCENDANT, 10.5, 1, 0.0);
  // A conjunction in the cell would give a paragraph for two planets, so the silence must come
  // from the second object being a cusp.
  aspect_grid->kind[1][OBJECT_ASCENDANT] = 1;
  EXPECT_EQ(printed_text([] { interpret_aspect(1, OBJECT_ASCENDANT); }), "");
}

TEST_F(Paragraphs, UserTemplatesKeepStrayPercentSigns) {
  // The table is global, so the copy is put back as soon as the text has been made.
  const auto saved_texts = aspect_texts;
  // Only the first %s is a place to fill. The word put there brings its own blank, so "%s100%"
  // becomes "always 100%" at an orb of 10 minutes. The later "% f", "%d" and "%s" must come out as
  // typed; taken as printf conversions they would ask for arguments that nobody passes.
  aspect_texts[1] = "is %s100% fused, %d %s with";
  place(OBJECT_SUN, 10.0, 1, 0.01);
  place(OBJECT_MOON, 11.0, 1, 0.2);
  aspect_grid->kind[1][2] = 1;
  aspect_grid->value[1][2] = 10;
  const std::string text = unwrapped(printed_text([] { interpret_aspect(1, 2); }));
  aspect_texts = saved_texts;
  EXPECT_NE(text.find("aliveness is always 100% fused, %d %s with their emotional"), std::string::npos)
      << text;
}

// Single-chart midpoints read the grid, while events and transits get everything they need as
// arguments.
TEST_F(Paragraphs, MidpointsEventsAndTransits) {
  place(OBJECT_SUN, 10.0, 1, -0.02);
  place(OBJECT_MOON, 20.0, 1, 0.01);
  // The cusps run 10, 40, 70 and so on, so the first house reaches from 10 Aries to 10 Taurus. The
  // Sun's speed of -0.02 against the Moon's 0.01 leaves the pair moving backward on average, and
  // the expected text has the introverted manner.
  for (int h = 1; h <= 12; ++h) position_sets[SET_CURRENT].cusp[h] = 30.0 * (h - 1) + 10.0;
  // The midpoint at 15 Aries (minute 900 of sign 1) is in the 1st house.
  aspect_grid->kind[2][1] = 1;
  aspect_grid->value[2][1] = 900;
  EXPECT_EQ(
      unwrapped(printed_text([] { interpret_midpoint(1, 2); })),
      "Sun midpoint Moon in Aries: The merging of the person's spirit, ego, image of self, and sense of "
      "aliveness with their emotional nature, moods, feelings, and caring tendencies is forceful, energetic, "
      "direct, courageous, and seeks adventure and challenge. Most often this manifests in an independent, "
      "backward, introverted manner, and the area of life dealing with establishment of personal "
      "identity.\n");

  // The code decides what the last number means. For -2 it is a direction, 1 for retrograde and 0
  // for direct; for -1 it is the sign entered; for a positive code, which is an aspect, it is the
  // other object.
  struct EventCase {
    int object, code, other;
    const char* expected;
  };
  // The last two rows expect silence: object 41 is not spoken of, nor is aspect 12, the first one
  // past the interpreted eleven.
  const std::vector<EventCase> events = {
      {3, -2, 1,
       "Energy representing thoughts, intellect, and communicative activity will tend to manifest in an "
       "independent, "
       "backward, introverted manner.\n"},
      {3, -2, 0, "will tend to manifest in the standard, direct, open manner.\n"},
      {3, -1, 2,
       "activity will be practical, often skeptical and stubborn, and it loves serenity and inner peace.\n"},
      {1, 1, 2,
       "Energy representing spirit, ego, image of self, and sense of aliveness is connected and fused "
       "together with "
       "energies of emotional nature, moods, feelings, and caring tendencies. They will affect each other "
       "prominently.\n"},
      {1, 3, 2,
       "energies of emotional nature, moods, feelings, and caring tendencies. Adaptation is required by both "
       "sides.\n"},
      {1, 1, 41, ""},
      {1, 12, 2, ""},
  };
  for (const EventCase& e : events) {
    const std::string text = unwrapped(printed_text([&] { interpret_event(e.object, e.code, e.other); }));
    if (e.expected[0] == '\0')
      EXPECT_EQ(text, "");
    else
      EXPECT_NE(text.find(e.expected), std::string::npos) << e.code << ": " << text;
  }

  // The name is set only now because the midpoint text above expects the unnamed "the person's".
  // In a transit only the second object belongs to the chart, so Bo owns the Sun and not the
  // transiting Mars.
  chart_slots[SLOT_MAIN].name = "Bo";
  EXPECT_EQ(
      unwrapped(printed_text([] { interpret_transit(5, 2, 1); })),
      "Energy representing will, energy, activity, and aggressive, assertive tendencies opposes and creates "
      "tension with Bo's spirit, ego, image of self, and sense of aliveness. Balance is needed.\n");
  // An object that aspects its own place in the chart gets a different wording, "the same aspect
  // inside", and a closing sentence of its own.
  EXPECT_EQ(
      unwrapped(printed_text([] { interpret_transit(1, 1, 1); })),
      "Energy representing spirit, ego, image of self, and sense of aliveness is connected and fused "
      "together "
      "with the same aspect inside Bo's makeup. This part of their psyche will be strongly influenced.\n");
  EXPECT_EQ(printed_text([] { interpret_transit(21, 1, 1); }), "");
}

// Ann is the first person and the second has no name, so each sentence shows which of the two it
// gives an object to.
TEST_F(Paragraphs, ComparisonForms) {
  chart_slots[SLOT_MAIN].name = "Ann";
  place(4, 95.0, 7, 0.01);  // Venus at 5 Cancer in the 7th house: its exaltation is Pisces
  EXPECT_EQ(
      unwrapped(printed_text(interpret_comparison_placements)),
      "\nVenus in Cancer, in their 7th House: Person2's creativity, tendencies for affection and calmness, "
      "and "
      "relationship needs is very introspective, emotional, protective, and wants inner and outer security. "
      "This affects Ann in the area of life dealing with personal relationships and intimacy.\n");
  // The two people's speeds lie in separate sets. They matter for the midpoint below, where the
  // second Moon's -0.2 outweighs the first Sun's 0.01 and the manner is introverted.
  position_sets[SET_FIRST].velocity[1] = 0.01;
  position_sets[SET_SECOND].velocity[2] = -0.2;
  // In a comparison the second person's object is the first index and the first person's the
  // second, so this is Ann's Sun with the other's Moon. The orb of 30 minutes is below 150 and
  // gives "always".
  aspect_grid->kind[2][1] = 1;
  aspect_grid->value[2][1] = 30;
  EXPECT_EQ(
      unwrapped(printed_text([] { interpret_comparison_aspect(1, 2); })),
      "Sun Conjunct Moon: Ann's spirit, ego, image of self, and sense of aliveness is always connected and "
      "fused "
      "together with Person2's emotional nature, moods, feelings, and caring tendencies. These parts affect "
      "each other prominently.\n");
  // The same cell now means sign 2 at 1200 minutes, which is 20 Taurus. Unlike the single form, a
  // comparison midpoint ends without an area of life.
  aspect_grid->kind[2][1] = 2;  // as a midpoint cell: Taurus
  aspect_grid->value[2][1] = 1200;
  EXPECT_EQ(
      unwrapped(printed_text([] { interpret_comparison_midpoint(1, 2); })),
      "Sun midpoint Moon in Taurus: The merging of Ann's spirit, ego, image of self, and sense of aliveness "
      "with "
      "Person2's emotional nature, moods, feelings, and caring tendencies is practical, often skeptical and "
      "stubborn, and loves serenity and inner peace. Most often this manifests in an independent, backward, "
      "introverted manner.\n");
}

TEST(WrappedText, LinesBreakAtTheLastBlankBeforeTheWidth) {
  testsupport::SavedChartState saved;
  settings.screen_columns = 20;  // lines of at most 19 characters
  struct Case {
    // Each phrase is one call of the printer, which sets a blank between phrases itself. Breaks
    // therefore depend on the joined text and not on where one call ends.
    std::vector<const char*> phrases;
    const char* printed;
  };
  // A continuation line spends two characters on its indent and has 17 left: "cdefghijklmnopqrs"
  // fills one exactly. In the case with a trailing blank the line breaks at that blank and nothing
  // is left over, so no empty continuation line may follow.
  const std::vector<Case> cases = {
      {{"12345678", "123456789"}, "12345678 123456789\n"},
      // A full line of 19 characters breaks at its last blank.
      {{"123456789", "123456789"}, "123456789\n  123456789\n"},
      {{"a", "b c", "d"}, "a b c d\n"},
      // A word that just fills the line stays whole; a paragraph ends with
      // its last full line.
      {{"abcdefghijklmnopqrs"}, "abcdefghijklmnopqrs\n"},
      {{"abc", "defghijklmnopqrs"}, "abc\n  defghijklmnopqrs\n"},
      {{"123456789012345678", "x"}, "123456789012345678\n  x\n"},
      {{"123456789012345678 "}, "123456789012345678\n"},
      // A word with no room to break is cut at the width.
      {{"abcdefghijklmnopqrstuvwxyz0123"}, "abcdefghijklmnopqrs\n  tuvwxyz0123\n"},
      {{"ab", "cdefghijklmnopqrstuvwxyz0123456789ABCDEFG"},
       "ab\n  cdefghijklmnopqrs\n  tuvwxyz0123456789\n  ABCDEFG\n"},
  };
  for (const Case& c : cases) {
    const std::string text = printed_text([&] {
      for (const char* phrase : c.phrases) print_wrapped(phrase);
      // The null call ends the paragraph and prints what is still held back. Without it the rest
      // of one case would run into the next.
      print_wrapped(nullptr);
    });
    EXPECT_EQ(text, c.printed);
  }
}

TEST(WrappedText, ParagraphsFillTheScreenWidth) {
  for (const char* columns : {"80", "40", "20", "200"}) {
    testsupport::RunResult r =
        testsupport::run_zodivane(testsupport::with_unpaged_sample_chart({"-I", columns, "-v", "-a", "-m"}));
    ASSERT_EQ(r.status, 0);
    // The last column stays free, as in the cases above: 80 columns allow lines of 79 characters.
    const std::size_t width = std::stoul(columns) - 1;
    std::size_t longest = 0;
    int continued = 0;
    // The header of the listing comes before the first paragraph.
    for (const std::string& line : lines_of(r.out.substr(r.out.find("\n\n")))) {
      EXPECT_LE(line.size(), width) << columns << ": " << line;
      longest = std::max(longest, line.size());
      if (line.rfind("  ", 0) == 0) ++continued;
    }
    // Guards against a listing so short that nothing had to be wrapped, which would meet the width
    // limit without testing it.
    EXPECT_GT(continued, 10) << columns;
    // Full lines come close to the width: no phrase is longer than 80.
    if (width < 199) {
      // The slack of 15 allows for a long word moving to the next line: at 80 columns some line
      // must reach at least 64 of the 79 characters. At 200 the check is skipped.
      EXPECT_GE(longest + 15, width) << columns;
    }
  }
}

TEST(InterpretedDisplays, GridAndWheelSpeakOfEveryAspect) {
  const auto run = [](const std::vector<std::string>& extra) {
    testsupport::RunResult r = testsupport::run_zodivane(testsupport::with_unpaged_sample_chart(extra));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    return r.out;
  };
  // Counts the lines for which the given test holds, so list rows and paragraph openings can be
  // counted by the same loop.
  const auto count_starting = [](const std::string& text, const auto& starts) {
    int n = 0;
    for (const std::string& line : lines_of(text)) n += starts(line) ? 1 : 0;
    return n;
  };
  // The interpreted grid is one paragraph per aspect of the list, in the
  // order of the objects, and no grid.
  const std::string grid = run({"-g", "-I"});
  // A list row has its number right-aligned in three places and then a colon, as in " 12: ". The
  // blank required in front limits this count to numbers below 100.
  const int listed = count_starting(run({"-a"}), [](const std::string& line) {
    return line.size() > 4 && line[3] == ':' && line[0] == ' ';
  });
  // Continuation lines begin with blanks, so a capital letter in the first column marks the
  // opening of a paragraph.
  const int paragraphs = count_starting(
      grid, [](const std::string& line) { return !line.empty() && line[0] >= 'A' && line[0] <= 'Z'; });
  // Without this, an empty list and an empty text would agree at zero.
  EXPECT_GT(listed, 10);
  EXPECT_EQ(paragraphs, listed);
  // rfind from position 0 only matches at the very start, so this also shows that nothing is
  // printed before the first paragraph.
  EXPECT_EQ(grid.rfind("Sun ", 0), 0u) << grid;
  EXPECT_EQ(grid.find('|'), std::string::npos);
  // The interpreted wheel is the wheel, then the same paragraphs.
  EXPECT_EQ(run({"-w", "-I"}), run({"-w"}) + grid);
}

TEST(Meanings, DescribeAspectsInUse) {
  const auto run = [](const std::vector<std::string>& extra) {
    std::vector<std::string> words = {"-YQ", "0", "-HI"};
    words.insert(words.end(), extra.begin(), extra.end());
    return testsupport::run_zodivane(words).out;
  };
  const std::string five = run({});
  // Only the beginning of the text is compared here: the introduction, a blank line and the first
  // sign. The checks that follow look for single sentences anywhere after it.
  EXPECT_EQ(
      unwrapped(five).rfind(
          "Signs of the zodiac represent psychological characteristics.\n\nAries is forceful, energetic, "
          "direct, courageous, and seeks adventure and challenge.\n",
          0),
      0u);
  EXPECT_NE(unwrapped(five).find(
                "\nThe 1st House is the area of life dealing with establishment of personal identity.\n"),
            std::string::npos);
  // Points take the article; the south node stands in for Lilith without
  // ephemeris files.
  EXPECT_NE(unwrapped(five).find(
                "\nThe Part of Fortune represents one's place where opportunity and success can be "
                "found.\n"),
            std::string::npos);
  EXPECT_NE(
      unwrapped(five).find("\nThe S.Node represents one's karmic past, and area of experience but little "
                           "growth.\n"),
      std::string::npos);
  EXPECT_NE(unwrapped(five).find("\nPallas Athena represents one's"), std::string::npos);
  EXPECT_NE(unwrapped(five).find(
                "\nWhen planets are Opposite, one opposes and creates tension with another. Balance "
                "is needed.\n"),
            std::string::npos);
  // The default aspects include the Sextile but not the Inconjunct. The raw text will do here,
  // because these words open a paragraph and are too short to be broken at this width.
  EXPECT_NE(five.find("When planets are Sextile"), std::string::npos);
  EXPECT_EQ(five.find("When planets are Inconjunct"), std::string::npos);
  // Putting more aspects in use adds paragraphs such as the Biquintile's, but it cannot add one
  // for an aspect that has no interpretation, as with the Semiquintile.
  const std::string all = run({"-A", "18"});
  EXPECT_NE(all.find("When planets are Biquintile"), std::string::npos);
  EXPECT_EQ(all.find("When planets are Semiquintile"), std::string::npos);
}

TEST(Meanings, WholeDisplayMatchesTheModel) {
  // meanings_model.py wraps the phrases by the printer's rules: at the
  // default width with the default aspects, and narrow with the Uranians and
  // every interpreted aspect.
  struct Case {
    std::vector<std::string> words;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {{"-HI"}, "meanings.txt"},
      {{"-HI", "-I", "33", "-u", "-A", "11"}, "meanings_narrow.txt"},
  };
  // The raw output is compared, so paragraph order, wrapping and blank lines must all agree with
  // the file. At width 33 no line may pass 32 characters.
  for (const Case& c : cases) {
    std::vector<std::string> words = {"-YQ", "0"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    const testsupport::RunResult r = testsupport::run_zodivane(words);
    EXPECT_EQ(r.out, testsupport::read_file(std::string(ZDVN_TEST_DATA) + "/interpret/data/" + c.expected))
        << c.expected;
    EXPECT_EQ(r.status, 0);
  }
}

TEST(InterpretSwitch, WidthsOutOfRange) {
  struct Case {
    std::vector<std::string> words;
    std::string err;
    int status;
  };
  // Pairs on both sides of a limit pin it down: -I takes 20 to 200, and -P takes values up to 177.
  // The "-1" after -P must be read as its value and not as another switch, since the message names
  // it as the value out of range.
  const std::vector<Case> cases = {
      {{"-I", "19"}, "Zodivane: Value 19 passed to switch -I out of range.\n\n", 1},
      {{"-I", "201"}, "Zodivane: Value 201 passed to switch -I out of range.\n\n", 1},
      {{"-I", "20"}, "", 0},
      {{"-I", "200"}, "", 0},
      {{"-P", "178"}, "Zodivane: Value 178 passed to switch -P out of range.\n\n", 1},
      {{"-P", "-1"}, "Zodivane: Value -1 passed to switch -P out of range.\n\n", 1},
      {{"-P", "177"}, "", 0},
  };
  for (const Case& c : cases) {
    testsupport::RunResult r = testsupport::run_zodivane(testsupport::with_unpaged_sample_chart(c.words));
    EXPECT_EQ(r.err, c.err) << c.words[1];
    EXPECT_EQ(r.status, c.status) << c.words[1];
    // A refused value must stop the program before any of the chart is printed, so standard output
    // stays empty. For accepted values the listing itself is not checked here.
    if (c.status != 0) {
      EXPECT_EQ(r.out, "");
    }
  }
}

}  // namespace
