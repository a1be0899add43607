// The BMP reader on arbitrary bytes: it must refuse or decode, never read out
// of bounds, and a picture it accepts must be whole.
#include <cstddef>
#include <cstdint>

#include "engine/bmp_reader.h"

namespace {

// A million pixels (4 MB): a picture of 16 M pixels costs a second to
// zero-fill and check in this build, and runs the same loops as a smaller one
// (the tests decode the largest). Every side up to BmpMaxSide still reads.
constexpr std::int64_t FuzzMaxPixels = std::int64_t{1} << 20;

void CheckDecoded(bool ok, const BmpImage& image) {
  if (!ok) {
    if (image.width != 0 || image.height != 0 || !image.xrgb.empty()) __builtin_trap();
    return;
  }
  if (image.width <= 0 || image.height <= 0 || image.width > BmpMaxSide || image.height > BmpMaxSide)
    __builtin_trap();
  if (image.xrgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) ||
      static_cast<std::int64_t>(image.xrgb.size()) > FuzzMaxPixels)
    __builtin_trap();
  std::uint32_t allBits = 0;
  for (std::uint32_t pixel : image.xrgb) allBits |= pixel;
  if (allBits > 0xFFFFFF) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BmpImage image;
  CheckDecoded(DecodeBmp(data, size, &image, FuzzMaxPixels), image);
  // Bytes that are not a file ("BM") are read as a resource's packed bitmap,
  // which has no file header: each input's own bytes choose the reader, so a
  // large picture is decoded once, not twice.
  if (size < 2 || data[0] != 'B' || data[1] != 'M') CheckDecoded(DecodePackedBitmap(data, size, &image, FuzzMaxPixels), image);
  return 0;
}
