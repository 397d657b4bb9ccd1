/*
 * Draws the single, double and multiple chart wheels and the text column beside them. Each drawer
 * first narrows the canvas to the wheel's area, takes its geometry from that width, sets the
 * shared rotation offset, and turns longitudes into screen angles for the frame, the object rings
 * and the aspect lines. Glyphs are spread apart on a copy of the angles, while dots and aspect
 * lines keep the exact ones. A drawer must end with draw_info_column, or with
 * give_info_column_room when it stops early, since either one restores the canvas width. The
 * column is written through a pen position shared by the column functions.
 */
#include "graphics/wheel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "calc/cast.h"
#include "calc/summary.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "graphics/canvas.h"
#include "graphics/glyphs.h"
#include "graphics/pipeline.h"
#include "io/strings.h"
#include "textout/format.h"

namespace {

// Room beside a wheel for the column of chart information, in text units.
constexpr int COLUMN_UNITS = 160;

// Fractions of the wheel's radii. The smallest value of each frame (0.65, 0.7, 0.745) stays
// outside the largest fraction used by the object rings within it (0.6, 0.65, 0.7), so a change to
// one side has to be checked against the other.
constexpr FrameFractions SINGLE_FRAME = {0.65, 0.7, 0.75, 0.8, 0.875};
constexpr FrameFractions BI_FRAME = {0.7, 0.74, 0.78, 0.82, 0.885};
constexpr FrameFractions MULTI_FRAME = {0.745, 0.78, 0.815, 0.84, 0.895};

// The rings of the tri- and quad-wheel, outermost first, with their spreading factors.
constexpr std::array<RingFractions, 4> MULTI_RINGS = {{
    {0.61, 0.63, 0.66, 0.7},
    {0.48, 0.5, 0.53, 0.57},
    {0.35, 0.37, 0.4, 0.44},
    {0.22, 0.24, 0.27, 0.31},
}};
// Indexed by ring like MULTI_RINGS. A degree covers fewer pixels on a smaller ring, so the inner
// rings need a wider angle between glyphs.
constexpr std::array<double, 4> MULTI_SPREAD = {0.9, 1.1, 1.4, 1.8};

// The run's rotation offset, set by each wheel drawer before it draws.
double wheel_offset = 0.0;

// The pen of the information column: the next character's x, the left edge a new line returns to,
// and the current line's y. start_column sets all three and column_text moves them.
int column_x = 0;
int column_left = 0;
int column_y = 0;

// Cuts towards zero, so offsets from the centre shorten equally on both sides. With 0.5 added to a
// positive size it rounds to the nearest pixel.
int trunc_int(double x) {
  return static_cast<int>(std::trunc(x));
}

// The longitude of the house wheel's equal sectors: each house is stretched
// or squeezed onto 30 degrees, measured from its cusp. Longitudes stay as
// they are on the ordinary wheel.
double house_position(int kind, double longitude) {
  // With cusps 1 and 2 at 100 and 125, longitude 110 is 10 of 25 degrees into house 1 and becomes
  // 30 * 10 / 25 = 12. The cusps are those of SET_CURRENT whichever chart the longitude belongs
  // to, so every ring shares one set of houses.
  if (kind != GRAPHIC_HOUSE_WHEEL) return longitude;
  const auto& cusp = position_sets[SET_CURRENT].cusp;
  int house = house_of(longitude);
  double span = arc_distance(cusp[static_cast<std::size_t>(house)],
                             cusp[static_cast<std::size_t>(wrap_house(house + 1))]);
  double into = arc_distance(cusp[static_cast<std::size_t>(house)], longitude);
  // Two cusps at one longitude leave an empty house: a point there sits on its cusp.
  double part = span > 0.0 ? 30.0 * into / span : 0.0;
  return normalize_degrees(30.0 * house - 30.0 + part);
}

// The screen angle of a longitude: the rotation offset at the left, the
// zodiac running counter-clockwise.
double wheel_angle(int kind, double offset, double longitude) {
  // Mirrors the zodiac's direction. rotation_offset applies the matching change to the offset, and
  // the two must stay in step: for a rotation object at longitude L both the offset and the
  // mirrored longitude are -60 - L, which still gives 180, the left.
  if (settings.flip_houses)
    longitude = kind == GRAPHIC_HOUSE_WHEEL ? -2.0 * position_sets[SET_CURRENT].cusp[1] - longitude - 60.0
                                            : -longitude - 60.0;
  // Screen y grows downwards, so 180 is the left, 90 the bottom and 270 the top. With offset 100,
  // longitude 100 lands at 180 and longitude 190 at 90.
  return normalize_degrees(180.0 - longitude + offset);
}

// The longitude that stands at the left of the wheel: the rotation object
// ("_X1"), 90 degrees before the one at the top ("_X2"), or the Ascendant.
double rotation_offset(int kind, const PositionSet& chart) {
  int object = settings.rotation_object;
  double offset = chart.cusp[1];
  if (object > 0 && object < OBJECT_COUNT) offset = chart.longitude[static_cast<std::size_t>(object)];
  // A negative number names the object for the top: its longitude L with offset L + 90 gives 180 -
  // L + L + 90 = 270.
  if (object < 0 && -object < OBJECT_COUNT)
    offset = chart.longitude[static_cast<std::size_t>(-object)] + 90.0;
  // Mirrored counterparts of the three cases. For the object at the top, 120 - (L + 90) = 30 - L,
  // and wheel_angle then gives 180 + L + 60 + 30 - L = 270 again.
  if (settings.flip_houses) offset = object == 0 ? 0.0 : (object < 0 ? 120.0 - offset : -60.0 - offset);
  // House positions are already counted from the first cusp, so it is taken out of the offset.
  // With no rotation object the offset becomes 0 and house 1 starts at the left.
  if (kind == GRAPHIC_HOUSE_WHEEL) offset -= chart.cusp[1];
  return offset;
}

// Fills entries 1 to 12 with the angles where the signs and houses begin; entry 0 is only a
// filler. On the house wheel the houses are an even 30 degrees apart and the signs are stretched,
// while on the ordinary wheel it is the other way round.
void house_angles(int kind, double offset, const PositionSet& chart, HouseAngles& signs, HouseAngles& cusps) {
  signs[0] = cusps[0] = 0.0;
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    double start = 30.0 * i - 30.0;
    cusps[static_cast<std::size_t>(i)] = wheel_angle(
        kind, offset, kind == GRAPHIC_HOUSE_WHEEL ? start : chart.cusp[static_cast<std::size_t>(i)]);
    signs[static_cast<std::size_t>(i)] = wheel_angle(kind, offset, house_position(kind, start));
  }
}

