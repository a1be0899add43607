/*
 * Reads an uncompressed 24-bit bottom-up BMP into a Picture, with rows top first and bytes in red,
 * green, blue order. It returns false for anything else. The whole file is loaded into memory, and
 * header fields are read little-endian at fixed offsets.
 */
#include "tools/contact_sheet/bmp_reader.h"

#include <fstream>
#include <iterator>

namespace sheet {
namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // The top byte is widened before the 24-bit shift, so it never lands in a signed int's sign bit.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

}  // namespace

bool ReadBmp(const std::string& path, Picture* out) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // 54 bytes is the 14-byte file header plus the 40-byte info header that field 14 must declare.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || U32(b, 14) != 40) return false;
  int width = static_cast<int>(U32(b, 18));
  int height = static_cast<int>(U32(b, 22));
  // A positive height means bottom-up rows only. The bit count must be 24 and the compression 0.
  if (width <= 0 || height <= 0 || (b[28] | (b[29] << 8)) != 24 || U32(b, 30) != 0) return false;
  // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, padded to 16.
  std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  std::size_t offset = U32(b, 10);
  if (offset + rowBytes * height > b.size()) return false;
  out->width = width;
  out->height = height;
  out->rgb.assign(static_cast<std::size_t>(width) * height * 3, 0);
  for (int y = 0; y < height; ++y) {
    // The file's last stored row is the picture's top row.
    const std::uint8_t* row = b.data() + offset + rowBytes * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      std::uint8_t* px = out->rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
      // BMP stores blue, green, red, so the bytes are swapped into RGB.
      px[0] = row[x * 3 + 2];
      px[1] = row[x * 3 + 1];
      px[2] = row[x * 3];
    }
  }
  return true;
}

}  // namespace sheet
