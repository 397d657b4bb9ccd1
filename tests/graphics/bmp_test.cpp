/*
 * Checks the bitmap writer byte by byte against pictures drawn on the global canvas. A test sets
 * the colour mode and allocates a canvas, draws on it, then catches what write_bmp produces as a
 * string and looks at fixed offsets in it. Beyond the headers, palettes and pixel packing, it
 * compares a picture written in bands with the same one written whole, and has a Python script
 * decode a file on its own. Settings and canvas are shared global state, which the fixture puts
 * back after each test.
 */
#include "graphics/bmp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "data/settings.h"
#include "graphics/canvas.h"
#include "graphics/canvas_fixture.h"
#include "support/run_program.h"

namespace {

// Least significant byte first, as BMP stores its numbers. The step through unsigned char matters
// where char is signed: a byte such as 0xFF would otherwise extend its sign over the higher bits.
// All four bytes must lie inside the string.
std::uint32_t u32(const std::string& file, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(file[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 3])) << 24;
}
unsigned u16(const std::string& file, std::size_t at) {
  return static_cast<unsigned char>(file[at]) |
         static_cast<unsigned>(static_cast<unsigned char>(file[at + 1])) << 8;
}
unsigned byte_at(const std::string& file, std::size_t at) {
  return static_cast<unsigned char>(file[at]);
}

// Writes the canvas as it stands (whole, or the band it holds) and returns the bytes.
std::string write_to_string() {
  std::FILE* stream = std::tmpfile();
  write_bmp(stream);
  std::fflush(stream);
  // The stream position after writing serves as the byte count.
  std::string bytes(static_cast<std::size_t>(std::ftell(stream)), '\0');
  // A stream open for both must be repositioned between writing and reading.
  std::rewind(stream);
  std::size_t got = std::fread(bytes.data(), 1, bytes.size(), stream);
  std::fclose(stream);
  bytes.resize(got);
  return bytes;
}

// A picture with something in every row and column: a colour pattern of
// the position, so that any row or nibble out of place shows.
void paint_pattern() {
  // Goes over the whole image even when the canvas holds a band, as points outside the band are
  // dropped. The x / 5 term keeps columns 16 apart from matching: in row 0, column 0 gets colour 0
  // and column 16 gets (112 + 3) % 16 = 3.
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) {
      set_draw_color((x * 7 + y * 3 + x / 5) % 16);
      draw_point(x, y);
    }
}

class BmpTest : public canvastest::CanvasFixture {
 protected:
  void make(int width, int height, bool color) {
    settings.graphics_color = color;
    ASSERT_TRUE(allocate_canvas(width, height, height));
    // A band height of 0 means the canvas holds the whole image.
    canvas.band_height = canvas.band_start = 0;
    canvas.active = true;
  }
};

TEST_F(BmpTest, HeaderFieldsAndRowSizes) {
  struct Case {
    int width, height;
    bool color;
    std::uint32_t row_size, file_size, offset;
  };
  // Rows are padded to a multiple of 4 bytes: 181 pixels take 91 bytes at 4 bits, stored as 92,
  // and 23 bytes at 1 bit, stored as 24. The pixel data starts after 54 bytes of headers and 4
  // bytes for each palette entry: 54 + 16 x 4 = 118, or 54 + 2 x 4 = 62.
  const Case cases[] = {
      {640, 480, true, 320, 153718, 118},
      {640, 480, false, 80, 38462, 62},
      {181, 200, true, 92, 92 * 200 + 118, 118},
      {181, 200, false, 24, 24 * 200 + 62, 62},
      {561, 561, true, 284, 159442, 118},
      {180, 180, false, 24, 24 * 180 + 62, 62},
      {2730, 2730, true, 1368, 1368u * 2730 + 118, 118},
  };
  for (const Case& c : cases) {
    make(c.width, c.height, c.color);
    std::string file = write_to_string();
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.color ? " colour" : " mono"));
    // Stops here on a wrong size, since the checks below index into the bytes.
    ASSERT_EQ(file.size(), c.file_size);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(u32(file, 2), c.file_size);
    EXPECT_EQ(u32(file, 6), 0u);
    EXPECT_EQ(u32(file, 10), c.offset);
    EXPECT_EQ(u32(file, 14), 40u);
    EXPECT_EQ(u32(file, 18), static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(u32(file, 22), static_cast<std::uint32_t>(c.height));
    EXPECT_EQ(u16(file, 26), 1u);
    EXPECT_EQ(u16(file, 28), c.color ? 4u : 1u);
    // Compression, image size, resolution and colour counts; zero is valid in each for an
    // uncompressed picture.
    for (std::size_t at = 30; at < 54; at += 4) EXPECT_EQ(u32(file, at), 0u) << at;
    EXPECT_EQ((file.size() - c.offset) / c.height, c.row_size);
  }
}

