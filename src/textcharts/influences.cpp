#include "textcharts/influences.h"

#include <array>
#include <cstdlib>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/console.h"

namespace {

// Objects 1 to 40 are weighed, apart from the points and cusps 18 to 32,
// the restricted ones and the centre of a heliocentric chart, which forms
// no aspects.
bool considered(int object) {
  return object >= 1 && object <= OBJECT_LAST_URANIAN &&
         !(object >= OBJECT_FORTUNE && object <= OBJECT_LAST_CUSP) && !object_restricted[object] &&
         object != settings.center_object;
}

using ObjectValues = std::array<double, BASE_OBJECT_COUNT>;
using ObjectStandings = std::array<int, BASE_OBJECT_COUNT>;
using SignValues = std::array<double, SIGN_COUNT + 1>;

// Own weight, house, dignities, and the half weights handed to the rulers of
// the sign and of the house; then each cusp's weight to the ruler of its sign.
void add_position_scores(ObjectValues& position) {
  const PositionSet& set = position_sets[SET_CURRENT];
  for (int i = 1; i <= OBJECT_LAST_URANIAN; ++i) {
    if (!considered(i)) continue;
    const int sign = sign_of_longitude(set.longitude[i]);
    const int house = set.house[i];
    position[i] += object_influences[i] + house_influences[house];
    const char in_sign = dignity_letter(i, sign);
    const char in_house = dignity_letter(i, house);
    if (in_sign == 'R') position[i] += object_influences[INFLUENCE_RULER_BONUS];
    if (in_sign == 'e') position[i] += object_influences[INFLUENCE_EXALTATION_BONUS];
    if (in_house == 'R') position[i] += house_influences[HOUSE_INFLUENCE_RULER_BONUS];
    if (in_house == 'e') position[i] += house_influences[HOUSE_INFLUENCE_EXALTATION_BONUS];
    if (sign_rulers[sign] != i) position[sign_rulers[sign]] += object_influences[i] / 2;
    if (sign_rulers[house] != i) position[sign_rulers[house]] += object_influences[i] / 2;
  }
  for (int house = 1; house <= SIGN_COUNT; ++house) {
    position[sign_rulers[sign_of_longitude(set.cusp[house])]] += house_influences[house];
  }
}

// What each object receives from the aspects of the others, weighted by the
// other's weight and by how close the aspect is to exact.
void add_aspect_scores(ObjectValues& aspects) {
  const AspectGrid& grid = *aspect_grid;
  for (int j = 1; j <= OBJECT_LAST_URANIAN; ++j) {
    if (!considered(j)) continue;
    for (int i = 1; i <= OBJECT_LAST_URANIAN; ++i) {
      if (i == j || !considered(i)) continue;
      const int low = i < j ? i : j;
      const int high = i < j ? j : i;
      const int k = grid.kind[low][high];
      if (k == 0) continue;
      const double orb = std::abs(grid.value[low][high]) / 60.0;
      aspects[j] += aspect_influences[k] * object_influences[i] * (1.0 - orb / pair_orb(low, high, k));
    }
  }
}

double percent(double part, double whole) {
  return whole > 0.0 ? part / whole * 100.0 : 0.0;
}

// The signs take half of each object's total for the sign it is in, a
// quarter for the sign numbered like its house, a third for the sign it rules
// and a quarter for its co-ruled sign; then the south node, the points, and a
// scale that makes the signs share the objects' total.
void compute_sign_powers(const ObjectValues& total, double total_sum, SignValues& signs) {
  const PositionSet& set = position_sets[SET_CURRENT];
  signs.fill(0.0);
  for (int i = 1; i <= OBJECT_LAST_URANIAN; ++i) {
    if (!considered(i)) continue;
    const double t = total[i];
    signs[sign_of_longitude(set.longitude[i])] += t / 2;
    signs[set.house[i]] += t / 4;
    if (object_rulers[i] != 0) signs[object_rulers[i]] += t / 3;
    if (object_co_rulers[i] != 0) signs[object_co_rulers[i]] += t / 4;
  }
  if (settings.use_ephemeris && !object_restricted[OBJECT_NODE]) {
    signs[wrap_house(sign_of_longitude(set.longitude[OBJECT_NODE]) + 6)] += total[OBJECT_NODE] / 2;
    signs[wrap_house(set.house[OBJECT_NODE] + 6)] += total[OBJECT_NODE] / 4;
  }
  for (int point = OBJECT_FORTUNE; point <= OBJECT_EAST_POINT; ++point) {
    if (!object_restricted[point]) signs[sign_of_longitude(set.longitude[point])] += object_influences[point];
  }
  double sum = 0.0;
  for (int s = 1; s <= SIGN_COUNT; ++s) sum += signs[s];
  if (sum > 0.0) {
    for (int s = 1; s <= SIGN_COUNT; ++s) signs[s] *= total_sum / sum;
  }
}

void print_sign_powers(const SignValues& signs, double total_sum) {
  SignValues ordered = signs;
  std::array<int, SIGN_COUNT + 1> standing{};
  order_values(ordered.data(), standing.data(), SIGN_COUNT);
  print_text("\n       Sign:  Power Rank  Percent  -   Element  Power  Percent\n");
  // The cardinal, fixed and mutable modes take the colours of fire, earth
  // and water.
  constexpr std::array<int, 3> MODE_ELEMENT = {0, 1, 3};
  for (int s = 1; s <= SIGN_COUNT; ++s) {
    set_text_color(element_colors[(s - 1) % 4]);
    print_formatted("%11.11s: ", sign_names[s]);
    print_formatted("%6.1f (%2d) /%6.1f%%", signs[s], standing[s], percent(signs[s], total_sum));
    if (s <= 4) {
      const double power = signs[s] + signs[s + 4] + signs[s + 8];
      print_formatted("  -%9.7s:", element_names[s - 1]);
      print_formatted("%7.1f /%6.1f%%", power, percent(power, total_sum));
    } else if (s == 6) {
      set_text_color(-1);
      print_text("  -      Mode  Power  Percent");
    } else if (s >= 7 && s <= 9) {
      const int mode = s - 6;
      const double power = signs[mode] + signs[mode + 3] + signs[mode + 6] + signs[mode + 9];
      set_text_color(element_colors[MODE_ELEMENT[mode - 1]]);
      print_formatted("  -%9.8s:", mode_names[mode - 1]);
      print_formatted("%7.1f /%6.1f%%", power, percent(power, total_sum));
    }
    print_text("\n");
  }
  set_text_color(-1);
  print_formatted("      Total:%7.1f      / 100.0%%\n", total_sum);
}

}  // namespace

