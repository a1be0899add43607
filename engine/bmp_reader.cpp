#include "engine/bmp_reader.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint32_t BiRgb = 0;
constexpr std::uint32_t BiRle8 = 1;
constexpr std::uint32_t BiRle4 = 2;
constexpr std::uint32_t BiBitfields = 3;

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int32_t I32(const std::uint8_t* p) { return static_cast<std::int32_t>(U32(p)); }

// One colour channel of a 16- or 32-bit pixel, scaled to 8 bits.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  int bits = 0;

  std::uint32_t Level(std::uint32_t pixel) const {
    if (bits == 0) return 0;
    std::uint32_t v = (pixel & mask) >> shift;
    if (bits >= 8) return v >> (bits - 8);
    std::uint32_t top = (1u << bits) - 1;
    return (v * 255 + top / 2) / top;
  }
};

// A mask the system loader takes: one run of set bits, or none.
bool MakeChannel(std::uint32_t mask, Channel* out) {
  out->mask = mask;
  if (mask == 0) return true;
  out->shift = std::countr_zero(mask);
  std::uint32_t run = mask >> out->shift;
  if ((run & (run + 1)) != 0) return false;
  out->bits = std::popcount(run);
  return true;
}

struct Layout {
  int width = 0;
  int height = 0;
  bool topDown = false;
  int bits = 0;
  std::uint32_t compression = BiRgb;
  Channel red, green, blue;
  int paletteCount = 0;
  std::uint32_t palette[256] = {};
  std::size_t pixelOffset = 0;
  std::size_t pixelEnd = 0;  // RLE data ends here
};

// The info header, the masks and the palette starting at `header`. With
// `fileOffset` < 0 the pixels follow the palette (a packed bitmap); otherwise
// they start at that offset, which must lie past the palette.
bool ReadLayout(const std::uint8_t* data, std::size_t size, std::size_t header, std::int64_t fileOffset,
                std::int64_t maxPixels, Layout* l) {
  if (size < header || size - header < 4) return false;
  const std::uint8_t* h = data + header;
  std::uint32_t headerSize = U32(h);
  bool core = headerSize == CoreHeaderSize;
  if (!core && headerSize != InfoHeaderSize && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
      headerSize != 124)
    return false;
  if (size - header < headerSize) return false;

  std::int64_t width, height;
  int planes;
  std::uint32_t colorsUsed = 0;
  if (core) {
    width = U16(h + 4);
    height = U16(h + 6);
    planes = U16(h + 8);
    l->bits = U16(h + 10);
  } else {
    width = I32(h + 4);
    height = I32(h + 8);
    planes = U16(h + 12);
    l->bits = U16(h + 14);
    l->compression = U32(h + 16);
    colorsUsed = U32(h + 32);
  }
  if (planes != 1) return false;
  if (width <= 0 || height == 0) return false;
  l->topDown = height < 0;
  if (height < 0) height = -height;
  if (width > BmpMaxSide || height > BmpMaxSide || width * height > std::min(maxPixels, BmpMaxPixels)) return false;
  l->width = static_cast<int>(width);
  l->height = static_cast<int>(height);

  std::size_t cursor = header + headerSize;
  std::uint32_t masks[3] = {0, 0, 0};
  switch (l->compression) {
    case BiRgb:
      if (core ? !(l->bits == 1 || l->bits == 4 || l->bits == 8 || l->bits == 24)
               : !(l->bits == 1 || l->bits == 4 || l->bits == 8 || l->bits == 16 || l->bits == 24 ||
                   l->bits == 32))
        return false;
      if (l->bits == 16) {
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
      } else if (l->bits == 32) {
        masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
      }
      break;
    case BiRle8:
    case BiRle4:
      if (l->bits != (l->compression == BiRle8 ? 8 : 4) || l->topDown) return false;
      break;
    case BiBitfields: {
      if (l->bits != 16 && l->bits != 32) return false;
      const std::uint8_t* m = h + 40;
      if (headerSize == InfoHeaderSize) {
        if (size - cursor < 12) return false;
        m = data + cursor;
        cursor += 12;
      }
      masks[0] = U32(m), masks[1] = U32(m + 4), masks[2] = U32(m + 8);
      if ((masks[0] | masks[1] | masks[2]) == 0) return false;
      if ((masks[0] & masks[1]) || (masks[0] & masks[2]) || (masks[1] & masks[2])) return false;
      if (l->bits == 16 && ((masks[0] | masks[1] | masks[2]) >> 16) != 0) return false;
      break;
    }
    default:
      return false;
  }
  if (!MakeChannel(masks[0], &l->red) || !MakeChannel(masks[1], &l->green) || !MakeChannel(masks[2], &l->blue))
    return false;

  // Only the first 2^bits entries can be indexed; a larger count is read as that.
  std::size_t entrySize = core ? 3 : 4;
  std::uint64_t paletteCount = 0;
  if (l->bits <= 8) {
    std::uint64_t full = std::uint64_t{1} << l->bits;
    paletteCount = (colorsUsed == 0 || colorsUsed > full) ? full : colorsUsed;
  }
  std::uint64_t paletteBytes = paletteCount * entrySize;
  if (paletteBytes > size - cursor) return false;
  for (std::uint64_t i = 0; i < paletteCount; ++i) {
    const std::uint8_t* e = data + cursor + i * entrySize;
    l->palette[i] = (std::uint32_t{e[2]} << 16) | (std::uint32_t{e[1]} << 8) | e[0];
  }
  l->paletteCount = static_cast<int>(paletteCount);
  cursor += static_cast<std::size_t>(paletteBytes);

  if (fileOffset < 0) {
    // A packed bitmap of more than 8 bits may still carry a colour table.
    if (l->bits > 8) {
      std::uint64_t extra = std::uint64_t{colorsUsed} * 4;
      if (extra > size - cursor) return false;
      cursor += static_cast<std::size_t>(extra);
    }
    l->pixelOffset = cursor;
  } else {
    if (static_cast<std::uint64_t>(fileOffset) < cursor || static_cast<std::uint64_t>(fileOffset) > size) return false;
    l->pixelOffset = static_cast<std::size_t>(fileOffset);
  }

  if (l->compression == BiRle8 || l->compression == BiRle4) {
    std::uint32_t sizeImage = U32(h + 20);
    l->pixelEnd = size;
    if (sizeImage != 0) {
      if (sizeImage > size - l->pixelOffset) return false;
      l->pixelEnd = l->pixelOffset + sizeImage;
    }
  } else {
    std::uint64_t stride = ((static_cast<std::uint64_t>(l->width) * l->bits + 31) / 32) * 4;
    if (stride * static_cast<std::uint64_t>(l->height) > size - l->pixelOffset) return false;
  }
  return true;
}

