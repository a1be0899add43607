// The BMP reader on arbitrary bytes: it must refuse or decode, never read out
// of bounds, and a picture it accepts must be whole.
#include <cstddef>
#include <cstdint>

#include "engine/bmp_reader.h"

namespace {

void CheckDecoded(bool ok, const BmpImage& image) {
  if (!ok) {
    if (image.width != 0 || image.height != 0 || !image.xrgb.empty()) __builtin_trap();
    return;
  }
  if (image.width <= 0 || image.height <= 0 || image.width > BmpMaxSide || image.height > BmpMaxSide)
    __builtin_trap();
  if (image.xrgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    __builtin_trap();
  for (std::uint32_t pixel : image.xrgb)
    if (pixel > 0xFFFFFF) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BmpImage image;
  CheckDecoded(DecodeBmp(data, size, &image), image);
  // The same bytes after the file header, read as a resource's packed bitmap.
  if (size > 14) CheckDecoded(DecodePackedBitmap(data + 14, size - 14, &image), image);
  return 0;
}
