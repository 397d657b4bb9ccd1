// The Gauquelin sector computation: the place in the daily circle from the
// crossings around the moment, and the whole computation on casts.
#include <gtest/gtest.h>

#include <vector>

#include "calc/angles.h"
#include "calc/cast.h"
#include "calc/sectors.h"
#include "calc/shown_options.h"
#include "data/charts.h"
#include "data/settings.h"
#include "support/saved_chart_state.h"

namespace {

// Checks the sector computation at two levels: the angle worked out from a hand-written list of
// crossings, and the whole computation run on real casts. The cast tests share global state: the
// fixture fills the main slot and casts it, the computation replaces the current set's longitudes
// with daily-circle angles, and the tests read those back. Bodies it cannot place come back as
// flags, which must be handed to the release call to lift their restrictions.
SectorEvents events_of(const std::vector<SectorEvent>& list) {
  SectorEvents events;
  for (const SectorEvent& e : list) events.list[events.count++] = e;
  return events;
}

// Each event holds the object, 1 for a rising or 2 for a setting, and the time. The angle is
// compared only when the case is expected to be placed.
struct AngleCase {
  const char* what;
  std::vector<SectorEvent> events;  // earliest first
  bool placed;
  double angle;
};

// The moment is 1080 on the events' time scale. Rising to setting spans psi 0 to 180, setting to
// rising 180 to 360, and the angle is 360 minus psi. With a setting at 600 and a rising at 1500,
// psi is 180 + 180 * 480 / 900 = 276, giving 84. At the rising itself the result is 0, not 360.
const AngleCase ANGLE_CASES[] = {
    {"risen at 900, setting at 1620: psi 45", {{3, 1, 900}, {3, 2, 1620}}, true, 315},
    {"set at 600, rising at 1500: psi 180 + 96", {{3, 2, 600}, {3, 1, 1500}}, true, 84},
    {"other bodies' crossings are passed over",
     {{4, 1, 100}, {3, 2, 600}, {4, 2, 1000}, {3, 1, 1500}, {4, 1, 1900}},
     true,
     84},
    {"a pair after the moment does not count", {{3, 1, 1200}, {3, 2, 1900}}, false, 0},
    {"a pair before the moment does not count", {{3, 1, 100}, {3, 2, 900}}, false, 0},
    {"two risings in a row: the later one starts the pair",
     {{3, 1, 100}, {3, 1, 720}, {3, 2, 1440}},
     true,
     270},
    {"the moment exactly at a rising", {{3, 1, 1080}, {3, 2, 1800}}, true, 0},
    {"one crossing alone", {{3, 1, 900}}, false, 0},
    {"no crossing", {{4, 1, 900}, {4, 2, 1500}}, false, 0},
};

TEST(SectorAngle, MeasuresTheMomentBetweenTheCrossingsAroundIt) {
  for (const AngleCase& c : ANGLE_CASES) {
    double angle = -1;
    EXPECT_EQ(sector_angle(events_of(c.events), 3, angle), c.placed) << c.what;
    if (c.placed) {
      EXPECT_NEAR(angle, c.angle, 1e-9) << c.what;
    }
  }
}

// Only the Sun to Pluto are left unrestricted, and that is set before the cast so that the cast
// and the later computations work on the same bodies.
class Sectors : public ::testing::Test {
 protected:
  void SetUp() override {
    settings = Settings{};
    object_restricted.fill(true);
    for (int i = OBJECT_SUN; i <= OBJECT_PLUTO; ++i) object_restricted[i] = false;
    // Sydney, 15 December 2003, 2:10pm at zone -11 (summer time).
    chart_slots[SLOT_MAIN] = {12, 15, 2003, 14.10, 0.0, -11.0, -151.12, -33.52, "", ""};
    cast_chart_into(chart_slots[SLOT_MAIN], SET_CURRENT);
  }
  // Returns a copy, so angles taken earlier survive the next computation or cast, which overwrites
  // the set.
  std::array<double, OBJECT_COUNT> angles() const { return position_sets[SET_CURRENT].longitude; }
  testsupport::SavedChartState saved_;
};

TEST_F(Sectors, HowTheChartIsShownMovesNoBodyInItsDailyCircle) {
  compute_sectors();
  auto plain = angles();
  for (const ShownOption& option : SHOWN_OPTIONS) {
    // Starting from default settings keeps the options from piling up, so a difference points to
    // one option alone.
    settings = Settings{};
    option.put_on();
    // Taken after the option is on, so the checks below show that the computation hands back the
    // option's own sidereal settings, not the defaults.
    const Settings before = settings;
    compute_sectors();
    EXPECT_EQ(settings.sidereal, before.sidereal) << option.what;
    EXPECT_EQ(settings.sidereal_offset, before.sidereal_offset) << option.what;
    for (int i = OBJECT_SUN; i <= OBJECT_PLUTO; ++i)
      EXPECT_EQ(angles()[i], plain[i]) << option.what << " " << i;
  }
}

TEST_F(Sectors, LeavesTheMainChartInSlotZero) {
  compute_sectors();
  const ChartRecord& a = chart_slots[SLOT_CURRENT];
  const ChartRecord& b = chart_slots[SLOT_MAIN];
  EXPECT_EQ(a.day, b.day);
  EXPECT_EQ(a.time, b.time);
  EXPECT_EQ(a.latitude, b.latitude);
}

TEST_F(Sectors, RestrictsWhatItCannotPlaceUntilReleased) {
  // Heliocentric: the Sun is the centre, and the centre records no crossings.
  object_restricted[OBJECT_PLUTO] = true;  // restricted before: stays so
  settings.center_object = OBJECT_SUN;
  cast_chart_into(chart_slots[SLOT_MAIN], SET_CURRENT);
  // The flags mark only what this call restricted itself. Pluto was restricted already, so its
  // flag stays false and the release leaves it restricted, while the Sun is freed.
  auto unplaced = compute_sectors();
  EXPECT_TRUE(unplaced[OBJECT_SUN]);
  EXPECT_TRUE(object_restricted[OBJECT_SUN]);
  EXPECT_FALSE(unplaced[OBJECT_PLUTO]);
  EXPECT_FALSE(unplaced[5]);
  release_sector_restrictions(unplaced);
  EXPECT_FALSE(object_restricted[OBJECT_SUN]);
  EXPECT_TRUE(object_restricted[OBJECT_PLUTO]);
}

TEST_F(Sectors, CircumpolarBodiesAreNotPlaced) {
  // Tromso at midsummer: the Sun never sets.
  chart_slots[SLOT_MAIN] = {6, 21, 2000, 12.0, 0.0, 0.0, -18.57, 69.39, "", ""};
  cast_chart_into(chart_slots[SLOT_MAIN], SET_CURRENT);
  auto unplaced = compute_sectors();
  EXPECT_TRUE(unplaced[OBJECT_SUN]);
  release_sector_restrictions(unplaced);
}

TEST_F(Sectors, TheApproximationIsOneCastOfPlacidusHousePositions) {
  settings.sectors_approximate = true;
  // Starting from Campanus rather than Placidus shows both that the approximation chooses its own
  // house system and that it puts the caller's back.
  settings.house_system = 3;
  EXPECT_EQ(compute_sectors(), (std::array<bool, OBJECT_COUNT>{}));
  EXPECT_EQ(settings.house_system, 3);
  EXPECT_FALSE(settings.flip_houses);
  // The Ascendant opens the first house: house position 0.
  EXPECT_NEAR(angles()[OBJECT_ASCENDANT], 0.0, 1e-9);

  // With flipped houses already on, the turn takes them off: the plain
  // zodiac of a Placidus cast.
  settings.flip_houses = true;
  compute_sectors();
  EXPECT_TRUE(settings.flip_houses);
  // Copied before the cast below writes plain zodiac longitudes into the same set.
  auto turned = angles();
  settings.flip_houses = false;
  settings.house_system = 0;
  cast_chart();
  for (int i = OBJECT_SUN; i <= OBJECT_PLUTO; ++i) EXPECT_EQ(turned[i], angles()[i]) << i;
}

}  // namespace
