#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Our own reader for Windows bitmaps, standing in for the system's bitmap
// loading. It takes every form the system loader takes: 1, 4, 8, 16, 24 and 32
// bits; uncompressed, bit fields, RLE4 and RLE8; bottom-up and top-down; the
// 12-byte core header and the 40-byte, V2, V3, V4 and V5 headers. Anything
// truncated, inconsistent or too large to be a real picture is refused.

struct BmpImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> xrgb;  // rows from the top, 0x00RRGGBB
};

// Beyond these a file is taken to be corrupt rather than a picture. The game's
// largest picture is 640 x 480; the limits keep a few bytes of RLE from
// claiming hundreds of megabytes of zero-filled surface.
inline constexpr int BmpMaxSide = 8192;
inline constexpr std::int64_t BmpMaxPixels = std::int64_t{16} << 20;

// The largest file a picture can need: the largest picture at 32 bits a pixel
// behind the file header, the largest info header and a full colour table.
// A larger file is refused unread (a picture file is read whole before it is
// decoded).
inline constexpr std::size_t BmpMaxFileBytes = 14 + 124 + 256 * 4 + static_cast<std::size_t>(BmpMaxPixels) * 4;

// A whole .bmp file: "BM", the file header, the info header, the palette and
// the pixels. False (and an empty image) when the file cannot be read. The
// image's pixel memory is kept for the next decode into it, whatever the
// outcome.
// `maxPixels` can only lower BmpMaxPixels: the fuzzer's budget, so that its
// time goes to the reader's paths rather than to zero-filling the largest
// pictures, which the tests decode.
bool DecodeBmp(const std::uint8_t* data, std::size_t size, BmpImage* out, std::int64_t maxPixels = BmpMaxPixels);

// A bitmap as a program resource holds it: the same without the 14-byte file
// header, the pixels right after the palette.
bool DecodePackedBitmap(const std::uint8_t* data, std::size_t size, BmpImage* out,
                        std::int64_t maxPixels = BmpMaxPixels);

// The same, decoded straight into memory of the caller's: once the whole file
// has been checked, `room` is asked for width x height pixels (rows from the
// top, `width` pixels a row, 0x00RRGGBB), or null to refuse the picture.
// What it returns is written whole. False when the file cannot be read or
// `room` refused it.
struct BmpTarget {
  std::uint32_t* (*room)(void* context, int width, int height);
  void* context;
};
bool DecodeBmpTo(const std::uint8_t* data, std::size_t size, const BmpTarget& target,
                 std::int64_t maxPixels = BmpMaxPixels);
bool DecodePackedBitmapTo(const std::uint8_t* data, std::size_t size, const BmpTarget& target,
                          std::int64_t maxPixels = BmpMaxPixels);