// Gives the exact, unspread angles of all objects, hidden ones included, so that an angle is found
// under its object's number.
ObjectAngles object_angles(int kind, double offset, const PositionSet& chart) {
  ObjectAngles angles{};
  for (std::size_t o = 0; o < angles.size(); ++o)
    angles[o] = wheel_angle(kind, offset, house_position(kind, chart.longitude[o]));
  return angles;
}

void line_between(const WheelPoint& a, const WheelPoint& b, int skip) {
  draw_line(a.x, a.y, b.x, b.y, skip);
}

// Rounds each radius by itself, so a canvas that is not square gives an ellipse. A radius of 239
// at 0.95 is 227.05 and is drawn as 227.
void circle(const WheelGeometry& wheel, double fraction) {
  int rx = trunc_int(0.5 + fraction * wheel.rx), ry = trunc_int(0.5 + fraction * wheel.ry);
  draw_ellipse(wheel.cx - rx, wheel.cy - ry, wheel.cx + rx, wheel.cy + ry);
}

// The one measure for narrowing and widening the canvas. At text scale 1 it equals the 160 pixels
// the graphics run adds to the picture's width.
int column_width() {
  return COLUMN_UNITS * canvas.text_scale;
}

// Retrograde objects are drawn in the tertiary colour, others in the foreground colour.
int motion_color(double velocity) {
  return velocity < 0.0 ? canvas.tertiary_color : canvas.foreground_color;
}

bool monochrome() {
  return !settings.graphics_color;
}

// The ring of one of the multi-wheel's charts: its spread glyphs, the dots
// at the innermost ring's radius and, with "_Xi", lines from the ring inwards.
void draw_multi_ring(int ring, const ObjectAngles& angles, const std::array<double, OBJECT_COUNT>& velocities,
                     const WheelGeometry& wheel, bool quad) {
  ObjectAngles display = angles;
  // Only the copy is spread; the connectors, dots and inward lines below need the exact angles.
  spread_glyph_angles(display, MULTI_SPREAD[static_cast<std::size_t>(ring)]);
  const RingFractions& fractions = MULTI_RINGS[static_cast<std::size_t>(ring)];
  draw_object_ring(display, angles, velocities, wheel, fractions);
  int last_ring = quad ? 3 : 2;
  // The innermost ring has nothing further in to be projected onto, and its own dots already stand
  // at that radius.
  if (ring == last_ring) return;
  // These are the first values of the last ring's row in MULTI_RINGS, for four and for three
  // charts, and must change together with that table.
  double inner = quad ? 0.22 : 0.35;
  // With four charts rings 0, 1 and 2 get a skip of 3, 2 and 1; with three charts rings 0 and 1
  // get 2 and 1. Monochrome pictures add one more.
  int q = quad ? 1 : 0;
  // The inward lines get sparser towards the centre.
  int skip = ring == 0 ? q + 2 : (ring == 1 ? q + 1 : 1);
  if (monochrome()) ++skip;
  double from = fractions.dot - 0.02;
  for (int o = OBJECT_COUNT - 1; o >= 0; --o) {
    if (!object_shown(o)) continue;
    double angle = angles[static_cast<std::size_t>(o)];
    set_draw_color(canvas.object_colors[static_cast<std::size_t>(o)]);
    WheelPoint dot = wheel_outer_point(wheel, angle, inner);
    draw_point(dot.x, dot.y);
    if (settings.graphics_modified) {
      set_draw_color(motion_color(velocities[static_cast<std::size_t>(o)]));
      // Stops 0.02 short of the dots at both ends so that they stay distinct from the line.
      line_between(wheel_inner_point(wheel, angle, from), wheel_outer_point(wheel, angle, inner + 0.02),
                   skip);
    }
  }
}

// Casts the chart of slot in SET_CURRENT's place and returns its angles and
// motions; SET_CURRENT is put back as it was before the angles are taken, so
// that on the house wheel the chart's bodies stand in the houses of the
// frame, as those of the first two rings do.
void cast_ring_chart(int slot, int kind, double offset, ObjectAngles& angles,
                     std::array<double, OBJECT_COUNT>& velocities) {
  PositionSet kept = position_sets[SET_CURRENT];
  // SLOT_CURRENT is not put back here; draw_multi_wheel restores the main chart once its last ring
  // is drawn.
  chart_slots[SLOT_CURRENT] = chart_slots[static_cast<std::size_t>(slot)];
  cast_chart();
  // After the exchange kept holds the newly cast chart and SET_CURRENT holds the frame's positions
  // again, which house_position reads in the next step.
  std::swap(kept, position_sets[SET_CURRENT]);
  angles = object_angles(kind, offset, kept);
  velocities = kept.velocity;
}

