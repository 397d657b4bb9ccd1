/*
 * Runs run_graphics() in process under many settings and checks the bitmap file, the messages on
 * standard error and the settings left behind. Settings, chart slots, canvas and memory limit are
 * globals, so the fixture saves or resets what a test changes, and run() turns one drawing into a
 * result, its messages and the file's bytes. The helpers then read sizes and 4-bit pixels straight
 * from those bytes. For the information line, the same text is drawn afresh on the canvas and
 * compared with the strip cut from the file.
 */
#include "graphics/pipeline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/charts.h"
#include "data/settings.h"
#include "graphics/canvas.h"
#include "graphics/glyphs.h"
#include "support/run_program.h"

namespace {

// Bitmap header numbers are little-endian, so the loop starts at the highest byte and shifts down
// to the lowest: bytes 80 02 00 00 (hex) give 0x280 = 640.
std::uint32_t u32(const std::string& file, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(file[at + static_cast<std::size_t>(i)]);
  return value;
}

// The colour index of pixel (x, y) of a 4-bit bitmap file.
int file_pixel(const std::string& file, int x, int y) {
  int width = static_cast<int>(u32(file, 18)), height = static_cast<int>(u32(file, 22));
  // Two pixels share a byte and rows are padded to four bytes, so every started group of eight
  // pixels costs four: a width of 640 gives 4 * (639 / 8 + 1) = 320 bytes, and 561 gives 284.
  std::size_t row = 4 * static_cast<std::size_t>((width - 1) / 8 + 1);
  // The pixels begin at byte 118, after 54 bytes of headers and 16 palette entries of 4 bytes.
  // Rows are stored bottom first, so y = 0 is the last row of the file.
  unsigned char byte = static_cast<unsigned char>(
      file[118 + row * static_cast<std::size_t>(height - 1 - y) + static_cast<std::size_t>(x / 2)]);
  // The left pixel of each pair is in the high half of the byte.
  return x % 2 == 0 ? byte >> 4 : byte & 15;
}

// What one run left: the return value of run_graphics(), its text on standard error, and the bytes
// of the file, empty when there is no file.
struct RunOutcome {
  bool result;
  std::string err;
  std::string file;
};

class PipelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before anything below is changed, so the copy holds neither the graphics switch nor
    // the output path; a test that goes back to it midway must set the path again.
    saved_settings_ = settings;
    saved_main_ = chart_slots[SLOT_MAIN];
    chart_slots[SLOT_MAIN] = {1, 8, 1995, 18.30, 0.0, 5.0, 122.20, 47.36, "", ""};
    settings.graphics = true;
    path_ = dir_.file("chart.bmp");
    settings.output_file_name = path_.c_str();
  }
  void TearDown() override {
    settings = saved_settings_;
    chart_slots[SLOT_MAIN] = saved_main_;
    canvas_memory_limit = 0;
  }
  RunOutcome run() {
    // A picture from an earlier run in the same test would otherwise be taken for the output of
    // this one.
    std::remove(path_.c_str());
    testing::internal::CaptureStderr();
    bool result = run_graphics();
    std::string err = testing::internal::GetCapturedStderr();
    std::FILE* probe = std::fopen(path_.c_str(), "rb");
    std::string file;
    // With no file to open, the string stays empty, which the tests of refused pictures rely on.
    if (probe != nullptr) {
      std::fclose(probe);
      file = testsupport::read_file(path_);
    }
    return {result, err, file};
  }
  testsupport::TempDir dir_;
  std::string path_;
  Settings saved_settings_;
  ChartRecord saved_main_;
};

// The flags are switched on one after another and never off, so each step shows that the new one
// outranks all those set before it. An explicit graphic_mode, set last, beats every text display.
TEST_F(PipelineTest, ChartKindFollowsTheModeOrTheFirstTextDisplay) {
  EXPECT_EQ(graphic_chart_kind(), GRAPHIC_WHEEL);
  settings.show_ephemeris = true;
  EXPECT_EQ(graphic_chart_kind(), GRAPHIC_EPHEMERIS);
  settings.show_calendar = true;
  EXPECT_EQ(graphic_chart_kind(), GRAPHIC_CALENDAR);
  settings.show_angle_lines = true;
  EXPECT_EQ(graphic_chart_kind(), GRAPHIC_ANGLE_LINES);
  settings.show_influences = true;
  EXPECT_EQ(graphic_chart_kind(), GRAPHIC_DISPOSITOR);
  settings.show_sectors = true;
  EXPECT_EQ(graphic_chart_kind(), GRAPHIC_SECTORS);
  settings.show_space = true;
  EXPECT_EQ(graphic_chart_kind(), GRAPHIC_SPACE);
  settings.show_horizon = true;
  EXPECT_EQ(graphic_chart_kind(), GRAPHIC_HORIZON);
  settings.show_midpoints = true;
  EXPECT_EQ(graphic_chart_kind(), GRAPHIC_GRID);
  settings.show_wheel = true;
  EXPECT_EQ(graphic_chart_kind(), GRAPHIC_HOUSE_WHEEL);
  settings.graphic_mode = GRAPHIC_GLOBE;
  EXPECT_EQ(graphic_chart_kind(), GRAPHIC_GLOBE);
}

