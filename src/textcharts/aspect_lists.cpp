// The aspect list by power, the midpoint list in zodiac order, their
// summaries, and the aspect line that every list of subsystem 6 shares.
#include "textcharts/aspect_lists.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "interpret/interpret.h"
#include "io/console.h"
#include "textout/format.h"

namespace {

constexpr int WHITE = 15;
constexpr int LIGHT_GRAY = 7;
constexpr int DARK_GREEN = 2;

bool shown(int object) {
  return !object_restricted[object] && object != settings.center_object;
}

// The stars have no influence entry; they all weigh 2.5.
double influence(int object) {
  return object <= 40 ? object_influences[object] : 2.5;
}

int sign_of_object(int object) {
  double longitude = position_sets[SET_CURRENT].longitude[object];
  if (!std::isfinite(longitude)) return 1;
  return static_cast<int>(normalize_degrees(longitude)) / 30 % 12 + 1;
}

int motion_of_object(int object) {
  double velocity = position_sets[SET_CURRENT].velocity[object];
  return velocity > 0.0 ? 1 : (velocity < 0.0 ? -1 : 0);
}

char separator() {
  return settings.ansi_chars ? static_cast<char>(248) : ':';
}

// "a" applying and "s" separating with applying orbs; otherwise "-" inside
// and "+" outside the exact angle.
char orb_sign(int value) {
  if (settings.applying_orbs) return value < 0 ? 'a' : 's';
  return value < 0 ? '-' : '+';
}

int name_padding(int object) {
  int length = static_cast<int>(std::strlen(object_names[object]));
  return length < 10 ? 10 - length : 0;
}

// Prints items of eight to a line, separated by three blanks.
void end_item(int index, bool last) {
  if (last)
    print_char('\n');
  else if (index % 8 == 0)
    print_char('\n');
  else
    print_text("   ");
}

void print_brackets(int motion, int sign) {
  char open = motion > 0 ? '(' : (motion == 0 ? '<' : '[');
  char close = motion > 0 ? ')' : (motion == 0 ? '>' : ']');
  print_formatted("%c%-3.3s%c", open, sign_names[sign], close);
}

// The aspects that shown objects make to the midpoint of i and j at mid
// degrees: one line per aspect within orb.
void print_midpoint_aspects(int i, int j, double mid) {
  const PositionSet& p = position_sets[SET_CURRENT];
  for (int o = 0; o < GRID_OBJECTS; o++) {
    if (!shown(o)) continue;
    double d = arc_distance(p.longitude[o], mid);
    for (int k = settings.aspect_count; k >= 1; k--) {
      // The midpoint's first object stands for the midpoint.
      if (!aspect_allowed(o, k, i)) continue;
      double orb = std::fabs(d - aspect_angles[k]);
      if (!(orb < pair_orb(o, i, k))) continue;
      double value = d - aspect_angles[k];
      if (settings.applying_orbs) {
        double f = (p.velocity[i] + p.velocity[j]) / 2.0 - p.velocity[o] < 0.0 ? -1.0 : 1.0;
        if (arc_difference(p.longitude[o], mid) < 0.0) f = -f;
        value = f * (d - aspect_angles[k]);
      }
      double minutes = value * 60.0;
      int v = minutes > 2e9 ? 2000000000 : (minutes < -2e9 ? -2000000000 : static_cast<int>(minutes));
      print_text("      Midpoint ");
      print_position_colored(mid);
      print_text(" makes ");
      set_text_color(aspect_colors[k]);
      print_text(aspect_abbrevs[k]);
      set_text_color(-1);
      print_text(" to ");
      set_text_color(object_colors[o]);
      print_formatted("%.10s", object_names[o]);
      print_char_repeated(' ', name_padding(o));
      set_text_color(v < 0 ? WHITE : LIGHT_GRAY);
      print_formatted("- orb: %c%d%c%02d'", orb_sign(v), std::abs(v) / 60, separator(), std::abs(v) % 60);
      print_char('\n');
      set_text_color(-1);
    }
  }
}

}  // namespace

// Given objects i and j, aspect k and the orb in minutes of arc; returns the
// power in thousandths, or -1 when it cannot be formed (an orb limit of zero
// or less, or weights edited to values past any power).
int aspect_power(int i, int j, int k, int orb_minutes) {
  double orb = std::abs(orb_minutes) / 60.0;
  double limit = pair_orb(i, j, k);
  if (!(limit > 0.0)) return -1;
  double power = 1000.0 * (influence(i) + influence(j)) / 2.0 * aspect_influences[k] * (1.0 - orb / limit);
  if (!(power == power)) return -1;
  if (power > 2e9) return 2000000000;
  if (power < -2e9) return -2000000000;
  return static_cast<int>(power);
}

