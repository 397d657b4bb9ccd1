// The aspect and midpoint grid: which aspect two longitudes form, how far
// from exact, whether it applies or separates, and the midpoints.
#include "calc/aspects.h"

#include <cmath>
#include <new>

#include "calc/angles.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "io/messages.h"

std::unique_ptr<AspectGrid> aspect_grid;

namespace {

// Given an orb or a position in minutes of arc (any real); returns it
// truncated toward zero and held inside the 16-bit cell, so that orbs and
// angles edited to extremes can never overflow a cell.
std::int16_t cell_minutes(double minutes) {
  if (!(minutes == minutes)) return 0;  // not a number
  if (minutes > 32767.0) return 32767;
  if (minutes < -32767.0) return -32767;
  return static_cast<std::int16_t>(minutes);
}

// Given a longitude in degrees; returns its sign 1..12 and whole degrees or
// minutes of arc within the sign. A longitude outside 0..360 (from a position
// file) is reduced first, so that the sign number always names a sign.
void sign_cell(double longitude, bool in_minutes, std::uint8_t& kind, std::int16_t& value) {
  double m = std::isfinite(longitude) ? normalize_degrees(longitude) : 0.0;
  int sign = static_cast<int>(m) / 30 + 1;
  if (sign > 12) sign = 12;
  kind = static_cast<std::uint8_t>(sign);
  double within = m - 30.0 * (sign - 1);
  value = in_minutes ? cell_minutes(60.0 * within) : cell_minutes(within);
}

bool is_minor_cusp(int object) {
  return object >= 21 && object <= 32 && object % 3 != 0;
}
bool is_angle_cusp(int object) {
  return object >= 21 && object <= 32 && object % 3 == 0;
}

}  // namespace

bool ensure_aspect_grid() {
  if (aspect_grid) return true;
  try {
    aspect_grid = std::make_unique<AspectGrid>();
  } catch (const std::bad_alloc&) {
    print_memory_warning("grid", static_cast<long>(sizeof(AspectGrid)));
    return false;
  }
  return true;
}

void free_aspect_grid() {
  aspect_grid.reset();
}

// Given objects a, b (0..87) and aspect k (1..18); returns degrees: the
// smaller of the aspect's orb and each object's maximum orb (2 degrees for
// the stars), plus both objects' orb additions.
double pair_orb(int a, int b, int k) {
  double orb = aspect_orbs[k];
  double m = a <= 40 ? object_max_orbs[a] : 2.0;
  if (!(m > orb)) orb = m;
  m = b <= 40 ? object_max_orbs[b] : 2.0;
  if (!(m > orb)) orb = m;
  if (a <= 40) orb += object_orb_additions[a];
  if (b <= 40) orb += object_orb_additions[b];
  return orb;
}

// Given object a, aspect k (1..18), object b; returns whether aspect k is
// looked for between them.
bool aspect_allowed(int a, int k, int b) {
  if (aspect_orbs[k] <= 0.0) return false;  // switched off
  if (!settings.ignore_minor_cusp_aspects) return true;
  // The intermediate cusps count only when conjunct.
  if ((is_minor_cusp(a) || is_minor_cusp(b)) && k != 1) return false;
  // Aspects to an angle that only repeat another aspect to the opposite angle:
  // an opposition to the Ascendant is a conjunction with the Descendant, and
  // so on; a square to the Descendant or Nadir is one to the Ascendant or
  // Midheaven.
  bool repeats = k == 2 || k == 5 || k == 7 || k == 9;
  if ((is_angle_cusp(a) || is_angle_cusp(b)) && repeats) return false;
  if (k == 3 && (a == 27 || b == 27 || a == 24 || b == 24)) return false;
  // Without ephemeris files object 17 is the south node: aspects to it repeat
  // those to the north node.
  if (!settings.use_ephemeris) {
    if ((a == 16 || b == 16) && repeats) return false;
    if ((a == 17 || b == 17) && (repeats || k == 3)) return false;
  }
  return true;
}

