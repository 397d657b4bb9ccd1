/*
 * Draws letters and symbols by reading strings of pen commands and turning them into line
 * segments. The public functions pick a figure from a table, and draw_turtle walks through its
 * commands. The length of a unit step comes from the shared canvas.glyph_scale, so code that needs
 * another size changes that value for the duration of the drawing and then puts it back. Signs,
 * house numbers and aspects take the colour already set, while object glyphs set their own.
 */
#include "graphics/glyphs.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "data/settings.h"
#include "data/tables.h"
#include "graphics/canvas.h"
#include "graphics/glyph_tables.h"
#include "io/messages.h"

int turtle_x = 0;
int turtle_y = 0;

namespace {

// Pen positions stay well inside int whatever a command string asks for.
constexpr long long PEN_LIMIT = 1LL << 30;
// Step counts beyond this are taken as this; no figure comes near it.
constexpr long long COUNT_LIMIT = 1000000;

// The end of a string comes back as 0, which draw_turtle relies on to avoid reading past it.
int upper(char c) {
  return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : static_cast<unsigned char>(c);
}

// The unit vector of a direction letter (y downwards); false for any other character.
bool direction_vector(int letter, int& dx, int& dy) {
  switch (letter) {
    case 'U':
      dx = 0, dy = -1;
      return true;
    case 'D':
      dx = 0, dy = 1;
      return true;
    case 'L':
      dx = -1, dy = 0;
      return true;
    case 'R':
      dx = 1, dy = 0;
      return true;
    // Diagonals move a full unit on both axes: E4 ends 4 units right and 4 units up.
    case 'E':
      dx = 1, dy = -1;
      return true;
    case 'F':
      dx = 1, dy = 1;
      return true;
    case 'G':
      dx = -1, dy = 1;
      return true;
    case 'H':
      dx = -1, dy = -1;
      return true;
    default:
      return false;
  }
}

int pen_clamp(long long value) {
  return static_cast<int>(std::clamp(value, -PEN_LIMIT, PEN_LIMIT));
}

// Draws the figure at index from the normal or, at an even scale where it
// has one, the fine table: fine figures have twice the strokes at half the
// scale, so both come out the same size.
template <std::size_t N>
void draw_figure(const std::array<const char*, N>& normal, const std::array<const char*, N>& fine, int index,
                 int x, int y) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) return;
  // An empty string means that there is no fine figure, so table entries must not be null.
  const char* fine_figure = fine[static_cast<std::size_t>(index)];
  if (canvas.glyph_scale % 2 == 0 && fine_figure[0] != '\0') {
    // The scale is even here, so halving and doubling restore it exactly. At scale 4, a normal U4
    // and a fine U8 both cover 16 pixels.
    canvas.glyph_scale /= 2;
    draw_turtle(fine_figure, x, y);
    canvas.glyph_scale *= 2;
  } else {
    draw_turtle(normal[static_cast<std::size_t>(index)], x, y);
  }
}

}  // namespace

void draw_turtle(const char* commands, int x, int y) {
  turtle_x = x;
  turtle_y = y;
  if (commands == nullptr) return;
  const char* p = commands;
  while (*p != '\0') {
    int letter = upper(*p++);
    bool blank = false, back = false;
    // B is looked for before N, so BN is accepted but NB is a broken figure.
    if (letter == 'B') {
      blank = true;
      letter = upper(*p);
      if (letter != 0) ++p;
    }
    if (letter == 'N') {
      // After B there is no line to come back from, so BN moves the pen just as B does.
      back = !blank;
      letter = upper(*p);
      if (letter != 0) ++p;
    }
    int dx = 0, dy = 0;
    if (!direction_vector(letter, dx, dy)) {
      // The rest of a broken figure is not drawn.
      report_error("Bad draw.");
      return;
    }
    // An explicit 0 is kept and gives a line of no length, which the font uses for dots, as in the
    // exclamation mark.
    long long count = 1;
    if (*p >= '0' && *p <= '9') {
      count = 0;
      while (*p >= '0' && *p <= '9') {
        // Capping after every digit keeps a long run of digits from overflowing.
        count = std::min(count * 10 + (*p - '0'), COUNT_LIMIT);
        ++p;
      }
    }
    long long length = count * canvas.glyph_scale;
    int old_x = turtle_x, old_y = turtle_y;
    int new_x = pen_clamp(old_x + length * dx), new_y = pen_clamp(old_y + length * dy);
    if (!blank) {
      draw_line(old_x, old_y, new_x, new_y, 0);
    }
    if (back) {
      turtle_x = old_x;
      turtle_y = old_y;
    } else {
      turtle_x = new_x;
      turtle_y = new_y;
    }
  }
}