// ------------------------------------------------------------ information column

// The decorative pattern of "_I" over the wheel area w x h: curves of
// straight lines in the four corners for an even column count, fans of
// alternating lines for an odd one.
void draw_pattern(int w, int h) {
  int cols = settings.screen_columns;
  if (cols % 2 == 0) {
    set_draw_color(canvas.tertiary_color);
    int n = 3 * cols / 20, qx = w / 4, qy = h / 4;
    for (int k = 1; k < n; ++k) {
      int dy = k * qy / n, dx = qx - k * qx / n;
      draw_line(0, dy, dx, 0, 0);
      draw_line(w - 1, dy, w - 1 - dx, 0, 0);
      draw_line(0, h - 1 - dy, dx, h - 1, 0);
      draw_line(w - 1, h - 1 - dy, w - 1 - dx, h - 1, 0);
    }
    return;
  }
  // With 81 columns d is 8, and on a width of 480 each fan starts 60 pixels in from the side and
  // reaches 119 pixels along the edge. Fewer than 10 columns give 0, which must return before the
  // divisions.
  int d = cols / 10;
  if (d <= 0) return;
  int sy = h / d, sx = w / d;
  for (int corner = 0; corner < 4; ++corner) {
    bool right = (corner & 1) != 0, bottom = (corner & 2) != 0;
    int px = right ? w - sx - 1 : sx, py = bottom ? h - sy - 1 : sy;
    int edge_x = right ? w - 1 : 0, edge_y = bottom ? h - 1 : 0;
    int step_x = right ? -1 : 1, step_y = bottom ? -1 : 1;
    for (int k = 1; k < 2 * sy; ++k) {
      // Every second line is drawn in the background colour, which cuts gaps into the fan where
      // neighbouring lines run together near its starting point.
      set_draw_color(k % 2 == 1 ? canvas.tertiary_color : canvas.background_color);
      draw_line(px, py, edge_x, edge_y + step_y * k, 0);
    }
    for (int k = 1; k < 2 * sx; ++k) {
      set_draw_color(k % 2 == 1 ? canvas.tertiary_color : canvas.background_color);
      draw_line(px, py, edge_x + step_x * k, edge_y, 0);
    }
  }
}

// Signs repeat their element every four, so longitude 95, in sign 4, takes entry 3, and sign 5 is
// back at entry 0.
int element_color_of(double longitude) {
  int sign = sign_of_longitude(longitude);
  return canvas.element_colors[static_cast<std::size_t>((sign - 1) % 4)];
}

// A glyph at the right end of the column line y, drawn at the text scale.
bool column_glyph_room(int y) {
  // Positions with seconds need the room the glyph would take. The test on y is the one by which
  // column_text drops a line, so no glyph appears beside text that was not drawn.
  return !show_seconds && y < canvas.height - 1;
}

int column_glyph_x() {
  return canvas.width - 12 * canvas.text_scale;
}

// The latitude without seconds, which would not fit the column.
std::string column_latitude(double latitude) {
  // Expects show_seconds to equal settings.seconds_precision on entry, because that setting is
  // what it is put back to.
  show_seconds = false;
  std::string text = format_signed_degrees(latitude);
  show_seconds = settings.seconds_precision;
  return text;
}

// The sector of a position the sectors chart leaves in the longitude, with
// its plus or minus zone when seconds are shown.
void column_sector(int kind, double longitude) {
  // The empty text still matters: it ends the line that the caller has kept open.
  if (kind != GRAPHIC_SECTORS) {
    column_text("", canvas.foreground_color, false);
    return;
  }
  // Longitude 355 gives v = 0.5 and n = 0: sector 1, or 1.500 when seconds are shown. Longitude 0
  // gives 36, which the clamp brings to 35, so the zone is looked up at entry 36 and not beyond
  // it.
  double v = (360.0 - longitude) / 10.0;
  int n = std::clamp(trunc_int(v), 0, 35);
  bool plus = sector_plus_zones[static_cast<std::size_t>(n + 1)];
  int color = plus ? canvas.rainbow_colors[1] : canvas.general_colors[5];
  std::string text =
      show_seconds ? format_string("%6.3f%c", v + 1.0, plus ? '+' : '-') : format_string(" %2d", n + 1);
  column_text(text.c_str(), color, false);
}

std::string column_name(int object) {
  const char* name = object_names[static_cast<std::size_t>(object)];
  // Width and precision together pad short names and cut long ones, so what follows starts at the
  // same place on each line.
  return format_string(show_seconds ? "%3.3s: " : "%4.4s: ", name);
}