TEST_F(PipelineTest, ADefaultWheelIsWrittenWholeWithItsBorder) {
  RunOutcome out = run();
  EXPECT_TRUE(out.result);
  EXPECT_EQ(out.err, "Creating graphics chart in memory.\nWriting chart bitmap to file.\n");
  // 118 + 320 bytes a row * 480 rows = 153718.
  ASSERT_EQ(out.file.size(), 153718u);  // 640 x 480: the wheel with room for its information column
  EXPECT_EQ(u32(out.file, 18), 640u);
  EXPECT_EQ(u32(out.file, 22), 480u);
  // The border in the secondary colour (LtGray), a black inside.
  EXPECT_EQ(file_pixel(out.file, 0, 0), 7);
  EXPECT_EQ(file_pixel(out.file, 639, 479), 7);
  EXPECT_EQ(file_pixel(out.file, 320, 479), 7);
  EXPECT_EQ(file_pixel(out.file, 1, 1), 0);
  EXPECT_EQ(file_pixel(out.file, 320, 470), 0);  // no information line: the column shows it

  settings.graphics_border = false;
  settings.graphics_reversed = true;
  out = run();
  EXPECT_EQ(file_pixel(out.file, 0, 0), 15);  // white background, no border
}

TEST_F(PipelineTest, SizesByChartKind) {
  struct Case {
    const char* what;
    void (*setup)();
    std::uint32_t width, height;
  };
  // The setups capture nothing and so convert to plain function pointers; each changes the global
  // settings just before its run.
  const Case cases[] = {
      {"wheel with _v0", [] { settings.listing_relative_speed = true; }, 480, 480},
      {"wheel, information hidden", [] { settings.chart_info_shown = false; }, 480, 480},
      {"grid", [] { settings.show_grid = true; }, 561, 561},
      {"comparison grid",
       [] {
         settings.show_grid = true;
         settings.relationship = -1;
       },
       589, 589},
      {"grid of 87 cells at 400 percent",
       [] {
         settings.show_grid = true;
         settings.grid_cells = 87;
         settings.size_percent = 400;
       },
       2730, 2730},
      {"world map at 400 percent",
       [] {
         settings.graphic_mode = GRAPHIC_WORLD_MAP;
         settings.size_percent = 400;
       },
       1440, 720},
      {"angle lines", [] { settings.show_angle_lines = true; }, 720, 360},
      {"horizon of 0 x 0",
       [] {
         settings.show_horizon = true;
         settings.canvas_width = 0;
         settings.canvas_height = 0;
       },
       480, 480},
      {"smallest",
       [] {
         settings.show_space = true;
         settings.canvas_width = 180;
         settings.canvas_height = 180;
       },
       180, 180},
      {"largest wheel",
       [] {
         settings.canvas_width = 2730;
         settings.canvas_height = 2730;
       },
       2730, 2730},
      {"sectors",
       [] {
         settings.show_sectors = true;
         settings.canvas_width = 500;
       },
       660, 480},
  };
  for (const Case& c : cases) {
    Settings before = settings;
    c.setup();
    RunOutcome out = run();
    SCOPED_TRACE(c.what);
    // The width and height are read from bytes 18 to 25, so a missing or cut-off file has to stop
    // the test here.
    ASSERT_GE(out.file.size(), 54u);
    EXPECT_EQ(u32(out.file, 18), c.width);
    EXPECT_EQ(u32(out.file, 22), c.height);
    EXPECT_EQ(out.file.size(), 118 + 4 * ((c.width - 1) / 8 + 1) * c.height);
    // Puts back the settings of this case, and whatever the run itself changed, so that the next
    // case starts from the fixture's defaults.
    settings = before;
  }
}

