// Shared set-up of the canvas, glyph and bitmap tests: each test keeps its
// settings to itself and leaves no canvas behind.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "data/settings.h"
#include "graphics/canvas.h"

namespace canvastest {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

// Every pixel of the image that is not colour 0.
inline PixelSet drawn_pixels() {
  PixelSet set;
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x)
      if (canvas_pixel(x, y) != 0) set.insert({x, y});
  return set;
}

class CanvasFixture : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = settings; }
  void TearDown() override {
    settings = saved_;
    free_canvas();
    canvas.band_height = canvas.band_start = 0;
  }
  Settings saved_;
};

}  // namespace canvastest
