// Comparison of a drawn picture with its committed reference picture, pixel
// for pixel. Every reference has been looked at (turn it into a PNG with
// bmp_to_png.py); ZDVN_UPDATE_PICTURES=1 writes the references anew from the
// pictures drawn, to be looked at again before they are committed.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/run_program.h"

namespace picturetest {

inline std::string reference_path(const std::string& name) {
  return ZDVN_TEST_DATA "/graphics/data/charts/" + name + ".bmp";
}

inline unsigned read_u32(const std::string& file, std::size_t at) {
  unsigned value = 0;
  for (int i = 3; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(file[at + static_cast<std::size_t>(i)]);
  return value;
}

// The image pixel (x, y) that byte at of a bitmap file belongs to.
inline std::string pixel_of_byte(const std::string& file, std::size_t at) {
  if (file.size() < 54 || at < read_u32(file, 10)) return "the header";
  unsigned width = read_u32(file, 18), height = read_u32(file, 22);
  unsigned bits = static_cast<unsigned>(static_cast<unsigned char>(file[28]));
  std::size_t row = (bits * width + 31) / 32 * 4;
  std::size_t offset = at - read_u32(file, 10);
  std::size_t y = height - 1 - offset / row, x = offset % row * 8 / bits;
  return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Compares the bitmap file at path with the reference picture of name.
inline void expect_reference_picture(const std::string& name, const std::string& path) {
  std::string actual = testsupport::read_file(path);
  std::string reference = reference_path(name);
  if (std::getenv("ZDVN_UPDATE_PICTURES") != nullptr) {
    std::FILE* out = std::fopen(reference.c_str(), "wb");
    ASSERT_NE(out, nullptr) << reference;
    std::fwrite(actual.data(), 1, actual.size(), out);
    std::fclose(out);
    return;
  }
  std::string expected = testsupport::read_file(reference);
  if (actual == expected) return;
  std::string kept = "/tmp/zodivane-" + name + "-actual.bmp";
  if (std::FILE* copy = std::fopen(kept.c_str(), "wb")) {
    std::fwrite(actual.data(), 1, actual.size(), copy);
    std::fclose(copy);
  }
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  ADD_FAILURE() << name << ": the picture differs from its reference first at " << pixel_of_byte(expected, at)
                << " (" << actual.size() << " bytes against " << expected.size()
                << "); the picture drawn is in " << kept;
}

}  // namespace picturetest