// Given longitudes (degrees) and velocities (radians per day) of chart A
// (columns) and chart B (rows); fills cell [i][j] from B[i] and A[j] with the
// lowest-numbered aspect within orb and its orb in minutes of arc: the plain
// orb (negative inside the exact angle), or with applying orbs negative while
// the two bodies move toward the exact angle.
void find_aspect(const double* longitude_a, const double* longitude_b, const double* velocity_a,
                 const double* velocity_b, int i, int j) {
  AspectGrid& grid = *aspect_grid;
  grid.kind[i][j] = 0;
  grid.value[i][j] = 0;
  double d = arc_distance(longitude_b[i], longitude_a[j]);
  for (int k = settings.aspect_count; k >= 1; k--) {
    if (!aspect_allowed(i, k, j)) continue;
    double e = d - aspect_angles[k];
    if (!(std::fabs(e) < pair_orb(i, j, k))) continue;
    grid.kind[i][j] = static_cast<std::uint8_t>(k);
    if (settings.applying_orbs) {
      double s = velocity_a[j] - velocity_b[i] < 0.0 ? -1.0 : 1.0;
      if (arc_difference(longitude_b[i], longitude_a[j]) < 0.0) s = -s;
      e = e < 0.0 ? -s * std::fabs(e) : s * std::fabs(e);
    }
    grid.value[i][j] = cell_minutes(60.0 * e);
  }
}

// The same with declinations formed from longitudes and latitudes (degrees):
// aspect 1 is a parallel (equal declinations), 2 a contraparallel (equal
// distances from the equator); the orb is never negative.
void find_parallel(const double* longitude_a, const double* longitude_b, const double* latitude_a,
                   const double* latitude_b, int i, int j) {
  AspectGrid& grid = *aspect_grid;
  double lon = longitude_a[j] / DEGREES_PER_RADIAN;
  double lat = latitude_a[j] / DEGREES_PER_RADIAN;
  rotate_coordinates(lon, lat, CATALOGUE_OBLIQUITY);
  double dj = lat * DEGREES_PER_RADIAN;
  lon = longitude_b[i] / DEGREES_PER_RADIAN;
  lat = latitude_b[i] / DEGREES_PER_RADIAN;
  rotate_coordinates(lon, lat, CATALOGUE_OBLIQUITY);
  double di = lat * DEGREES_PER_RADIAN;
  grid.kind[i][j] = 0;
  grid.value[i][j] = 0;
  int first = settings.aspect_count < 2 ? settings.aspect_count : 2;
  for (int k = first; k >= 1; k--) {
    if (!aspect_allowed(i, k, j)) continue;
    double e = k == 1 ? std::fabs(dj - di) : std::fabs(std::fabs(dj) - std::fabs(di));
    if (!(e < pair_orb(i, j, k))) continue;
    grid.kind[i][j] = static_cast<std::uint8_t>(k);
    grid.value[i][j] = cell_minutes(60.0 * e);
  }
}

bool build_aspect_grid(bool transposed) {
  if (!ensure_aspect_grid()) return false;
  AspectGrid& grid = *aspect_grid;
  const PositionSet& p = position_sets[SET_CURRENT];
  for (int x = 0; x < GRID_OBJECTS; x++) {
    if (object_restricted[x] || x == settings.center_object) continue;
    for (int y = 0; y < GRID_OBJECTS; y++) {
      if (object_restricted[y] || y == settings.center_object) continue;
      if (y == x) {
        sign_cell(p.longitude[x], false, grid.kind[y][x], grid.value[y][x]);
      } else if ((y < x) != transposed) {
        if (settings.parallels)
          find_parallel(&p.longitude[0], &p.longitude[0], &p.latitude[0], &p.latitude[0], y, x);
        else
          find_aspect(&p.longitude[0], &p.longitude[0], &p.velocity[0], &p.velocity[0], y, x);
      } else {
        sign_cell(arc_midpoint(p.longitude[y], p.longitude[x]), true, grid.kind[y][x], grid.value[y][x]);
      }
    }
  }
  return true;
}

bool build_comparison_grid(bool midpoints) {
  if (!ensure_aspect_grid()) return false;
  AspectGrid& grid = *aspect_grid;
  const PositionSet& a = position_sets[SET_FIRST];
  const PositionSet& b = position_sets[SET_SECOND];
  auto takes_part = [](int o) {
    return o != settings.center_object && (!object_restricted[o] || !transit_restricted[o]);
  };
  for (int x = 0; x < GRID_OBJECTS; x++) {
    if (!takes_part(x)) continue;
    for (int y = 0; y < GRID_OBJECTS; y++) {
      if (!takes_part(y)) continue;
      if (midpoints)
        sign_cell(arc_midpoint(b.longitude[y], a.longitude[x]), true, grid.kind[y][x], grid.value[y][x]);
      else if (settings.parallels)
        find_parallel(&a.longitude[0], &b.longitude[0], &a.latitude[0], &b.latitude[0], y, x);
      else
        find_aspect(&a.longitude[0], &b.longitude[0], &a.velocity[0], &b.velocity[0], y, x);
    }
  }
  return true;
}