void rank_by_power(std::vector<RankedAspect>& aspects) {
  // The order a repeated selection of the strongest aspect below the last
  // one listed (or as strong and later) gives, started above every power.
  std::erase_if(aspects, [](const RankedAspect& a) { return a.power < 0; });
  std::stable_sort(aspects.begin(), aspects.end(),
                   [](const RankedAspect& a, const RankedAspect& b) { return a.power > b.power; });
}

void rank_by_position(std::vector<RankedMidpoint>& midpoints) {
  // The order of a repeated selection of the smallest place after the last
  // one listed (or the same and later), without its square of searches
  // over thousands of pairs.
  std::erase_if(midpoints, [](const RankedMidpoint& m) { return m.minutes < 0 || m.minutes > 21599; });
  std::stable_sort(midpoints.begin(), midpoints.end(),
                   [](const RankedMidpoint& a, const RankedMidpoint& b) { return a.minutes < b.minutes; });
}

void print_aspect_list() {
  const AspectGrid& grid = *aspect_grid;
  int aspect_counts[ASPECT_SLOTS] = {};
  int object_counts[GRID_OBJECTS] = {};
  int count = 0;
  double power_sum = 0.0;
  // Every aspect with its power, strongest first, ties in loop order.
  std::vector<RankedAspect> aspects;
  for (int i = 1; i < GRID_OBJECTS; i++) {
    for (int j = 0; j < i; j++) {
      int k = grid.kind[j][i];
      if (shown(i) && shown(j) && k != 0) aspects.push_back({aspect_power(i, j, k, grid.value[j][i]), i, j});
    }
  }
  rank_by_power(aspects);
  for (const RankedAspect& aspect : aspects) {
    const int best = aspect.power;
    count++;
    int i = aspect.row, j = aspect.column;
    int k = grid.kind[j][i];
    int value = grid.value[j][i];
    if (settings.interpret) {
      interpret_aspect(j, i);
      continue;
    }
    power_sum += best / 1000.0;
    aspect_counts[k]++;
    object_counts[i]++;
    object_counts[j]++;
    print_formatted("%3d: ", count);
    print_aspect_line(j, sign_of_object(j), motion_of_object(j), k, i, sign_of_object(i), motion_of_object(i),
                      'a');
    set_text_color(value < 0 ? WHITE : LIGHT_GRAY);
    print_formatted(" - orb: %c%d%c%02d'", orb_sign(value), std::abs(value) / 60, separator(),
                    std::abs(value) % 60);
    set_text_color(DARK_GREEN);
    print_formatted(" - power:%6.2f\n", best / 1000.0);
    set_text_color(-1);
  }
  print_aspect_summary(aspect_counts, object_counts, count, power_sum);
}

void print_aspect_summary(const int* aspect_counts, const int* object_counts, int count, double power_sum) {
  if (!settings.aspect_summary) return;
  if (count == 0) {
    print_text("No aspects in list.\n");
    return;
  }
  print_char('\n');
  print_formatted("Sum power: %.2f - Average power: %.2f\n", power_sum, power_sum / count);
  int n = settings.aspect_count;
  if (settings.parallels && n > 2) n = 2;
  int last = 0;
  for (int k = 1; k <= n; k++)
    if (aspect_orbs[k] > 0.0) last = k;
  int item = 0;
  for (int k = 1; k <= last; k++) {
    if (!(aspect_orbs[k] > 0.0)) continue;
    set_text_color(aspect_colors[k]);
    print_formatted("%s:%3d", aspect_abbrevs[k], aspect_counts[k]);
    set_text_color(-1);
    end_item(++item, k == last);
  }
  int last_object = -1;
  for (int o = 0; o < GRID_OBJECTS; o++)
    if (shown(o)) last_object = o;
  item = 0;
  for (int o = 0; o <= last_object; o++) {
    if (!shown(o)) continue;
    set_text_color(object_colors[o]);
    print_formatted("%-3.3s:%3d", object_names[o], object_counts[o]);
    set_text_color(-1);
    end_item(++item, o == last_object);
  }
}

