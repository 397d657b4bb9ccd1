#include "graphics/bmp.h"

#include <algorithm>
#include <cstdint>

#include "data/settings.h"
#include "graphics/canvas.h"

namespace {

void put_u16(std::FILE* stream, unsigned value) {
  std::fputc(static_cast<int>(value & 0xFF), stream);
  std::fputc(static_cast<int>((value >> 8) & 0xFF), stream);
}

void put_u32(std::FILE* stream, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) std::fputc(static_cast<int>((value >> shift) & 0xFF), stream);
}

// Bytes per stored row: rows are padded to whole groups of four bytes,
// 8 pixels per group in colour and 32 in monochrome.
std::uint32_t row_size(int width, bool color) {
  if (width <= 0) return 4;
  int per_group = color ? 8 : 32;
  return 4u * static_cast<std::uint32_t>((width - 1) / per_group + 1);
}

void write_header(std::FILE* stream, bool color) {
  std::uint32_t offset = color ? 14 + 40 + 16 * 4 : 14 + 40 + 2 * 4;
  std::uint32_t height = static_cast<std::uint32_t>(std::max(canvas.height, 0));
  std::fputc('B', stream);
  std::fputc('M', stream);
  put_u32(stream, row_size(canvas.width, color) * height + offset);
  put_u32(stream, 0);
  put_u32(stream, offset);
  put_u32(stream, 40);
  put_u32(stream, static_cast<std::uint32_t>(std::max(canvas.width, 0)));
  put_u32(stream, height);  // positive: the bottom row comes first
  put_u16(stream, 1);
  put_u16(stream, color ? 4 : 1);
  for (int field = 0; field < 6; ++field) put_u32(stream, 0);  // no compression, sizes and counts left open
  if (color) {
    for (const PaletteEntry& entry : PALETTE) {
      std::fputc(entry.blue, stream);
      std::fputc(entry.green, stream);
      std::fputc(entry.red, stream);
      std::fputc(0, stream);
    }
  } else {
    put_u32(stream, 0x00000000);  // black
    put_u32(stream, 0x00FFFFFF);  // white
  }
}

// One stored row from buffer row r, in file order. The little-endian groups
// of a colour row are the canvas bytes as they stand (two pixels each, the
// even one high); a monochrome byte gathers eight pixels, leftmost in the
// top bit, from four canvas bytes. Pixels past
// the width (the spare nibble of an odd width, the padding of the last
// group) are written as 0.
void write_row(std::FILE* stream, int r, bool color) {
  const unsigned char* row = canvas.pixels.data() + static_cast<std::size_t>(r) * canvas.bytes_per_row;
  const int width = canvas.width;
  const int bytes = canvas.bytes_per_row;
  const std::uint32_t size = row_size(width, color);
  auto pair_at = [&](int k) -> unsigned {
    if (k >= bytes) return 0;
    unsigned value = row[k];
    if (2 * k + 1 >= width) value &= 0xF0;  // the spare nibble of an odd width
    return value;
  };
  for (std::uint32_t k = 0; k < size; ++k) {
    int at = static_cast<int>(k);
    unsigned out = 0;
    if (color) {
      out = pair_at(at);
    } else {
      for (int i = 0; i < 4; ++i) {
        unsigned pair = pair_at(4 * at + i);
        if (pair & 0xF0) out |= 0x80u >> (2 * i);
        if (pair & 0x0F) out |= 0x40u >> (2 * i);
      }
    }
    std::fputc(static_cast<int>(out), stream);
  }
}

}  // namespace

void write_bmp(std::FILE* stream) {
  if (stream == nullptr || canvas.width <= 0 || canvas.height <= 0 || canvas.bytes_per_row <= 0) return;
  bool color = settings.graphics_color;
  bool banded = canvas.band_height != 0;
  if (!banded || canvas.band_start + canvas.band_height >= canvas.height) write_header(stream, color);
  int rows = banded ? std::min(canvas.height - canvas.band_start, canvas.band_height) : canvas.height;
  // Never read past what the buffer holds.
  int held = static_cast<int>(canvas.pixels.size() / static_cast<std::size_t>(canvas.bytes_per_row));
  rows = std::min(rows, held);
  for (int r = rows - 1; r >= 0; --r) write_row(stream, r, color);
}