void column_header(const ChartRecord& chart) {
  column_text(format_string("%s %s", PROGRAM_NAME, PROGRAM_VERSION).c_str(), canvas.foreground_color, false);
  int color = canvas.secondary_color;
  if (chart.name[0] != '\0') column_text(chart.name, color, false);
  if (chart.month == NO_TIME_SPACE) {
    column_text("No time or space.", color, false);
  } else if (settings.relationship == RELATION_COMPOSITE) {
    column_text("Composite chart.", color, false);
  } else {
    // The date on one line, the clock time and zone on the next, both of the
    // day the moment falls in.
    ChartRecord moved = chart;
    // Works on a copy, since the time may move the date to another day and the chart itself must
    // keep its entered moment.
    move_time_into_day(moved.month, moved.day, moved.year, moved.time);
    int weekday = day_of_week(moved.month, moved.day, moved.year);
    const char* day_name =
        (weekday >= 0 && weekday < 7) ? weekday_names[static_cast<std::size_t>(weekday)] : "???";
    column_text(
        format_string("%.3s %s", day_name, format_date(moved.month, moved.day, moved.year, 1)).c_str(), color,
        false);
    column_text(format_time(moved.time), color, true);
    // S for no daylight time, D for one full hour, and A for any other offset.
    char standard = chart.daylight == 0.0 ? 'S' : (chart.daylight == 1.0 ? 'D' : 'A');
    column_text(format_string(" (%cT %s GMT)", standard, format_zone(chart.zone)).c_str(), color, false);
  }
  if (chart.location[0] != '\0') column_text(chart.location, color, false);
  if (chart.month != NO_TIME_SPACE)
    column_text(format_location(chart.longitude, chart.latitude), color, false);
  column_text(format_string("%s houses.", house_system_names[static_cast<std::size_t>(settings.house_system)])
                  .c_str(),
              color, false);
  const char* centre = settings.center_object == 0 ? "Geocentric"
                       : settings.center_object == 1
                           ? "Heliocentric"
                           : object_names[static_cast<std::size_t>(settings.center_object)];
  column_text(format_string("%s, %s.", settings.sidereal ? "Sidereal" : "Tropical", centre).c_str(), color,
              false);
  // Turns centuries of 36525 days, counted from Julian Day 2415020.0, back into days: a value of
  // 1.0 prints 2451545.0.
  column_text(format_string("Julian Day = %11.4f", 36525.0 * julian_centuries + 2415020.0).c_str(), color,
              false);
  column_text("", color, false);
}

// Each line is built from pieces: the house label keeps the line open, the glyph goes to its right
// end, and the position closes the line.
void column_cusps() {
  const PositionSet& set = position_sets[SET_CURRENT];
  int t = canvas.text_scale;
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    double cusp = set.cusp[static_cast<std::size_t>(i)];
    int house_color = canvas.element_colors[static_cast<std::size_t>((i - 1) % 4)];
    int y =
        column_text(format_string("%2d%s house: ", i, ordinal_suffixes[static_cast<std::size_t>(i)]).c_str(),
                    house_color, true);
    if (column_glyph_room(y)) {
      // Glyphs follow glyph_scale, which belongs to the wheel, so it is lowered to the text scale
      // for this one glyph and put back at once.
      int saved = canvas.glyph_scale;
      canvas.glyph_scale = t;
      // The sign's glyph goes with its house's label, in the label's colour;
      // the position after it takes the colour of the sign.
      set_draw_color(house_color);
      draw_sign_glyph(sign_of_longitude(cusp), column_glyph_x(), y - 4 * t);
      canvas.glyph_scale = saved;
    }
    column_text(format_position(cusp), element_color_of(cusp), false);
  }
  column_text("", canvas.foreground_color, false);
}

// With transits the list follows the same restrictions as the outer ring of draw_bi_wheel.
bool listed_restricted(int object) {
  return settings.relationship == RELATION_TRANSIT ? transit_restricted[static_cast<std::size_t>(object)]
                                                   : object_restricted[static_cast<std::size_t>(object)];
}

void column_objects(int kind) {
  const PositionSet& set = position_sets[SET_CURRENT];
  int t = canvas.text_scale;
  // With seconds shown the sector text is seven characters long and takes the place of the
  // latitude, which is left out.
  bool latitude_shown = !(kind == GRAPHIC_SECTORS && show_seconds);
  for (int o = 0; o <= OBJECT_LAST_URANIAN; ++o) {
    // The angles and cusps are passed over because column_cusps has already listed the houses.
    if ((o >= OBJECT_ASCENDANT && o <= OBJECT_LAST_CUSP) || o == settings.center_object ||
        listed_restricted(o))
      continue;
    std::size_t index = static_cast<std::size_t>(o);
    double longitude = set.longitude[index];
    int y = column_text(column_name(o).c_str(), canvas.object_colors[index], true);
    column_text(format_position(longitude), element_color_of(longitude), true);
    if (kind != GRAPHIC_SECTORS && column_glyph_room(y)) {
      int saved = canvas.glyph_scale;
      canvas.glyph_scale = t;
      draw_object_glyph(o, column_glyph_x(), y - 4 * t);
      canvas.glyph_scale = saved;
    }
    column_text(format_string("%c ", set.velocity[index] < 0.0 ? 'R' : ' ').c_str(), canvas.foreground_color,
                true);
    if (latitude_shown) {
      // Objects from OBJECT_FORTUNE on get seven blanks instead of a latitude, which keeps the
      // rest of the line aligned.
      std::string latitude = o < OBJECT_FORTUNE ? column_latitude(set.latitude[index]) : std::string(7, ' ');
      column_text(latitude.c_str(), canvas.secondary_color, true);
    }
    column_sector(kind, longitude);
  }
  for (int r = OBJECT_FIRST_STAR; r <= OBJECT_LAST_STAR; ++r) {
    if (!object_shown(r)) continue;
    // star_order turns a place in the list into a star. For r = 42 entry 2 is read, and a 5 there
    // means object 45.
    int star = star_order[static_cast<std::size_t>(r - 40)] + 40;
    // A star number outside the range is skipped before it can index the colour and position
    // arrays.
    if (star < OBJECT_FIRST_STAR || star > OBJECT_LAST_STAR) continue;
    std::size_t index = static_cast<std::size_t>(star);
    double longitude = set.longitude[index];
    column_text(column_name(star).c_str(), canvas.object_colors[index], true);
    column_text(format_position(longitude), element_color_of(longitude), true);
    // Two blanks stand where the other objects have their retrograde mark.
    column_text("  ", canvas.foreground_color, true);
    if (latitude_shown)
      column_text(column_latitude(set.latitude[index]).c_str(), canvas.secondary_color, true);
    column_sector(kind, longitude);
  }
}