void order_values(double* values, int* standings, int n) {
  const bool all = n == SIGN_COUNT;
  auto takes_part = [all](int index) { return all || considered(index); };
  values[0] = -1.0;
  int count = 0;
  for (int j = 0; j <= n; ++j) {
    standings[j] = -1;
    if (j >= 1 && takes_part(j)) ++count;
  }
  for (int rank = 1; rank <= count; ++rank) {
    // The first index not placed yet starts the search, so that even values
    // below -1 (influences edited to be negative) all get their place.
    int best = 0;
    for (int j = 1; j <= n; ++j) {
      if (!takes_part(j) || standings[j] >= 0) continue;
      if (best == 0 || values[j] > values[best]) best = j;
    }
    standings[best] = rank;
  }
}

void print_influences() {
  ObjectValues position{}, aspects{}, total{};
  add_position_scores(position);
  if (!build_aspect_grid(false)) return;
  add_aspect_scores(aspects);

  double position_sum = 0.0, aspect_sum = 0.0, total_sum = 0.0;
  for (int i = 1; i <= OBJECT_LAST_URANIAN; ++i) {
    total[i] = position[i] + aspects[i];
    if (!considered(i)) continue;
    position_sum += position[i];
    aspect_sum += aspects[i];
    total_sum += total[i];
  }
  ObjectStandings position_rank{}, aspect_rank{}, total_rank{};
  ObjectValues ordered = position;
  order_values(ordered.data(), position_rank.data(), OBJECT_LAST_URANIAN);
  ordered = aspects;
  order_values(ordered.data(), aspect_rank.data(), OBJECT_LAST_URANIAN);
  ordered = total;
  order_values(ordered.data(), total_rank.data(), OBJECT_LAST_URANIAN);

  print_text("  Planet:    Position      Aspects    Total Rank  Percent\n");
  for (int i = 1; i <= OBJECT_LAST_URANIAN; ++i) {
    if (!considered(i)) continue;
    set_text_color(object_colors[i]);
    print_formatted("%8.8s: ", object_names[i]);
    print_formatted("%6.1f (%2d) +%6.1f (%2d) =%7.1f (%2d) /%6.1f%%\n", position[i], position_rank[i],
                    aspects[i], aspect_rank[i], total[i], total_rank[i], percent(total[i], total_sum));
  }
  set_text_color(-1);
  print_formatted("   Total: %6.1f      +%6.1f      =%7.1f      / 100.0%%\n", position_sum, aspect_sum,
                  total_sum);
  if (!settings.influences_with_signs) return;

  SignValues signs{};
  compute_sign_powers(total, total_sum, signs);
  print_sign_powers(signs, total_sum);
}
