// The sky of whole casts against the reference ephemeris: azimuths and
// altitudes, the day's risings, settings and transits, and the sector
// positions stay within the bounds measured for them (published in
// docs/accuracy.md), for charts at low, middle and polar latitudes of both
// hemispheres, east and west, on the equator and on the date line.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/angles.h"
#include "calc/cast.h"
#include "calc/horizon.h"
#include "calc/sectors.h"
#include "data/charts.h"
#include "data/settings.h"
#include "support/saved_chart_state.h"

namespace {

struct SkyEntry {
  int object;
  double azimuth;  // from north through east
  double altitude;
};
struct EventEntry {
  int object;
  int kind;
  double minutes;
};
struct SectorEntry {
  int object;
  bool placed;
  double psi;
};
struct ReferenceChart {
  std::string name;
  ChartRecord chart;
  std::vector<SkyEntry> sky;
  std::vector<EventEntry> events;
  std::vector<SectorEntry> sectors;
};

std::vector<ReferenceChart> load_reference_sky() {
  std::ifstream in(std::string(ZDVN_TEST_DATA) + "/calc/data/reference_sky.txt");
  EXPECT_TRUE(in.good());
  std::vector<ReferenceChart> charts;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "chart") {
      ReferenceChart c;
      int year, month, day, hour, minute, lon_d, lon_m, lat_d, lat_m;
      words >> c.name >> year >> month >> day >> hour >> minute >> lon_d >> lon_m >> lat_d >> lat_m;
      // Universal Time at zone 0; places in D.MM, as the chart input keeps them.
      c.chart = {
          month, day, year, hour + minute / 100.0, 0.0, 0.0, lon_d + lon_m / 100.0, lat_d + lat_m / 100.0,
          "",    ""};
      charts.push_back(c);
    } else if (kind == "sky") {
      SkyEntry e;
      words >> e.object >> e.azimuth >> e.altitude;
      charts.back().sky.push_back(e);
    } else if (kind == "event") {
      EventEntry e;
      words >> e.object >> e.kind >> e.minutes;
      charts.back().events.push_back(e);
    } else if (kind == "sector") {
      SectorEntry e;
      std::string psi;
      words >> e.object >> psi;
      e.placed = psi != "none";
      e.psi = e.placed ? std::stod(psi) : 0.0;
      charts.back().sectors.push_back(e);
    }
  }
  return charts;
}

class ReferenceSky : public ::testing::Test {
 protected:
  void SetUp() override {
    settings = Settings{};
    // The Sun to Pluto, the bodies of the reference.
    object_restricted.fill(true);
    for (int i = OBJECT_SUN; i <= OBJECT_PLUTO; ++i) object_restricted[i] = false;
  }
  void load_main(const ChartRecord& chart) {
    chart_slots[SLOT_MAIN] = chart;
    cast_chart_into(chart, SET_CURRENT);
  }
  testsupport::SavedChartState saved_;
};

// Largest differences allowed: the measured worst, rounded up by about a
// fifth.
constexpr double SKY_DEGREES = 0.12;     // azimuth (along the sky) and altitude
constexpr double SECTOR_DEGREES = 0.35;  // place in the daily circle
// Risings and settings are interpolated in altitude between steps of 30
// minutes: good to seconds where bodies climb steeply, to minutes beyond
// 60 degrees of latitude, where they graze the horizon. Transits are
// interpolated in azimuth, which swings fast near the zenith and the nadir:
// a body passing close to either is placed up to a third of a step off.
double event_bound_minutes(int kind, double latitude) {
  if (kind == EVENT_ZENITHS || kind == EVENT_NADIRS) return 10.0;
  return std::fabs(latitude) < 60.0 ? 0.5 : 5.0;
}

TEST_F(ReferenceSky, AzimuthsAndAltitudesAtTheChartsMoment) {
  for (const auto& c : load_reference_sky()) {
    load_main(c.chart);
    SkyPositions sky;
    compute_sky_positions(position_sets[SET_CURRENT], zodiac_offset, settings.sidereal_offset,
                          hm_to_decimal(c.chart.latitude) / DEGREES_PER_RADIAN, object_restricted, sky);
    for (const auto& e : c.sky) {
      // The horizon frame counts from east through north.
      double compass = normalize_degrees(90.0 - sky.azimuth[e.object]);
      double d_azimuth = arc_distance(compass, e.azimuth) * std::cos(e.altitude / DEGREES_PER_RADIAN);
      double d_altitude = std::fabs(sky.altitude[e.object] - e.altitude);
      EXPECT_LE(d_azimuth, SKY_DEGREES) << c.name << " object " << e.object;
      EXPECT_LE(d_altitude, SKY_DEGREES) << c.name << " object " << e.object;
    }
  }
}

TEST_F(ReferenceSky, RisingsSettingsAndTransitsOfTheDay) {
  for (const auto& c : load_reference_sky()) {
    ChartRecord day = c.chart;
    day.time = 0.0;
    chart_slots[SLOT_MAIN] = day;
    HorizonEvents found;
    find_horizon_events(day, 48, {}, found);
    std::vector<bool> matched(found.count, false);
    for (const auto& e : c.events) {
      int best = -1;
      for (int k = 0; k < found.count; ++k) {
        const HorizonEvent& f = found.list[k];
        if (f.object != e.object || f.kind != e.kind) continue;
        if (best < 0 || std::fabs(f.minutes - e.minutes) < std::fabs(found.list[best].minutes - e.minutes))
          best = k;
      }
      double d = best < 0 ? 1e9 : std::fabs(found.list[best].minutes - e.minutes);
      if (best >= 0) matched[best] = true;
      EXPECT_LE(d, event_bound_minutes(e.kind, hm_to_decimal(day.latitude)))
          << c.name << " object " << e.object << " kind " << e.kind << " at " << e.minutes;
    }
    for (int k = 0; k < found.count; ++k) {
      const HorizonEvent& f = found.list[k];
      // An event within minutes of midnight may fall on the other side of it.
      if (f.minutes < 60.0 || f.minutes > 1380.0) continue;
      EXPECT_TRUE(matched[k]) << c.name << " object " << f.object << " kind " << f.kind << " at " << f.minutes
                              << " has no reference event";
    }
  }
}

TEST_F(ReferenceSky, SectorPositionsAtTheChartsMoment) {
  for (const auto& c : load_reference_sky()) {
    load_main(c.chart);
    const std::array<bool, OBJECT_COUNT> unplaced = compute_sectors();
    for (const auto& e : c.sectors) {
      if (!e.placed) {
        EXPECT_TRUE(unplaced[e.object]) << c.name << " object " << e.object;
        continue;
      }
      ASSERT_FALSE(unplaced[e.object]) << c.name << " object " << e.object;
      double psi = normalize_degrees(360.0 - position_sets[SET_CURRENT].longitude[e.object]);
      double d = arc_distance(psi, e.psi);
      EXPECT_LE(d, SECTOR_DEGREES) << c.name << " object " << e.object;
    }
    release_sector_restrictions(unplaced);
  }
}

}  // namespace