// Comes last in the column, so on a low picture these are the first lines that column_text leaves
// out.
void column_summary() {
  ChartSummary summary;
  summarize_chart(summary);
  int color = canvas.secondary_color;
  column_text("", color, false);
  const int* e = summary.element_count;
  column_text(format_string("Fire: %d, Earth: %d,", e[0], e[1]).c_str(), color, false);
  column_text(format_string("Air : %d, Water: %d", e[2], e[3]).c_str(), color, false);
  const int* m = summary.mode_count;
  column_text(format_string("Car: %d, Fix: %d, Mut: %d", m[0], m[1], m[2]).c_str(), color, false);
  column_text(format_string("Yang: %d, Yin: %d", summary.yang, summary.yin).c_str(), color, false);
  column_text(format_string("M: %d, N: %d, A: %d, D: %d", summary.upper_houses, summary.lower_houses,
                            summary.east_houses, summary.west_houses)
                  .c_str(),
              color, false);
  const int* h = summary.house_mode_count;
  column_text(format_string("Ang: %d, Suc: %d, Cad: %d", h[0], h[1], h[2]).c_str(), color, false);
  column_text(format_string("Learn: %d, Share: %d", summary.north_signs, summary.south_signs).c_str(), color,
              false);
}

}  // namespace

// ------------------------------------------------------------ geometry and rings

WheelGeometry wheel_geometry() {
  // Uses the canvas width as it stands, so take_info_column_room must come first: a picture 640
  // wide with a column leaves 480 for the wheel and puts its centre at x = 239.
  int cx = canvas.width / 2 - 1, cy = canvas.height / 2 - 1;
  return {cx, cy, static_cast<double>(cx), static_cast<double>(cy)};
}

// Lands just outside the circle of the same fraction, and wheel_inner_point just inside it. For a
// radius of 239 at 0.95 the offsets at angle 0 are 228 and 226, with the circle at 227. Lines
// between two circles therefore run from the inner point of the larger to the outer point of the
// smaller and do not cross either.
WheelPoint wheel_outer_point(const WheelGeometry& wheel, double angle, double fraction) {
  double a = angle / DEGREES_PER_RADIAN;
  return {wheel.cx + trunc_int(std::cos(a) * (wheel.rx + 1.4) * fraction),
          wheel.cy + trunc_int(std::sin(a) * (wheel.ry + 1.4) * fraction)};
}

WheelPoint wheel_inner_point(const WheelGeometry& wheel, double angle, double fraction) {
  double a = angle / DEGREES_PER_RADIAN;
  return {wheel.cx + trunc_int(std::cos(a) * (wheel.rx - 0.3) * fraction),
          wheel.cy + trunc_int(std::sin(a) * (wheel.ry - 0.3) * fraction)};
}

// Decides whether an object takes part in spreading, drawing and aspect lines, so these agree with
// each other. It reads object_restricted at each call, which lets draw_bi_wheel swap that array
// for a while. A number out of range is simply not shown.
bool object_shown(int object) {
  if (object < 0 || object >= OBJECT_COUNT || object_restricted[static_cast<std::size_t>(object)])
    return false;
  int kind = graphic_chart_kind();
  // The central body has no direction as seen from itself; only the space chart has a place for
  // it.
  if (kind != GRAPHIC_SPACE && object == settings.center_object) return false;
  bool point = object >= OBJECT_NODE && object <= OBJECT_LAST_CUSP;
  switch (kind) {
    case GRAPHIC_HORIZON:
    case GRAPHIC_ANGLE_LINES:
    case GRAPHIC_WORLD_MAP:
    case GRAPHIC_GLOBE:
    case GRAPHIC_POLAR:
      return !point;
    case GRAPHIC_SPACE:
      return !point && (object != OBJECT_MOON || settings.use_ephemeris);
    case GRAPHIC_SECTORS:
    case GRAPHIC_EPHEMERIS:
      return object < OBJECT_FORTUNE || object > OBJECT_LAST_CUSP;
    default:
      return true;
  }
}

// Moves the angles of shown objects, in place, until neighbours are at least m degrees apart or
// the passes run out. A crowded ring can therefore end with glyphs still close together. Hidden
// objects neither move nor push others.
void spread_glyph_angles(ObjectAngles& angles, double factor) {
  // The least distance in degrees. At glyph scale 1, height 480 and factor 1 it is 1792 / 480,
  // about 3.7; a taller picture needs a smaller angle for the same glyph.
  double m = canvas.glyph_scale * (1792.0 / canvas.height) * factor;
  std::array<bool, OBJECT_COUNT> shown{};
  for (int o = 0; o < OBJECT_COUNT; ++o) shown[static_cast<std::size_t>(o)] = object_shown(o);
  int passes = 2 * settings.day_search_steps;
  bool changed = true;
  for (int pass = 0; pass < passes && changed; ++pass) {
    changed = false;
    for (std::size_t i = 0; i < angles.size(); ++i) {
      if (!shown[i]) continue;
      // Starting values far beyond any real distance, so a side without a neighbour counts as
      // free.
      double up = 10000.0, down = -10000.0;
      for (std::size_t j = 0; j < angles.size(); ++j) {
        if (j == i || !shown[j]) continue;
        double d = angles[j] - angles[i];
        // Takes the short way round the circle: angles 359 and 1 differ by 358, which becomes -2.
        if (std::fabs(d) > 180.0) d -= 360.0 * sign_of(d);
        if (d > 0.0 && d < up) up = d;
        // An equal angle counts as a neighbour below, so two glyphs on the same spot still
        // separate: the first moves up by 0.51 * m, then the second moves down. The gap grows
        // through 0.51, 0.77, 0.90 and 0.97 to just over 1.0 times m, where the moves stop.
        if (d <= 0.0 && d > down) down = d;
      }
      double move;
      if (down > -m && up > m)
        move = 0.51 * m + 0.49 * down;  // away from the close neighbour below
      else if (up < m && down < -m)
        move = -0.51 * m + 0.49 * up;  // away from the close neighbour above
      else if (down > -m && up < m)
        move = 0.5 * (up + down);  // to the middle between both
      else
        continue;
      // Later objects in the same pass already see the moved angle. That is why a pass with any
      // move is followed by another.
      angles[i] = normalize_degrees(angles[i] + move);
      changed = true;
    }
  }
}

