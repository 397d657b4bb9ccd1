// The in-memory picture of a graphics run and the primitives every chart
// drawer paints with. Coordinates are whole-image pixels, (0, 0) top left,
// y downwards; no primitive ever fails or writes outside the buffer.
#pragma once

#include <array>
#include <vector>

// The largest picture side in pixels; a larger one is never allocated.
constexpr int MAX_CANVAS_SIDE = 2730;

// One picture: four bits per pixel, two pixels per byte, the even pixel of
// a pair in the high nibble. When memory is short the buffer holds only a
// horizontal band of the image, band_height rows starting at band_start.
struct Canvas {
  int width = 0;
  int height = 0;
  int bytes_per_row = 0;              // (width + 1) / 2
  std::vector<unsigned char> pixels;  // bytes_per_row x rows held
  int band_height = 0;                // 0: the buffer holds the whole image
  int band_start = 0;                 // image row of buffer row 0
  bool active = false;                // false: every primitive does nothing
  int current_color = 0;
  int glyph_scale = 2;  // pixels per unit step of a symbol figure
  int text_scale = 1;   // pixels per unit step of the font
  int foreground_color = 15;
  int background_color = 0;
  int secondary_color = 7;
  int tertiary_color = 8;
  std::array<int, 9> general_colors{};
  std::array<int, 19> aspect_colors{};
  std::array<int, 4> element_colors{};
  std::array<int, 8> rainbow_colors{};
  std::array<int, 88> object_colors{};
};

extern Canvas canvas;

struct PaletteEntry {
  unsigned char red;
  unsigned char green;
  unsigned char blue;
};

// RGB of the sixteen colour numbers as they go into bitmap files.
constexpr std::array<PaletteEntry, 16> PALETTE = {{
    {0, 0, 0},        // Black
    {127, 0, 0},      // Maroon
    {0, 127, 0},      // DkGreen
    {127, 127, 0},    // Orange
    {0, 0, 127},      // DkBlue
    {127, 0, 127},    // Purple
    {0, 127, 127},    // DkCyan
    {191, 191, 191},  // LtGray
    {127, 127, 127},  // Gray
    {255, 0, 0},      // Red
    {0, 255, 0},      // Green
    {255, 255, 0},    // Yellow
    {0, 0, 255},      // Blue
    {255, 0, 255},    // Magenta
    {0, 255, 255},    // Cyan
    {255, 255, 255},  // White
}};

// Largest pixel buffer allocate_canvas takes, in bytes; 0 for no limit. A
// smaller limit makes a run behave as if memory were short.
extern long long canvas_memory_limit;

// Sizes the canvas for a whole image of width x height (each clamped to
// 0..2730) and allocates a zeroed buffer for rows_held rows; false when the
// memory cannot be had (the canvas then holds no buffer).
bool allocate_canvas(int width, int height, int rows_held);
void free_canvas();
// The colour index (0..15) of image pixel (x, y), read back from the buffer;
// 0 for a pixel the buffer does not hold.
int canvas_pixel(int x, int y);

void setup_graphics_colors();
void set_draw_color(int color);
void draw_point(int x, int y);
void draw_thick_point(int x, int y);
void fill_block(int x1, int y1, int x2, int y2);
void draw_box(int x1, int y1, int x2, int y2, int x_thickness, int y_thickness);
void clear_canvas();
void draw_line(int x1, int y1, int x2, int y2, int skip);
void draw_wrapped_line(int x1, int y1, int x2, int y2, int x_min, int x_max);
void draw_clipped_line(int x1, int y1, int x2, int y2, int x_min, int y_min, int x_max, int y_max, int skip);
void draw_ellipse(int x1, int y1, int x2, int y2);
