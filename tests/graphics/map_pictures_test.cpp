// The maps as users draw them: the built program with "-X" map switches,
// each picture compared pixel for pixel with its reference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/picture_fixture.h"
#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

using testsupport::joined;
using testsupport::run_zodivane;
using testsupport::TempDir;

struct Picture {
  const char* name;
  bool with_chart;  // the sample chart's words before the switches
  std::vector<std::string> switches;
};

void expect_pictures(const std::vector<Picture>& pictures) {
  TempDir dir;
  for (const Picture& picture : pictures) {
    SCOPED_TRACE(picture.name);
    std::string path = dir.file(std::string(picture.name) + ".bmp");
    std::vector<std::string> words = {"-X", "-Xo", path};
    if (picture.with_chart) words = joined(words, testsupport::SAMPLE_CHART);
    auto run = run_zodivane(joined(words, picture.switches));
    EXPECT_EQ(run.status, 0) << run.err;
    picturetest::expect_reference_picture(picture.name, path);
  }
}

TEST(MapPictures, WorldMaps) {
  expect_pictures({
      {"world_map", false, {"-XW"}},
      // Turned by 150 degrees, one pixel a degree, with the polyhedron grid.
      {"world_map_turned_grid", false, {"-XW", "150", "-Xi", "-Xs", "100"}},
      {"world_map_squeezed", false, {"-XW0"}},
      {"world_map_monochrome_reversed", false, {"-XW", "-Xm", "-Xr", "-Xs", "100"}},
  });
}

TEST(MapPictures, GlobesAndPolarDiscs) {
  expect_pictures({
      {"globe_tilted", false, {"-XG", "100", "23.5", "-Xw", "360"}},
      // "_Xi" greys the coasts and places the planets over the places where
      // they culminate.
      {"globe_planets", true, {"-XG", "-Xi", "-Xw", "400"}},
      {"polar_north", false, {"-XP", "-Xw", "300"}},
      {"polar_south_constellations", false, {"-XP", "40", "-Xi", "-XF", "-Xw", "300"}},
  });
}

TEST(MapPictures, ConstellationMaps) {
  expect_pictures({
      // Scale 3: the dots every 5 degrees, and the planets among the stars.
      {"constellations_grid", true, {"-XF", "-XW", "-Xs", "300"}},
      {"constellations_squeezed_turned", false, {"-XF", "-XW0", "90"}},
      {"constellations_globe", false, {"-XF", "-XG", "0", "-30", "-Xw", "360"}},
  });
}

}  // namespace