// Needs wheel_offset set by the calling drawer, because the degree ticks are placed with it while
// the signs and cusps arrive as finished angles.
void draw_wheel_frame(const HouseAngles& signs, const HouseAngles& cusps, const WheelGeometry& wheel,
                      const FrameFractions& f) {
  int kind = graphic_chart_kind();
  set_draw_color(canvas.secondary_color);
  int axis_skip = monochrome() ? 1 : 0;
  line_between(wheel_outer_point(wheel, cusps[1], 0.99), wheel_outer_point(wheel, cusps[7], 0.99), axis_skip);
  line_between(wheel_outer_point(wheel, cusps[10], 0.99), wheel_outer_point(wheel, cusps[4], 0.99),
               axis_skip);
  for (int d = 0; d < 360; ++d) {
    bool five = d % 5 == 0;
    set_draw_color(five ? canvas.foreground_color : canvas.tertiary_color);
    // Passing each degree through house_position makes the ticks widen and narrow together with
    // the signs on the house wheel.
    double angle = wheel_angle(kind, wheel_offset, house_position(kind, d));
    line_between(wheel_outer_point(wheel, angle, f.ticks_inner),
                 wheel_inner_point(wheel, angle, f.ticks_outer), monochrome() && !five ? 2 : 0);
  }
  set_draw_color(canvas.foreground_color);
  for (double k : {0.95, f.ticks_outer, f.ticks_inner, f.houses}) circle(wheel, k);
  for (int i = 1; i <= SIGN_COUNT; ++i) {
    std::size_t at = static_cast<std::size_t>(i), next = static_cast<std::size_t>(wrap_house(i + 1));
    set_draw_color(canvas.foreground_color);
    line_between(wheel_inner_point(wheel, signs[at], 0.95),
                 wheel_outer_point(wheel, signs[at], f.ticks_outer), 0);
    line_between(wheel_inner_point(wheel, cusps[at], f.ticks_inner),
                 wheel_outer_point(wheel, cusps[at], f.houses), 0);
    // Leaves out houses 1, 4, 7 and 10, whose cusps the two axes have already marked. Monochrome
    // pictures get none of these inner lines.
    if (!monochrome() && i % 3 != 1) {
      set_draw_color(canvas.tertiary_color);
      line_between({wheel.cx, wheel.cy}, wheel_inner_point(wheel, cusps[at], f.houses), 1);
    }
    set_draw_color(canvas.element_colors[static_cast<std::size_t>((i - 1) % 4)]);
    // The glyph stands midway between this sign's start and the next one's, with wrap_house
    // leading from 12 back to 1.
    WheelPoint sign = wheel_outer_point(wheel, arc_midpoint(signs[at], signs[next]), f.sign_glyph);
    draw_sign_glyph(i, sign.x, sign.y);
    WheelPoint house = wheel_outer_point(wheel, arc_midpoint(cusps[at], cusps[next]), f.house_glyph);
    draw_house_number(i, house.x, house.y);
  }
}

// Places glyphs at the spread angles and dots at the exact ones, with a connector from one to the
// other showing which position a moved glyph belongs to.
void draw_object_ring(const ObjectAngles& display, const ObjectAngles& exact,
                      const std::array<double, OBJECT_COUNT>& velocities, const WheelGeometry& wheel,
                      const RingFractions& f) {
  // Counts down so that objects with lower numbers are drawn last and stay on top where they
  // overlap.
  for (int o = OBJECT_COUNT - 1; o >= 0; --o) {
    if (!object_shown(o)) continue;
    std::size_t at = static_cast<std::size_t>(o);
    if (settings.label_objects) {
      // Without colours, a dotted connector is what marks a retrograde object.
      bool retrograde = velocities[at] < 0.0;
      set_draw_color(motion_color(velocities[at]));
      line_between(wheel_outer_point(wheel, exact[at], f.connector_start),
                   wheel_outer_point(wheel, display[at], f.connector_end),
                   monochrome() && retrograde ? 1 : 0);
      WheelPoint glyph = wheel_outer_point(wheel, display[at], f.glyph);
      // The glyph leaves the object's colour in force for its dot.
      draw_object_glyph(o, glyph.x, glyph.y);
    } else {
      set_draw_color(canvas.object_colors[at]);
    }
    WheelPoint dot = wheel_outer_point(wheel, exact[at], f.dot);
    draw_point(dot.x, dot.y);
  }
}

