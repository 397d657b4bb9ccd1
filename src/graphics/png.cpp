// PNG output: signature, header, palette, the compressed rows and the end
// chunk, each chunk with its CRC.
#include "graphics/png.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "data/settings.h"
#include "graphics/canvas.h"

#if ZDVN_HAVE_PNG
#include <zlib.h>
#endif

bool png_available() {
  return ZDVN_HAVE_PNG != 0;
}

bool png_file_name(const char* name) {
  if (name == nullptr) return false;
  const std::size_t length = std::strlen(name);
  if (length < 4) return false;
  const char* tail = name + length - 4;
  return tail[0] == '.' && std::tolower(static_cast<unsigned char>(tail[1])) == 'p' &&
         std::tolower(static_cast<unsigned char>(tail[2])) == 'n' &&
         std::tolower(static_cast<unsigned char>(tail[3])) == 'g';
}

#if ZDVN_HAVE_PNG

namespace {

// The rows of the picture as PNG stores them: a filter byte (0, none) and
// the packed pixels, leftmost in the high bits; filled band by band.
std::vector<unsigned char> png_rows;

std::size_t stored_row_size(bool color) {
  const std::size_t width = static_cast<std::size_t>(canvas.width);
  return 1 + (color ? (width + 1) / 2 : (width + 7) / 8);
}

void put_u32(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
}

void put_chunk(std::FILE* stream, const char* type, const std::vector<unsigned char>& data) {
  std::vector<unsigned char> chunk;
  put_u32(chunk, static_cast<std::uint32_t>(data.size()));
  chunk.insert(chunk.end(), type, type + 4);
  chunk.insert(chunk.end(), data.begin(), data.end());
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), chunk.data() + 4, static_cast<uInt>(chunk.size() - 4));
  put_u32(chunk, static_cast<std::uint32_t>(crc));
  std::fwrite(chunk.data(), 1, chunk.size(), stream);
}

// Buffer row r of the canvas into stored row y: colour rows are the canvas
// bytes as they stand (the spare nibble of an odd width cleared);
// monochrome rows take one bit a pixel, set for any colour but black.
void store_row(int r, int y, bool color) {
  const unsigned char* row = canvas.pixels.data() + static_cast<std::size_t>(r) * canvas.bytes_per_row;
  unsigned char* out = png_rows.data() + static_cast<std::size_t>(y) * stored_row_size(color);
  out[0] = 0;
  const int width = canvas.width;
  if (color) {
    std::memcpy(out + 1, row, static_cast<std::size_t>((width + 1) / 2));
    if (width % 2 == 1) out[(width + 1) / 2] &= 0xF0;
    return;
  }
  std::memset(out + 1, 0, stored_row_size(false) - 1);
  for (int x = 0; x < width; ++x) {
    const unsigned pair = row[x / 2];
    const unsigned nibble = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
    if (nibble != 0) out[1 + x / 8] |= static_cast<unsigned char>(0x80u >> (x % 8));
  }
}

bool store_and_write(std::FILE* stream) {
  if (stream == nullptr || canvas.width <= 0 || canvas.height <= 0 || canvas.bytes_per_row <= 0) return true;
  const bool color = settings.graphics_color;
  const bool banded = canvas.band_height != 0;
  const std::size_t row_size = stored_row_size(color);
  const std::size_t total = row_size * static_cast<std::size_t>(canvas.height);
  // The bottom band comes first and starts the picture.
  if (!banded || canvas.band_start + canvas.band_height >= canvas.height) png_rows.assign(total, 0);
  if (png_rows.size() != total) return false;
  int rows = banded ? std::min(canvas.height - canvas.band_start, canvas.band_height) : canvas.height;
  const int held = static_cast<int>(canvas.pixels.size() / static_cast<std::size_t>(canvas.bytes_per_row));
  rows = std::min(rows, held);
  const int first = banded ? canvas.band_start : 0;
  for (int r = 0; r < rows; ++r) store_row(r, first + r, color);
  if (banded && canvas.band_start != 0) return true;

  static constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::fwrite(SIGNATURE, 1, sizeof SIGNATURE, stream);
  std::vector<unsigned char> header;
  put_u32(header, static_cast<std::uint32_t>(canvas.width));
  put_u32(header, static_cast<std::uint32_t>(canvas.height));
  header.push_back(color ? 4 : 1);  // bits per pixel
  header.push_back(3);              // palette colours
  header.push_back(0);              // deflate
  header.push_back(0);              // no filtering beyond the row filter bytes
  header.push_back(0);              // not interlaced
  put_chunk(stream, "IHDR", header);
  std::vector<unsigned char> palette;
  if (color) {
    for (const PaletteEntry& entry : PALETTE)
      palette.insert(palette.end(), {entry.red, entry.green, entry.blue});
  } else {
    palette = {0, 0, 0, 255, 255, 255};
  }
  put_chunk(stream, "PLTE", palette);
  uLongf packed_size = compressBound(static_cast<uLong>(png_rows.size()));
  std::vector<unsigned char> packed(packed_size);
  if (compress2(packed.data(), &packed_size, png_rows.data(), static_cast<uLong>(png_rows.size()), 9) !=
      Z_OK) {
    png_rows.clear();
    return false;
  }
  packed.resize(packed_size);
  put_chunk(stream, "IDAT", packed);
  put_chunk(stream, "IEND", {});
  png_rows.clear();
  png_rows.shrink_to_fit();
  return true;
}

}  // namespace

// A PNG keeps its top row first while the bands come bottom first, so the
// rows of the whole picture are held until the top band is in: where even
// that memory cannot be had, the picture is not written (and the caller
// reports the file as incomplete) rather than ending the program.
bool write_png(std::FILE* stream) {
  try {
    return store_and_write(stream);
  } catch (const std::bad_alloc&) {
    png_rows.clear();
    png_rows.shrink_to_fit();
    return false;
  }
}

#else

bool write_png(std::FILE*) {
  return false;
}

#endif