TEST_F(PipelineTest, ComparisonMidpointGridTurnsOnMidpointCells) {
  settings.show_midpoints = true;
  settings.relationship = -1;
  run();
  EXPECT_TRUE(settings.grid_configurations);
  // The run itself switched this on in the global settings, so it must be cleared to show that
  // with show_aspects the next run leaves it off.
  settings.grid_configurations = false;
  settings.show_aspects = true;
  run();
  EXPECT_FALSE(settings.grid_configurations);
}

TEST_F(PipelineTest, BordersAndTheInformationLine) {
  // A grid always has its border, even with "_Xu".
  settings.show_grid = true;
  settings.graphics_border = false;
  RunOutcome out = run();
  EXPECT_EQ(file_pixel(out.file, 0, 0), 7);
  // Globes and the Mollweide map have none.
  settings = saved_settings_;
  settings.output_file_name = path_.c_str();
  for (int mode : {GRAPHIC_GLOBE, GRAPHIC_POLAR}) {
    settings.graphic_mode = mode;
    EXPECT_EQ(file_pixel(run().file, 0, 0), 0) << mode;
  }
  settings.graphic_mode = GRAPHIC_WORLD_MAP;
  EXPECT_EQ(file_pixel(run().file, 0, 0), 7);
  settings.mollweide = true;
  EXPECT_EQ(file_pixel(run().file, 0, 0), 0);
}

// The information line as it must read, drawn on its own for comparison.
std::string expected_strip(const char* text, int width, int height) {
  allocate_canvas(width, height, height);
  // Cleared so that band values of an earlier run do not carry over into this drawing.
  canvas.band_height = canvas.band_start = 0;
  canvas.active = true;
  canvas.text_scale = 1;
  canvas.background_color = 0;
  set_draw_color(7);
  draw_text(text, width / 2, height - 3, TEXT_RAISED | TEXT_ERASE);
  std::string strip;
  // Takes the eleven rows above the bottom one, without the outermost columns, so the border stays
  // out: at 480 x 480 these are rows 468 to 478 and columns 1 to 478. Each colour index becomes
  // one character, from '0' on.
  for (int y = height - 12; y < height - 1; ++y)
    for (int x = 1; x < width - 1; ++x) strip += static_cast<char>('0' + canvas_pixel(x, y));
  free_canvas();
  return strip;
}

// Must cut out the same rows and columns, in the same order, as expected_strip(), or the two
// strings can not be compared.
std::string file_strip(const std::string& file, int width, int height) {
  std::string strip;
  for (int y = height - 12; y < height - 1; ++y)
    for (int x = 1; x < width - 1; ++x) strip += static_cast<char>('0' + file_pixel(file, x, y));
  return strip;
}

TEST_F(PipelineTest, InformationLineTexts) {
  // Without this the default wheel shows its information in a side column and is 640 wide; with it
  // the picture is 480 x 480 and has the line at the bottom.
  settings.listing_relative_speed = true;
  struct Case {
    ChartRecord chart;
    int relationship;
    const char* text;
  };
  // Times and places are written as hours or degrees with minutes after the point: 18.30 reads
  // 6:30pm and 47.36 reads 47 and 36 north. Negative longitudes are east, negative latitudes
  // south. The literals are split after \x80 because a hex escape would swallow the digits that
  // follow.
  const Case cases[] = {
      {{1, 8, 1995, 18.30, 0.0, 5.0, 122.20, 47.36, "", ""},
       0,
       "Sun Jan  8 1995  6:30pm (ST -5:00 GMT) 122\x80"
       "20W 47\x80"
       "36N"},
      {{7, 4, 1990, 9.05, 1.0, 8.0, -2.20, -33.52, "", ""},
       0,
       "Wed Jul  4 1990  9:05am (DT -8:00 GMT)   2\x80"
       "20E 33\x80"
       "52S"},
      {{7, 4, 1990, 9.05, 0.30, 8.0, 122.20, 47.36, "", ""},
       0,
       "Wed Jul  4 1990  9:05am (AT -8:00 GMT) 122\x80"
       "20W 47\x80"
       "36N"},
      {{NO_TIME_SPACE, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, "", ""}, 0, "(No time or space)"},
      {{1, 8, 1995, 18.30, 0.0, 5.0, 122.20, 47.36, "", ""}, 2, "(Composite)"},
  };
  for (const Case& c : cases) {
    chart_slots[SLOT_MAIN] = c.chart;
    settings.relationship = c.relationship;
    int chars_before = settings.ansi_chars;
    RunOutcome out = run();
    EXPECT_EQ(settings.ansi_chars, chars_before);
    EXPECT_EQ(file_strip(out.file, 480, 480), expected_strip(c.text, 480, 480)) << c.text;
  }
  // Not on calendars and maps, nor when hidden.
  std::string blank = expected_strip("", 480, 480);
  settings.relationship = 0;
  settings.show_calendar = true;
  EXPECT_EQ(file_strip(run().file, 480, 480), blank);
  settings.show_calendar = false;
  settings.chart_info_shown = false;
  EXPECT_EQ(file_strip(run().file, 480, 480), blank);
}