void draw_single_wheel() {
  take_info_column_room();
  int kind = graphic_chart_kind();
  const PositionSet& chart = position_sets[SET_CURRENT];
  WheelGeometry wheel = wheel_geometry();
  wheel_offset = rotation_offset(kind, chart);
  HouseAngles signs{}, cusps{};
  house_angles(kind, wheel_offset, chart, signs, cusps);
  ObjectAngles angles = object_angles(kind, wheel_offset, chart);
  draw_wheel_frame(signs, cusps, wheel, SINGLE_FRAME);
  ObjectAngles display = angles;
  spread_glyph_angles(display, 1.0);
  draw_object_ring(display, angles, chart.velocity, wheel, {0.5, 0.52, 0.56, 0.6});
  if (!settings.graphics_modified) {
    if (!build_aspect_grid(false)) {
      // The width has to be given back even on failure. A picture made in bands calls the drawer
      // again for the next band, and the canvas would otherwise become narrower each time.
      give_info_column_room();
      return;
    }
    draw_aspect_lines(angles, wheel, 0.48, false);
  }
  draw_info_column();
}

// The first chart supplies the frame, the houses and the inner ring; the second is laid around it
// at the same rotation, so equal angles mean equal positions in both.
void draw_bi_wheel() {
  take_info_column_room();
  int kind = graphic_chart_kind();
  bool transits = settings.relationship == RELATION_TRANSIT;
  const PositionSet& inner_chart = position_sets[SET_FIRST];
  const PositionSet& outer_chart = position_sets[SET_SECOND];
  WheelGeometry wheel = wheel_geometry();
  wheel_offset = rotation_offset(kind, inner_chart);
  HouseAngles signs{}, cusps{};
  house_angles(kind, wheel_offset, inner_chart, signs, cusps);
  ObjectAngles inner = object_angles(kind, wheel_offset, inner_chart);
  ObjectAngles outer = object_angles(kind, wheel_offset, outer_chart);
  draw_wheel_frame(signs, cusps, wheel, BI_FRAME);

  // The outer ring: with transits, the transit restrictions decide which
  // glyphs take part in the spreading.
  ObjectAngles display = outer;
  if (transits) {
    std::array<bool, OBJECT_COUNT> kept = object_restricted;
    // spread_glyph_angles asks object_shown, which knows only object_restricted. The transit list
    // is put in its place for this one call, and must be taken out again before the inner ring is
    // drawn.
    object_restricted = transit_restricted;
    spread_glyph_angles(display, 1.0);
    object_restricted = kept;
  } else {
    spread_glyph_angles(display, 1.0);
  }
  auto outer_shown = [transits](int o) {
    bool restricted = transits ? transit_restricted[static_cast<std::size_t>(o)]
                               : object_restricted[static_cast<std::size_t>(o)];
    return !restricted && o != settings.center_object;
  };
  for (int o = OBJECT_COUNT - 1; o >= 0; --o) {
    if (!outer_shown(o)) continue;
    std::size_t at = static_cast<std::size_t>(o);
    double v = outer_chart.velocity[at];
    if (settings.label_objects) {
      set_draw_color(motion_color(v));
      line_between(wheel_outer_point(wheel, outer[at], 0.58), wheel_inner_point(wheel, display[at], 0.61),
                   monochrome() && v < 0.0 ? 1 : 0);
      WheelPoint glyph = wheel_outer_point(wheel, display[at], 0.65);
      draw_object_glyph(o, glyph.x, glyph.y);
    }
    set_draw_color(canvas.object_colors[at]);
    WheelPoint dot = wheel_outer_point(wheel, outer[at], 0.56);
    draw_point(dot.x, dot.y);
    // A second dot repeats the outer object's position at radius 0.43, beside the inner ring, and
    // the line below joins the two dots, so both charts can be compared directly.
    dot = wheel_outer_point(wheel, outer[at], 0.43);
    draw_point(dot.x, dot.y);
    set_draw_color(motion_color(v));
    line_between(wheel_inner_point(wheel, outer[at], 0.54), wheel_outer_point(wheel, outer[at], 0.45),
                 monochrome() ? 2 : 1);
  }

  display = inner;
  spread_glyph_angles(display, 1.1);
  draw_object_ring(display, inner, inner_chart.velocity, wheel, {0.43, 0.45, 0.48, 0.52});

  if (!settings.graphics_modified) {
    if (!build_comparison_grid(false)) {
      give_info_column_room();
      return;
    }
    const AspectGrid& grid = *aspect_grid;
    for (int j = OBJECT_COUNT - 1; j >= 0; --j) {
      if (!object_shown(j)) continue;
      for (int i = OBJECT_COUNT - 1; i >= 0; --i) {
        // The first index is the outer chart's object and the second the inner one's. All pairs
        // are visited, as the grid compares two charts and an object can form an aspect with its
        // own counterpart.
        int aspect = grid.kind[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        if (aspect == 0 || !outer_shown(i)) continue;
        set_draw_color(canvas.aspect_colors[static_cast<std::size_t>(aspect)]);
        int orb =
            std::abs(static_cast<int>(grid.value[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]));
        // The whole-number division turns the orb into a line pattern: values below 120 give a
        // solid line, 120 to 239 a skip of 1, and wider orbs ever sparser lines.
        line_between(wheel_outer_point(wheel, inner[static_cast<std::size_t>(j)], 0.41),
                     wheel_outer_point(wheel, outer[static_cast<std::size_t>(i)], 0.41), orb / 120);
      }
    }
  }
  draw_info_column();
}

void draw_multi_wheel() {
  take_info_column_room();
  int kind = graphic_chart_kind();
  bool quad = settings.relationship == RELATION_QUADRUPLE;
  const PositionSet& first = position_sets[SET_FIRST];
  WheelGeometry wheel = wheel_geometry();
  wheel_offset = rotation_offset(kind, first);
  HouseAngles signs{}, cusps{};
  house_angles(kind, wheel_offset, first, signs, cusps);
  ObjectAngles angles = object_angles(kind, wheel_offset, first);
  draw_wheel_frame(signs, cusps, wheel, MULTI_FRAME);
  draw_multi_ring(0, angles, first.velocity, wheel, quad);
  const PositionSet& second = position_sets[SET_SECOND];
  angles = object_angles(kind, wheel_offset, second);
  draw_multi_ring(1, angles, second.velocity, wheel, quad);
  // The third and fourth charts have no position set of their own, so each is cast, copied out and
  // drawn before the next one replaces it.
  std::array<double, OBJECT_COUNT> velocities{};
  cast_ring_chart(SLOT_THIRD, kind, wheel_offset, angles, velocities);
  draw_multi_ring(2, angles, velocities, wheel, quad);
  if (quad) {
    cast_ring_chart(SLOT_FOURTH, kind, wheel_offset, angles, velocities);
    draw_multi_ring(3, angles, velocities, wheel, quad);
  }
  // Must come before the column, which reads the shared chart data that the extra casts have
  // changed.
  restore_main_chart();
  draw_info_column();
}

// Needs a grid already built by build_aspect_grid. The angles come from the caller and need not be
// those the aspects were found from: the sectors chart passes sector angles with natal aspects.
// from_later only reverses the direction in which a line is drawn.
void draw_aspect_lines(const ObjectAngles& angles, const WheelGeometry& wheel, double fraction,
                       bool from_later) {
  const AspectGrid& grid = *aspect_grid;
  for (int j = OBJECT_COUNT - 1; j >= 1; --j) {
    if (!object_shown(j)) continue;
    // Visits each pair once, with the lower number as the first index.
    for (int i = j - 1; i >= 0; --i) {
      int aspect = grid.kind[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      if (aspect == 0 || !object_shown(i)) continue;
      set_draw_color(canvas.aspect_colors[static_cast<std::size_t>(aspect)]);
      int orb =
          std::abs(static_cast<int>(grid.value[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]));
      WheelPoint a = wheel_outer_point(wheel, angles[static_cast<std::size_t>(i)], fraction);
      WheelPoint b = wheel_outer_point(wheel, angles[static_cast<std::size_t>(j)], fraction);
      if (from_later) std::swap(a, b);
      line_between(a, b, orb / 120);
    }
  }
}

// ------------------------------------------------------------ information column

bool info_column_wanted() {
  return settings.chart_info_shown && !settings.listing_relative_speed;
}

// Call it once at the start of a drawer, before wheel_geometry. The same settings must hold until
// the room is given back, or the width would not return to its earlier value.
void take_info_column_room() {
  if (info_column_wanted()) canvas.width -= column_width();
}

void give_info_column_room() {
  if (info_column_wanted()) canvas.width += column_width();
}

void start_column(int x, int y) {
  column_x = column_left = x;
  column_y = y;
}

// Writes one piece of a line and returns the pen's y afterwards, which is still the same line when
// stay_on_line is set; callers use it to place a glyph there. Once the pen is below the picture
// nothing is drawn and the pen no longer moves.
int column_text(const char* text, int color, bool stay_on_line) {
  if (column_y >= canvas.height - 1) return column_y;
  int t = canvas.text_scale;
  set_draw_color(color);
  // A long name or place is cut at the right edge of the picture instead of
  // running over it.
  std::size_t room = static_cast<std::size_t>(std::max(0, (canvas.width - 1 - column_x) / (6 * t)));
  // Characters are six units wide: from x = 485 on a picture 640 wide, 154 / 6 leaves room for 25.
  std::string shown(text, std::min(room, std::char_traits<char>::length(text)));
  draw_text(shown.c_str(), column_x, column_y, TEXT_LEFT | TEXT_RAISED);
  if (stay_on_line) {
    // Advances by the full length even when the text was cut, so later pieces of the line find no
    // room and come out empty.
    column_x += 6 * t * static_cast<int>(std::char_traits<char>::length(text));
  } else {
    column_x = column_left;
    column_y += 10 * t;
  }
  return column_y;
}

void draw_info_column() {
  int w = canvas.width, h = canvas.height;
  // Drawn while the canvas still has the wheel's width, and also when no column is wanted.
  if (settings.interpret) draw_pattern(w, h);
  // Without a column the width was never reduced, so there is nothing to give back.
  if (!info_column_wanted()) return;
  int kind = graphic_chart_kind();
  int saved_chars = settings.ansi_chars;
  settings.ansi_chars = 2;
  // With transits the column shows the transit chart's moment and place.
  ChartRecord kept_main = chart_slots[SLOT_MAIN];
  if (settings.relationship == RELATION_TRANSIT) chart_slots[SLOT_MAIN] = chart_slots[SLOT_SECOND];
  int t = canvas.text_scale;
  if (settings.graphics_border) {
    set_draw_color(canvas.secondary_color);
    draw_line(w - 1, 0, w - 1, h - 1, 0);
  }
  // Takes back the column's room. The text starts 155 units from the new right edge, 5 units clear
  // of the wheel: x = 485 for a wheel 480 wide at text scale 1.
  canvas.width = w + column_width();
  start_column(canvas.width - 155 * t, 14 * t);
  column_header(chart_slots[SLOT_MAIN]);
  column_cusps();
  column_objects(kind);
  column_summary();
  settings.ansi_chars = saved_chars;
  // The transit chart stood in the main slot only for the column; the main chart has to be back
  // for the next band or run.
  chart_slots[SLOT_MAIN] = kept_main;
}
