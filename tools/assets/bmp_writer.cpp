/*
 * Encodes a top-row-first RGB buffer as an uncompressed 24-bit bitmap: fixed headers, then rows
 * written bottom-up in blue, green, red order, each padded to four bytes.
 */
#include "tools/assets/bmp_writer.h"

#include "tools/assets/byte_writer.h"

namespace art {

std::vector<std::uint8_t> EncodeBmp(int width, int height, const std::vector<std::uint8_t>& rgb) {
  // Width 5 gives 15 bytes, rounded up to 16.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
  const std::uint32_t headerBytes = 14 + 40;
  ByteWriter out;
  out.Tag("BM");
  // Total file size: the 54 header bytes plus the pixel rows.
  out.U32(headerBytes + imageBytes);
  out.U16(0);
  out.U16(0);
  out.U32(headerBytes);
  out.U32(40);
  out.U32(static_cast<std::uint32_t>(width));
  out.U32(static_cast<std::uint32_t>(height));  // positive: bottom-up
  out.U16(1);                                   // planes
  out.U16(24);
  out.U32(0);  // BI_RGB
  out.U32(imageBytes);
  out.U32(2835);  // 72 dpi
  out.U32(2835);
  out.U32(0);
  out.U32(0);
  // rgb must hold width*height*3 bytes; the last row is written first because the positive height
  // means bottom-up.
  for (int y = height - 1; y >= 0; --y) {
    const std::uint8_t* row = rgb.data() + static_cast<std::size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      out.U8(row[x * 3 + 2]);
      out.U8(row[x * 3 + 1]);
      out.U8(row[x * 3]);
    }
    // Zero padding from width*3 up to rowBytes.
    for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < rowBytes; ++pad) out.U8(0);
  }
  return out.Take();
}

}  // namespace art