void draw_text(const char* text, int x, int y, int flags) {
  if (text == nullptr) return;
  int saved_scale = canvas.glyph_scale;
  int saved_color = canvas.current_color;
  if ((flags & TEXT_GLYPH_SCALE) == 0) canvas.glyph_scale = canvas.text_scale;
  long long s = canvas.glyph_scale;
  long long n = static_cast<long long>(std::strlen(text));
  long long left = static_cast<long long>(x) + s;
  // A cell is 6 units wide but figures fill only columns 0 to 4. Together with the unit added
  // above, one character at scale 1 starts at x - 2 and ends at x + 2, centred on x.
  if ((flags & TEXT_LEFT) == 0) left -= 3 * s * n;
  long long top = y;
  if (flags & TEXT_RAISED)
    top -= 7 * s;
  else if ((flags & TEXT_TOP) == 0)
    top -= 5 * s;
  if (flags & TEXT_ERASE) {
    set_draw_color(canvas.background_color);
    fill_block(pen_clamp(left), pen_clamp(top), pen_clamp(left + 6 * s * n - 1), pen_clamp(top + 8 * s));
  }
  // Erasing changed the colour, so the caller's colour is set again for the letters.
  set_draw_color(saved_color);
  for (const char* c = text; *c != '\0'; ++c) {
    // Without the unsigned conversion, code 128, the degree sign, could come out negative and be
    // skipped. Characters outside the font draw nothing but still take up a cell.
    int code = static_cast<unsigned char>(*c);
    if (code >= 32 && code <= 128)
      draw_turtle(FONT_GLYPHS[static_cast<std::size_t>(code - 32)], pen_clamp(left), pen_clamp(top));
    left += 6 * s;
  }
  canvas.glyph_scale = saved_scale;
}

void draw_sign_glyph(int sign, int x, int y) {
  if (sign == 10 && settings.glyph_choice / 1000 >= 2) sign = 13;
  draw_figure(SIGN_GLYPHS, SIGN_GLYPHS_FINE, sign, x, y);
}

void draw_object_glyph(int object, int x, int y) {
  if (!settings.label_objects) return;
  if (object < 0 || object >= OBJECT_COUNT) return;
  set_draw_color(canvas.object_colors[static_cast<std::size_t>(object)]);
  if (object <= 40) {
    int index = object;
    // Each decimal digit is a separate choice. With 2131 the thousands pick the other Capricorn,
    // the hundreds keep the usual figure of object 8, the tens pick figure 42 for object 10, and
    // the units keep the usual figure of object 17.
    int choice = settings.glyph_choice;
    if (object == 8 && choice / 100 % 10 >= 2) index = 41;
    if (object == 10 && choice / 10 % 10 >= 2) index = 42;
    if (object == 17) {
      int units = choice % 10;
      // Units digits past 3 keep the last alternative.
      if (!settings.use_ephemeris)
        index = 44;
      else if (units >= 2)
        index = std::min(41 + units, 44);
    }
    draw_figure(OBJECT_GLYPHS, OBJECT_GLYPHS_FINE, index, x, y);
    return;
  }
  // Fixed stars are labelled with the first three letters of their names.
  char label[4] = {0, 0, 0, 0};
  const char* name = object_names[static_cast<std::size_t>(object)];
  if (settings.constellations && object == 50)
    name = "Aln";
  else if (settings.constellations && object == 87)
    name = "M31";
  // At most three of the four bytes are filled, so the label stays terminated; a shorter name ends
  // the copy early.
  for (int i = 0; i < 3 && name != nullptr && name[i] != '\0'; ++i) label[i] = name[i];
  draw_text(label, x, y, 0);
}

void draw_house_number(int house, int x, int y) {
  draw_figure(HOUSE_NUMBER_GLYPHS, HOUSE_NUMBER_GLYPHS_FINE, house, x, y);
}

void draw_aspect_glyph(int aspect, int x, int y) {
  // With parallels on, aspects 1 and 2 use figures 19 and 20.
  if (settings.parallels && (aspect == 1 || aspect == 2)) aspect += 18;
  draw_figure(ASPECT_GLYPHS, ASPECT_GLYPHS_FINE, aspect, x, y);
}
