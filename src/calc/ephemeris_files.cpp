#include "calc/ephemeris_files.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "calc/ephemeris_bounds.h"
#include "io/files.h"
#include "io/messages.h"

namespace {

struct FileKindInfo {
  const char* prefix;
  int bodies;  // positions per record
};
constexpr std::array<FileKindInfo, 3> file_kinds = {{{"LRZ5_", 5}, {"CPJV_", 4}, {"CHI_", 1}}};
constexpr int MAX_RECORD_INTS = 15;

// One kind's open file and buffered block.
struct FileKindState {
  FileHandle stream;
  int file_number = -10000;
  bool whole = false;  // the open file has exactly its 1250 records
  char name[24] = "";
  double block_start = 1.7e308;
  std::array<std::array<int32_t, MAX_RECORD_INTS>, 6> records{};
};
std::array<FileKindState, 3> kinds;

// Coefficients of the last interpolation fraction.
double coefficients_u = 9999.0;
double f2u, f2v, f4u, f4v, d2u, d2v, d4u, d4v;

enum ByteOrder { ORDER_UNDECIDED, ORDER_SWAP, ORDER_KEEP };
ByteOrder byte_order = ORDER_UNDECIDED;

int record_size(int kind) {
  return file_kinds[kind].bodies * 12;
}

// Whether one body's values in a record can be a position of it at Julian
// day jd: tabulated at all, in range, and near the body's mean orbit. A
// file of the wrong kind, of another span or of random bytes fails here.
bool plausible(const FileBodyBounds& b, const int32_t* v, double jd) {
  if (v[0] == MISSING_POSITION && v[1] == MISSING_POSITION && v[2] == MISSING_POSITION) return false;
  if (v[0] < 0 || v[0] >= 1296000000) return false;
  const double radius = v[1] / 1e7, z = v[2] / 1e7;
  if (radius < b.min_radius || radius > b.max_radius || std::fabs(z) > b.max_z_ratio * radius) return false;
  double off = std::fmod(v[0] / 3600000.0 - (b.mean_longitude + b.mean_motion * (jd - 2451545.0)), 360.0);
  if (off > 180.0) off -= 360.0;
  if (off < -180.0) off += 360.0;
  return std::fabs(off) <= b.longitude_tolerance;
}

int kind_of_body(int body) {
  if (body == 12) return FILE_CHIRON;
  return body <= 9 ? FILE_OUTER_PLANETS : FILE_ASTEROIDS;
}

int place_in_record(int body) {
  if (body == 12) return 0;
  return body <= 9 ? body - 5 : body - 14;
}

int body_of_place(int kind, int place) {
  if (kind == FILE_CHIRON) return 12;
  return kind == FILE_OUTER_PLANETS ? place + 5 : place + 14;
}

// Reads the six records of the block starting at Julian day s into the
// kind's buffer. Returns 0, or -1 after the warning.
int read_block(int kind, double s) {
  FileKindState& k = kinds[kind];
  const int size = record_size(kind);
  // The slots are overwritten one by one: until all six are read the
  // buffer holds no whole block, so a failure part-way must not leave the
  // earlier block's start standing over mixed records.
  k.block_start = 1.7e308;
  for (int slot = 0; slot < 6; ++slot) {
    const double jd = s + 80.0 * slot - 160.0;
    if (open_ephemeris_file(kind, jd) < 0) return -1;
    unsigned char bytes[MAX_RECORD_INTS * 4];
    const long offset = std::ftell(k.stream.get());
    // A record that cannot be read whole fails like a record beyond the
    // end of the file.
    if (std::fread(bytes, 1, size, k.stream.get()) != static_cast<size_t>(size)) {
      report_ephemeris_error(k.name, offset);
      return -1;
    }
    reorder_bytes(bytes, size);
    std::memcpy(k.records[slot].data(), bytes, size);
    for (int place = 0; place < file_kinds[kind].bodies; ++place) {
      const int32_t* v = k.records[slot].data() + 3 * place;
      if (!plausible(file_body_bounds[body_of_place(kind, place)], v, jd)) {
        report_ephemeris_error(k.name, offset);
        return -1;
      }
    }
  }
  k.block_start = s;
  return 0;
}

void set_coefficients(double u) {
  if (u == coefficients_u) return;
  const double v = 1.0 - u;
  auto f2 = [](double x) { return (x + 1.0) * x * (x - 1.0) / 6.0; };
  auto f4 = [](double x) { return (x + 2.0) * (x + 1.0) * x * (x - 1.0) * (x - 2.0) / 120.0; };
  auto d2 = [](double x) { return (3.0 * x * x - 1.0) / 6.0; };
  auto d4 = [](double x) { return (5.0 * x * x * x * x - 15.0 * x * x + 4.0) / 120.0; };
  f2u = f2(u), f2v = f2(v), f4u = f4(u), f4v = f4(v);
  d2u = d2(u), d2v = d2(v), d4u = d4(u), d4v = d4(v);
  coefficients_u = u;
}

// A first difference taken the short way round the circle.
double wrap_difference(double d) {
  if (d > 180.0) return d - 360.0;
  if (d < -180.0) return d + 360.0;
  return d;
}

}  // namespace

