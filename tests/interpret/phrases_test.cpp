/*
 * Pins down chosen entries of the phrase tables and the way a modifier goes into an aspect
 * template. The first test also walks the tables for null entries and for templates without their
 * insertion point; the second fills templates directly, with percent signs that must not be taken
 * as formatting.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "interpret/phrases.h"

namespace {

TEST(Phrases, TablesHoldTheirTexts) {
  EXPECT_STREQ(object_texts[0], "earthy nature");
  EXPECT_STREQ(object_texts[21], "personality and outward appearance, as projected to the world");
  EXPECT_STREQ(object_texts[30], "view as seen in the eyes of others, reputation, and social standing");
  EXPECT_STREQ(object_texts[40], "idealistic, honorable side");
  for (int i : {22, 23, 24, 25, 26, 27, 28, 29, 31, 32}) EXPECT_STREQ(object_texts[i], "") << i;
  for (int i = 0; i < BASE_OBJECT_COUNT; i++) ASSERT_NE(object_texts[i], nullptr) << i;
  // Signs, houses and aspects count from 1, so slot 0 of their tables is not looked at, while
  // object_texts starts at 0.
  for (int s = 1; s <= SIGN_COUNT; s++) {
    ASSERT_NE(sign_adjectives[s], nullptr);
    ASSERT_NE(sign_verbs[s], nullptr);
    ASSERT_NE(house_texts[s], nullptr);
    EXPECT_GT(std::strlen(sign_adjectives[s]), 0u) << s;
    EXPECT_GT(std::strlen(sign_verbs[s]), 0u) << s;
    EXPECT_GT(std::strlen(house_texts[s]), 0u) << s;
  }
  EXPECT_STREQ(sign_verbs[12], "seeks transcendence of self");
  EXPECT_STREQ(house_texts[12], "things that disrupt or cause disassociation with the personality");
  // Aspects 1 to 11 are templates with one insertion point; 12 to 18 are empty.
  for (int a = 1; a <= ASPECT_COUNT; a++) {
    ASSERT_NE(aspect_texts[a], nullptr);
    ASSERT_NE(aspect_statements[a], nullptr);
    const char* at = std::strstr(aspect_texts[a], "%s");
    EXPECT_EQ(at != nullptr, a <= INTERPRETED_ASPECTS) << a;
    if (at != nullptr) {
      // The search resumes two characters on, past the "%s" itself, so a further percent sign of
      // any kind fails.
      EXPECT_EQ(std::strstr(at + 2, "%"), nullptr) << a;
    }
  }
  EXPECT_STREQ(aspect_statements[6], "They can often relate in a discordant way");
  EXPECT_STREQ(aspect_statements[7], "");
  // These modifiers end in a space because a template joins its insertion point to the next word:
  // "is %sin" filled with "always " gives "is always in".
  EXPECT_STREQ(aspect_modifiers[MODIFIER_STRONG][3], "irreconcilably ");
  EXPECT_STREQ(aspect_modifiers[MODIFIER_STRONG][11], "often ");
  EXPECT_STREQ(aspect_modifiers[MODIFIER_MIDDLE][6], "");
  EXPECT_STREQ(aspect_modifiers[MODIFIER_WEAK][5], "some ");
  EXPECT_STREQ(aspect_modifiers[MODIFIER_WEAK][11], "sometimes ");
}

TEST(Phrases, TemplatesAreFilledAsText) {
  struct Case {
    const char* text;
    const char* modifier;
    const char* want;
  };
  const Case cases[] = {
      {"is %sin harmony with", "always ", "is always in harmony with"},
      {"%sopposes", "", "opposes"},
      {"no insertion point", "much ", "no insertion point"},
      // A user's template keeps every other percent sign as it stands.
      {"%n %d %s and %s 100%", "x", "%n %d x and %s 100%"},
      {"", "x", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(fill_aspect_template(c.text, c.modifier), c.want) << c.text;
}

}  // namespace