TEST_F(BmpTest, Palettes) {
  make(640, 480, true);
  std::string file = write_to_string();
  // Red, green, blue of the sixteen colours; "Orange" is 127, 127, 0 and LtGray 191.
  const unsigned rgb[16][3] = {
      {0, 0, 0},     {127, 0, 0},     {0, 127, 0},     {127, 127, 0},   {0, 0, 127}, {127, 0, 127},
      {0, 127, 127}, {191, 191, 191}, {127, 127, 127}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
      {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
  };
  for (int i = 0; i < 16; ++i) {
    // Each entry is stored blue, green, red, 0.
    EXPECT_EQ(byte_at(file, 54 + 4 * i), rgb[i][2]) << i;
    EXPECT_EQ(byte_at(file, 55 + 4 * i), rgb[i][1]) << i;
    EXPECT_EQ(byte_at(file, 56 + 4 * i), rgb[i][0]) << i;
    EXPECT_EQ(byte_at(file, 57 + 4 * i), 0u) << i;
  }
  EXPECT_EQ(u32(file, 58), 0x007F0000u);  // Maroon: blue 0, green 0, red 127

  make(640, 480, false);
  file = write_to_string();
  EXPECT_EQ(u32(file, 54), 0u);
  EXPECT_EQ(u32(file, 58), 0x00FFFFFFu);
}

TEST_F(BmpTest, PixelBitsOfTheBottomRowComeFirst) {
  for (bool color : {true, false}) {
    make(181, 200, color);
    set_draw_color(9);
    draw_point(0, 199);
    set_draw_color(12);
    draw_point(1, 199);
    set_draw_color(3);
    draw_point(180, 199);  // the 23rd group of a colour row holds 5 pixels
    set_draw_color(5);
    draw_point(0, 0);
    std::string file = write_to_string();
    std::size_t data = color ? 118 : 62, row = color ? 92 : 24;
    if (color) {
      // The left pixel of a pair is in the high nibble: 9, then 12.
      EXPECT_EQ(byte_at(file, data), 0x9Cu);
      EXPECT_EQ(byte_at(file, data + 90), 0x30u);
      EXPECT_EQ(byte_at(file, data + 91), 0u);
      // The top row is stored last, after 199 others.
      EXPECT_EQ(byte_at(file, data + 199 * row), 0x50u);
    } else {
      // Any colour but 0 sets its bit, and the leftmost pixel is the highest bit, so pixels 0 and
      // 1 give 0xC0.
      EXPECT_EQ(byte_at(file, data), 0xC0u);
      EXPECT_EQ(byte_at(file, data + 22), 0x08u);  // pixel 180 = 8 x 22 + 4: bit 3 of byte 22
      EXPECT_EQ(byte_at(file, data + 23), 0u);
      EXPECT_EQ(byte_at(file, data + 199 * row), 0x80u);
    }
  }
}

TEST_F(BmpTest, BandedOutputIsTheSameFile) {
  for (bool color : {true, false}) {
    for (int width : {481, 640}) {
      make(width, 480, color);
      paint_pattern();
      std::string whole = write_to_string();

      // Bands of 200 rows, the bottom one first: rows 400..479, 200..399, 0..199.
      std::string banded;
      ASSERT_TRUE(allocate_canvas(width, 480, 200));
      canvas.band_height = 200;
      int bands = 0;
      // BMP stores the bottom row first, so bands taken from the bottom up can simply be appended.
      for (canvas.band_start = 400; canvas.band_start >= 0; canvas.band_start -= 200) {
        std::fill(canvas.pixels.begin(), canvas.pixels.end(), 0);
        paint_pattern();
        std::string part = write_to_string();
        std::size_t expected_rows = canvas.band_start == 400 ? 80 : 200;
        // Only the band holding the bottom row brings the headers and palette with it.
        std::size_t header = bands == 0 ? (color ? 118 : 62) : 0;
        // For 481 colour pixels a row is 244 bytes, so the first part is 118 + 80 x 244 = 19638
        // bytes.
        EXPECT_EQ(part.size(), header + expected_rows * (whole.size() - (color ? 118 : 62)) / 480);
        banded += part;
        ++bands;
      }
      EXPECT_EQ(bands, 3);
      EXPECT_TRUE(banded == whole) << (color ? "colour " : "mono ") << width;
    }
  }
}

TEST_F(BmpTest, AnIndependentReaderDecodesTheSamePicture) {
  for (bool color : {true, false}) {
    make(181, 37, color);
    paint_pattern();
    testsupport::TempDir dir;
    std::string bmp = dir.file("picture.bmp"), dump = dir.file("pixels.txt");
    std::FILE* stream = std::fopen(bmp.c_str(), "wb");
    ASSERT_NE(stream, nullptr);
    write_bmp(stream);
    // Closing flushes the file before the script opens it.
    std::fclose(stream);
    std::string command = "python3 " ZDVN_TEST_DATA "/graphics/read_bmp.py --pixels '" + dump + "' '" + bmp +
                          "' > '" + dir.file("out.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << dir.read("out.txt");
    // Width, height and bits per pixel. Error output goes to the same file, so a stray warning
    // fails this too.
    EXPECT_EQ(dir.read("out.txt"), color ? "181 37 4\n" : "181 37 1\n");
    std::istringstream lines(dir.read("pixels.txt"));
    std::string line;
    for (int y = 0; y < 37; ++y) {
      ASSERT_TRUE(std::getline(lines, line));
      ASSERT_EQ(line.size(), 181u);
      for (int x = 0; x < 181; ++x) {
        // The dump has one hex digit per pixel, top row first, and is checked against the canvas
        // still in memory.
        int expected = canvas_pixel(x, y);
        if (!color) expected = expected != 0;
        ASSERT_EQ(std::stoi(line.substr(static_cast<std::size_t>(x), 1), nullptr, 16), expected)
            << x << "," << y;
      }
    }
    // The palette follows the pixel rows, one red, green, blue line per entry.
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "0,0,0");
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, color ? "127,0,0" : "255,255,255");
  }
}

}  // namespace
