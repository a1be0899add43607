#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Windows bitmaps written by the tests themselves, field by field.
namespace bmpbytes {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes* out, unsigned v) {
  out->push_back(static_cast<std::uint8_t>(v & 0xFF));
  out->push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

inline void Put32(Bytes* out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

inline void Append(Bytes* out, const Bytes& more) { out->insert(out->end(), more.begin(), more.end()); }

struct Info {
  std::uint32_t headerSize = 40;  // 12, 40, 52, 56, 108 or 124
  std::int32_t width = 1;
  std::int32_t height = 1;        // negative: rows from the top
  int planes = 1;
  int bits = 24;
  std::uint32_t compression = 0;  // 0 RGB, 1 RLE8, 2 RLE4, 3 bit fields
  std::uint32_t sizeImage = 0;
  std::uint32_t colorsUsed = 0;
  std::uint32_t masks[3] = {0, 0, 0};  // written inside headers of 52 bytes and more
};

// The info header alone (masks of a 40-byte header go after it, by the caller).
inline Bytes InfoHeader(const Info& info) {
  Bytes out;
  Put32(&out, info.headerSize);
  if (info.headerSize == 12) {
    Put16(&out, static_cast<unsigned>(info.width));
    Put16(&out, static_cast<unsigned>(info.height));
    Put16(&out, info.planes);
    Put16(&out, info.bits);
    return out;
  }
  Put32(&out, static_cast<std::uint32_t>(info.width));
  Put32(&out, static_cast<std::uint32_t>(info.height));
  Put16(&out, info.planes);
  Put16(&out, info.bits);
  Put32(&out, info.compression);
  Put32(&out, info.sizeImage);
  Put32(&out, 2835);
  Put32(&out, 2835);
  Put32(&out, info.colorsUsed);
  Put32(&out, 0);
  if (info.headerSize >= 52) {
    for (std::uint32_t m : info.masks) Put32(&out, m);
  }
  out.resize(info.headerSize, 0);
  return out;
}

// Palette entries from 0x00RRGGBB colours: quads, or triples for the core header.
inline Bytes Palette(const std::vector<std::uint32_t>& colors, bool triples = false) {
  Bytes out;
  for (std::uint32_t c : colors) {
    out.push_back(static_cast<std::uint8_t>(c));
    out.push_back(static_cast<std::uint8_t>(c >> 8));
    out.push_back(static_cast<std::uint8_t>(c >> 16));
    if (!triples) out.push_back(0);
  }
  return out;
}

// A whole file: file header, the given middle part (info header, masks,
// palette) and the pixels right after it, unless offBits says otherwise.
inline Bytes File(const Bytes& headers, const Bytes& pixels, std::int64_t offBits = -1) {
  Bytes out{'B', 'M'};
  std::uint32_t offset = offBits < 0 ? static_cast<std::uint32_t>(14 + headers.size())
                                     : static_cast<std::uint32_t>(offBits);
  Put32(&out, static_cast<std::uint32_t>(14 + headers.size() + pixels.size()));
  Put32(&out, 0);
  Put32(&out, offset);
  Append(&out, headers);
  Append(&out, pixels);
  return out;
}

// A file of `fileBytes` (zeros after the end code) that declares a picture of
// width x height in RLE8, palette {black, green}: two green pixels at the
// start of the bottom row, then the end of the bitmap. A few hundred bytes
// that decode to as many pixels as they claim.
inline Bytes HugeRle8(std::int32_t width, std::int32_t height, std::size_t fileBytes) {
  Info info;
  info.width = width, info.height = height, info.bits = 8, info.compression = 1, info.colorsUsed = 2;
  Bytes headers = InfoHeader(info);
  Append(&headers, Palette({0x000000, 0x00FF00}));
  Bytes file = File(headers, Bytes{2, 1, 0, 1});
  file.resize(fileBytes, 0);
  return file;
}

}  // namespace bmpbytes