TEST_F(PipelineTest, ShortMemoryProducesTheSameFileInBands) {
  settings.listing_relative_speed = true;  // an information line to cross the bands
  settings.canvas_height = 481;
  std::string whole = run().file;
  // 480 pixels take 240 bytes a row, the unit in which the memory limits below are counted.
  ASSERT_EQ(whole.size(), 118 + 240u * 481);

  // 481 rows do not fit, 241 do: bands 241..480 and 0..240.
  canvas_memory_limit = 240LL * 241;
  settings.bitmap_mode = 'B';
  RunOutcome out = run();
  EXPECT_TRUE(out.result);
  EXPECT_EQ(out.err,
            "The bitmap must be generated in multiple stages.\n"
            "Creating graphics chart in memory.\nWriting part 2 of chart bitmap to file.\n"
            "Creating graphics chart in memory.\nWriting part 1 of chart bitmap to file.\n");
  EXPECT_TRUE(out.file == whole);

  // Three bands of 121 rows: the bottom one holds the last 118.
  canvas_memory_limit = 240LL * 121;
  out = run();
  EXPECT_TRUE(out.file == whole);
  EXPECT_NE(out.err.find("Writing part 4 of chart bitmap to file.\n"), std::string::npos);
  EXPECT_NE(out.err.find("Writing part 1 of chart bitmap to file.\n"), std::string::npos);

  // Other mode letters give up after the first attempt: no picture is
  // made, and a file of that name keeps what it held.
  settings.bitmap_mode = 'C';
  out = run();
  EXPECT_FALSE(out.result);
  EXPECT_EQ(out.err, "The bitmap must be generated in multiple stages.\n");
  EXPECT_FALSE(std::filesystem::exists(path_));
  dir_.write("chart.bmp", "the last picture");
  // Calls run_graphics() directly, as run() would delete the file that has to survive.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(run_graphics());
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(dir_.read("chart.bmp"), "the last picture");

  // When not even one row fits, halving ends instead of trying forever.
  settings.bitmap_mode = 'B';
  // Less than the 240 bytes of a single row.
  canvas_memory_limit = 100;
  out = run();
  EXPECT_FALSE(out.result);
  std::string warning = "The bitmap must be generated in multiple stages.\n";
  std::string expected;
  // One warning for each height tried: 481, 241, 121, 61, 31, 16, 8, 4 and 2 in the loop, then one
  // more for the final height of 1, ten in all.
  for (int band = 481; band > 1; band = (band + 1) / 2) expected += warning;
  expected += warning;
  EXPECT_EQ(out.err, expected);
  EXPECT_EQ(out.file, "");
}

TEST_F(PipelineTest, NoFileOutputWritesNothing) {
  settings.no_file_output = true;
  RunOutcome out = run();
  EXPECT_TRUE(out.result);
  EXPECT_EQ(out.err, "Creating graphics chart in memory.\n");
  // The outcome's empty file text could also come from an empty file, so the test checks that none
  // can be opened.
  std::FILE* probe = std::fopen(path_.c_str(), "rb");
  EXPECT_EQ(probe, nullptr);
  if (probe != nullptr) std::fclose(probe);
}

TEST_F(PipelineTest, AFailedWriteIsReported) {
  // On Linux this device opens normally but refuses written data as if the disk were full, so the
  // failure comes while writing, not on opening.
  std::FILE* full = std::fopen("/dev/full", "wb");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full here";
  std::fclose(full);
  settings.output_file_name = "/dev/full";
  settings.no_exit = true;  // the error ends the program otherwise
  testing::internal::CaptureStderr();
  run_graphics();
  std::string err = testing::internal::GetCapturedStderr();
  settings.no_exit = false;
  EXPECT_EQ(err,
            "Creating graphics chart in memory.\nWriting chart bitmap to file.\n"
            "Zodivane: File /dev/full can not be written completely.\n");
}

}  // namespace