std::uint32_t PaletteColor(const Layout& l, unsigned index) {
  return index < static_cast<unsigned>(l.paletteCount) ? l.palette[index] : 0;
}

std::uint32_t MaskedColor(const Layout& l, std::uint32_t pixel) {
  return (l.red.Level(pixel) << 16) | (l.green.Level(pixel) << 8) | l.blue.Level(pixel);
}

void DecodeRow(const Layout& l, const std::uint8_t* src, std::uint32_t* dst) {
  const int w = l.width;
  switch (l.bits) {
    case 1:
      for (int x = 0; x < w; ++x) dst[x] = PaletteColor(l, (src[x >> 3] >> (7 - (x & 7))) & 1);
      break;
    case 4:
      for (int x = 0; x < w; ++x) dst[x] = PaletteColor(l, (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15);
      break;
    case 8:
      for (int x = 0; x < w; ++x) dst[x] = PaletteColor(l, src[x]);
      break;
    case 16:
      for (int x = 0; x < w; ++x) dst[x] = MaskedColor(l, U16(src + 2 * x));
      break;
    case 24: {
      // Blue, green, red as they lie are the low three bytes of a
      // little-endian word; every pixel but the last reads its word whole
      // (a byte of the next pixel, dropped), the last one byte by byte.
      int x = 0;
      for (; x + 1 < w; ++x) dst[x] = U32(src + 3 * x) & 0xFFFFFF;
      const std::uint8_t* p = src + 3 * x;
      dst[x] = (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
      break;
    }
    case 32:
      if (l.compression == BiRgb) {
        for (int x = 0; x < w; ++x) dst[x] = U32(src + 4 * x) & 0xFFFFFF;
      } else {
        for (int x = 0; x < w; ++x) dst[x] = MaskedColor(l, U32(src + 4 * x));
      }
      break;
  }
}

void DecodeUncompressed(const std::uint8_t* data, const Layout& l, std::uint32_t* pixels) {
  std::size_t stride = ((static_cast<std::size_t>(l.width) * l.bits + 31) / 32) * 4;
  for (int row = 0; row < l.height; ++row) {
    int y = l.topDown ? row : l.height - 1 - row;
    DecodeRow(l, data + l.pixelOffset + row * stride, pixels + static_cast<std::size_t>(y) * l.width);
  }
}

// RLE streams are stored bottom-up. An encoder may spell out a row's padding
// (ImageMagick does), so a run may reach the end of the stored row, whose
// pixels past the width are dropped; a run past the stored row, below the last
// row or past the data, or a stream without its end-of-bitmap code, makes the
// file unreadable. Pixels the stream never writes stay black. Without
// `pixels` the stream is only checked, so that nothing is allocated for a
// broken one.
bool DecodeRle(const std::uint8_t* data, const Layout& l, std::uint32_t* pixels) {
  const bool four = l.compression == BiRle4;
  const int storedWidth = static_cast<int>(((static_cast<std::int64_t>(l.width) * l.bits + 31) / 32) * 32 / l.bits);
  std::size_t p = l.pixelOffset;
  const std::size_t end = l.pixelEnd;
  int x = 0, y = 0;
  auto put = [&](int at, int index) {
    if (pixels == nullptr || at >= l.width) return;
    pixels[static_cast<std::size_t>(l.height - 1 - y) * l.width + at] = PaletteColor(l, index);
  };
  while (true) {
    if (end - p < 2) return false;
    int count = data[p], code = data[p + 1];
    p += 2;
    if (count > 0) {
      if (y >= l.height || x + count > storedWidth) return false;
      for (int i = 0; i < count; ++i) put(x + i, four ? ((i & 1) ? code & 15 : code >> 4) : code);
      x += count;
      continue;
    }
    switch (code) {
      case 0:
        x = 0;
        if (y < l.height) ++y;
        break;
      case 1:
        return true;
      case 2:
        if (end - p < 2) return false;
        x += data[p];
        y += data[p + 1];
        p += 2;
        if (x > storedWidth || y > l.height) return false;
        break;
      default: {
        std::size_t bytes = four ? (code + 1) / 2 : code;
        std::size_t padded = (bytes + 1) & ~std::size_t{1};
        if (end - p < padded) return false;
        if (y >= l.height || x + code > storedWidth) return false;
        for (int i = 0; i < code; ++i) put(x + i, four ? ((data[p + i / 2] >> ((i & 1) ? 0 : 4)) & 15) : data[p + i]);
        x += code;
        p += padded;
        break;
      }
    }
  }
}

// The target is asked for room only once the whole file has been checked,
// so a broken file takes no memory. Uncompressed rows write every pixel; an
// RLE stream may leave pixels unwritten, which must be black.
bool Decode(const std::uint8_t* data, std::size_t size, std::size_t header, std::int64_t fileOffset,
            std::int64_t maxPixels, const BmpTarget& target) {
  if (data == nullptr) return false;
  Layout layout;
  if (!ReadLayout(data, size, header, fileOffset, maxPixels, &layout)) return false;
  const bool rle = layout.compression == BiRle8 || layout.compression == BiRle4;
  if (rle && !DecodeRle(data, layout, nullptr)) return false;
  std::uint32_t* pixels = target.room(target.context, layout.width, layout.height);
  if (pixels == nullptr) return false;
  if (rle) {
    std::fill_n(pixels, static_cast<std::size_t>(layout.width) * layout.height, 0u);
    DecodeRle(data, layout, pixels);
  } else {
    DecodeUncompressed(data, layout, pixels);
  }
  return true;
}

bool IsBmpFile(const std::uint8_t* data, std::size_t size) {
  return data != nullptr && size >= FileHeaderSize && data[0] == 'B' && data[1] == 'M';
}

// A BmpImage as a target: its pixel memory is kept for the next decode into
// it, and only resized, so a picture the rows write whole is not zeroed first.
std::uint32_t* ImageRoom(void* context, int width, int height) {
  BmpImage* image = static_cast<BmpImage*>(context);
  image->xrgb.resize(static_cast<std::size_t>(width) * height);
  image->width = width;
  image->height = height;
  return image->xrgb.data();
}

bool EmptyImage(BmpImage* out) {
  out->width = 0;
  out->height = 0;
  out->xrgb.clear();
  return false;
}

bool DecodeImage(const std::uint8_t* data, std::size_t size, std::size_t header, std::int64_t fileOffset,
                 std::int64_t maxPixels, BmpImage* out) {
  out->width = 0;
  out->height = 0;
  return Decode(data, size, header, fileOffset, maxPixels, BmpTarget{ImageRoom, out}) || EmptyImage(out);
}

}  // namespace

bool DecodeBmp(const std::uint8_t* data, std::size_t size, BmpImage* out, std::int64_t maxPixels) {
  if (!IsBmpFile(data, size)) return EmptyImage(out);
  return DecodeImage(data, size, FileHeaderSize, U32(data + 10), maxPixels, out);
}

bool DecodePackedBitmap(const std::uint8_t* data, std::size_t size, BmpImage* out, std::int64_t maxPixels) {
  return DecodeImage(data, size, 0, -1, maxPixels, out);
}

bool DecodeBmpTo(const std::uint8_t* data, std::size_t size, const BmpTarget& target, std::int64_t maxPixels) {
  return IsBmpFile(data, size) && Decode(data, size, FileHeaderSize, U32(data + 10), maxPixels, target);
}

bool DecodePackedBitmapTo(const std::uint8_t* data, std::size_t size, const BmpTarget& target,
                          std::int64_t maxPixels) {
  return Decode(data, size, 0, -1, maxPixels, target);
}