void print_midpoint_list() {
  const AspectGrid& grid = *aspect_grid;
  const PositionSet& p = position_sets[SET_CURRENT];
  show_seconds = false;  // midpoints are listed to the minute
  int sign_counts[SIGN_SLOTS] = {};
  int count = 0;
  long span_sum = 0;
  std::vector<RankedMidpoint> midpoints;
  for (int i = 0; i < GRID_OBJECTS - 1; i++) {
    if (!shown(i)) continue;
    for (int j = i + 1; j < GRID_OBJECTS; j++) {
      if (shown(j)) midpoints.push_back({1800 * (grid.kind[j][i] - 1) + grid.value[j][i], i, j});
    }
  }
  rank_by_position(midpoints);
  for (const RankedMidpoint& midpoint : midpoints) {
    int best = midpoint.minutes;
    count++;
    int i = midpoint.first, j = midpoint.second;
    if (settings.interpret) {
      interpret_midpoint(i, j);
      continue;
    }
    sign_counts[best / 1800 + 1]++;
    double mid = best / 60.0;
    print_formatted("%4d: ", count);
    print_position_colored(mid);
    print_char(' ');
    print_aspect_line(i, sign_of_object(i), motion_of_object(i), 0, j, sign_of_object(j), motion_of_object(j),
                      'm');
    set_text_color(-1);
    // The spans are truncated to the minute; the allowance of a billionth of
    // a minute keeps points opposite by construction (the Ascendant and the
    // Descendant, the Midheaven and the Nadir) from showing 179:59 when the
    // last bit of their difference is lost in the floating point.
    int span = static_cast<int>(arc_distance(p.longitude[i], p.longitude[j]) * 60.0 + 1e-9);
    span_sum += span;
    print_formatted("-%4d%c%02d' degree span.\n", span / 60, separator(), span % 60);
    if (settings.midpoint_aspects) print_midpoint_aspects(i, j, mid);
  }
  show_seconds = settings.seconds_precision;
  print_midpoint_summary(sign_counts, count, span_sum);
}

void print_midpoint_summary(const int* sign_counts, int count, long span_sum) {
  if (!settings.midpoint_summary) return;
  if (count == 0) {
    print_text("No midpoints in list.\n");
    return;
  }
  print_char('\n');
  long average = span_sum / count;
  print_formatted("Average span:%4ld%c%02ld'\n", average / 60, separator(), average % 60);
  for (int sign = 1; sign <= 12; sign++) {
    if (sign == 7)
      print_char('\n');
    else if (sign != 1)
      print_text("   ");
    set_text_color(element_colors[(sign - 1) & 3]);
    print_formatted("%-3.3s:%3d", sign_names[sign], sign_counts[sign]);
    set_text_color(-1);
  }
  print_char('\n');
}

void print_aspect_line(int object1, int sign1, int motion1, int aspect, int object2, int sign2, int motion2,
                       char mode) {
  sign1 = wrap_house(sign1);
  set_text_color(object_colors[object1]);
  if (mode == 't' || mode == 'T')
    print_text("trans ");
  else if (mode == 'e' || mode == 'u' || mode == 'U')
    print_text("progr ");
  print_formatted("%7.7s", object_names[object1]);
  set_text_color(element_colors[(sign1 - 1) & 3]);
  print_char(' ');
  print_brackets(motion1, sign1);
  set_text_color(aspect > 0 ? aspect_colors[aspect] : WHITE);
  print_char(' ');
  if (aspect == -1)
    print_text("-->");
  else if (aspect == -2)
    print_formatted("S/%c", object2 != 0 ? 'R' : 'D');
  else if (aspect == 0)
    print_text(mode == 'm' ? "&" : "with");
  else
    print_text(aspect_abbrevs[aspect]);
  if (aspect != -2) print_char(' ');
  if (mode == 'A') print_text("with ");
  if (aspect == -1) {
    int sign = wrap_house(object2);
    set_text_color(element_colors[(sign - 1) & 3]);
    print_text(sign_names[sign]);
  } else if (aspect >= 0) {
    sign2 = wrap_house(sign2);
    set_text_color(element_colors[(sign2 - 1) & 3]);
    if (mode == 't' || mode == 'u' || mode == 'T' || mode == 'U') print_text("natal ");
    print_brackets(motion2, sign2);
    print_char(' ');
    set_text_color(object_colors[object2]);
    print_formatted("%.10s", object_names[object2]);
  }
  if (std::strchr("DTUaAmM", mode) != nullptr && mode != '\0' && object2 >= 0 && object2 < GRID_OBJECTS)
    print_char_repeated(' ', name_padding(object2));
}