void ephemeris_file_name(int kind, int file_number, char* name, int size) {
  std::snprintf(name, size, "%s%s%d", file_kinds[kind].prefix, file_number < 0 ? "M" : "",
                file_number < 0 ? -file_number : file_number);
}

int open_ephemeris_file(int kind, double jd) {
  FileKindState& k = kinds[kind];
  const long n = static_cast<long>(std::floor(jd));
  const long f = n >= 0 ? n / 100000 : -((-n + 99999) / 100000);
  const long offset = ((n - 100000 * f) / 80) * record_size(kind);
  if (!k.stream || k.file_number != f) {
    k.file_number = -10000;
    ephemeris_file_name(kind, static_cast<int>(f), k.name, sizeof k.name);
    k.stream.reset();
    k.stream.reset(open_data_file(k.name, 2));
    if (!k.stream) {
      report_ephemeris_error(k.name, -1);
      return -1;
    }
    k.file_number = static_cast<int>(f);
    // A file of another size is not a file of this kind: every record of
    // it fails.
    k.whole = std::fseek(k.stream.get(), 0, SEEK_END) == 0 &&
              std::ftell(k.stream.get()) == static_cast<long>(EPHEMERIS_RECORDS) * record_size(kind);
  }
  if (!k.whole || std::fseek(k.stream.get(), offset, SEEK_SET) != 0) {
    report_ephemeris_error(k.name, offset);
    return -1;
  }
  return 0;
}

void everett_interpolate(const double y[6], int order, double u, double& value, double& derivative) {
  set_coefficients(u);
  const double y0 = y[2], y1 = y[3];
  const double d_m = wrap_difference(y0 - y[1]);
  const double d_0 = wrap_difference(y1 - y0);
  const double d_p = wrap_difference(y[4] - y1);
  // Carries y0 to the side of y1 when the pair straddles 0.
  const double carry = y1 - y0 > 180.0 ? 360.0 : (y1 - y0 < -180.0 ? -360.0 : 0.0);
  const double second0 = d_0 - d_m;
  const double second1 = d_p - d_0;
  const double v = 1.0 - u;
  value = v * (y0 + carry) + f2v * second0 + u * y1 + f2u * second1;
  derivative = d_0 + d2u * second1 - d2v * second0;
  if (order > 3) {
    const double d_mm = wrap_difference(y[1] - y[0]);
    const double d_pp = wrap_difference(y[5] - y[4]);
    const double third = second1 - second0;
    const double fourth1 = (d_pp - d_p) - second1 - third;
    const double fourth0 = third - (second0 - (d_m - d_mm));
    value += f4u * fourth1 + f4v * fourth0;
    derivative += d4u * fourth1 - d4v * fourth0;
  }
}

void reorder_bytes(unsigned char* buffer, int count) {
  if (byte_order == ORDER_UNDECIDED) {
    const uint16_t one = 1;
    unsigned char first;
    std::memcpy(&first, &one, 1);
    byte_order = first != 0 ? ORDER_SWAP : ORDER_KEEP;
  }
  if (byte_order == ORDER_KEEP) return;
  for (int i = 0; i + 4 <= count; i += 4) {
    std::swap(buffer[i], buffer[i + 3]);
    std::swap(buffer[i + 1], buffer[i + 2]);
  }
}

int file_body_position(int body, double t, double& longitude, double& radius, double& z,
                       double& longitude_change, double& radius_change, double& z_change) {
  if (!((body >= 5 && body <= 9) || body == 12 || (body >= 14 && body <= 17))) return -1;
  const double jd = t + 2433282.0;
  const double s = std::floor((jd - 0.5) / 80.0) * 80.0 + 0.5;
  const double u = (jd - s) / 80.0;
  const int kind = kind_of_body(body);
  if (kinds[kind].block_start != s && read_block(kind, s) < 0) return -1;

  const int place = place_in_record(body);
  double lon[6], rad[6], zz[6];
  for (int slot = 0; slot < 6; ++slot) {
    const int32_t* v = kinds[kind].records[slot].data() + 3 * place;
    lon[slot] = v[0] / 3600000.0;
    rad[slot] = v[1] / 1e7;
    zz[slot] = v[2] / 1e7;
  }
  // Jupiter and Saturn to fourth differences, the slower bodies to second.
  const int order = body == 5 || body == 6 ? 5 : 3;
  everett_interpolate(lon, order, u, longitude, longitude_change);
  everett_interpolate(rad, order, u, radius, radius_change);
  everett_interpolate(zz, order, u, z, z_change);
  longitude_change /= 80.0;
  radius_change /= 80.0;
  z_change /= 80.0;
  return 0;
}

void close_ephemeris_files() {
  for (FileKindState& k : kinds) {
    k.stream.reset();
    k.file_number = -10000;
    k.whole = false;
    k.block_start = 1.7e308;
  }
}
