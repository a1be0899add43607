/*
 * Additive blending for a 16-bit back surface, done through lookup tables. BuildAddTables fills
 * PixelSplitTable, which splits any pixel into three 5-bit levels, and AddTable, which turns two
 * levels into their capped sum already shifted into the channel's place; BltAdd then ORs the three
 * sums into each destination pixel. Until BuildAddTables has run, BltAdd only traces the call and
 * returns 0.
 */
#include <algorithm>
#include <cstdint>

#include "engine/blit_trace.h"
#include "engine/ox_draw.h"
#include "platform/faults.h"

std::uint8_t PixelSplitTable[65536][3];
std::uint16_t AddTable[3][32][32][32];
int AddTablesBuilt = 0;

namespace {

int FiveBitLevel(std::uint32_t pixel, int shift, int levelMask) {
  const int level = static_cast<int>(pixel >> shift) & levelMask;
  // A 6-bit level loses its low bit so that every channel indexes the 32-entry tables: a level of
  // 63 becomes 31.
  return levelMask == 63 ? level >> 1 : level;
}

}  // namespace

namespace oxDraw {

void BuildAddTables() {
  for (std::uint32_t pixel = 0; pixel < 65536; ++pixel) {
    PixelSplitTable[pixel][0] = static_cast<std::uint8_t>(FiveBitLevel(pixel, RedShift, RedLevelMask));
    PixelSplitTable[pixel][1] = static_cast<std::uint8_t>(FiveBitLevel(pixel, GreenShift, GreenLevelMask));
    PixelSplitTable[pixel][2] = static_cast<std::uint8_t>(FiveBitLevel(pixel, BlueShift, BlueLevelMask));
  }
  const int placeShift[3] = {RedPlaceShift, GreenPlaceShift, BluePlaceShift};
  // Each entry is max(j - a, 0) + k capped at 31; BltAdd uses only a = 0, so 20 + 15 gives 31, not
  // 35.
  for (int channel = 0; channel < 3; ++channel)
    for (int a = 0; a < 32; ++a)
      for (int j = 0; j < 32; ++j)
        for (int k = 0; k < 32; ++k)
          AddTable[channel][a][j][k] =
              static_cast<std::uint16_t>(std::min(std::max(j - a, 0) + k, 31) << placeShift[channel]);
  AddTablesBuilt = 1;
}

// The clipping differs from Blt's: it works on the width and height. Without
// the tables (a 32-bit display), or with a source that is not inside its
// object, nothing is drawn and the answer is 0.
int BltAdd(int x, int y, int object, int left, int top, int right, int bottom) {
  TraceBlit(BlitKind::Additive, x, y, object, left, top, right, bottom);
  if (!AddTablesBuilt || SurfaceFormat != plat::PixelFormat::Rgb565) return 0;
  const Rect& c = ClipRect;
  std::int64_t dx = x, dy = y, l = left, t = top;
  std::int64_t width = static_cast<std::int64_t>(right) - left, height = static_cast<std::int64_t>(bottom) - top;
  if (dx + width > c.right) width = c.right - dx;
  if (dy + height > c.bottom) height = c.bottom - dy;
  // Left and top clipping move the source start as well: x = -5 with ClipRect.left 0 takes 5 off
  // the width, moves l right by 5 and draws at 0.
  if (dx < c.left) {
    width -= c.left - dx;
    l += c.left - dx;
    dx = c.left;
  }
  if (dy < c.top) {
    height -= c.top - dy;
    t += c.top - dy;
    dy = c.top;
  }
  // A width or height of zero draws nothing yet still answers 1.
  if (width < 0 || height < 0) return 1;

  Surface* from = ObjectSurface(object);
  Surface* to = BackSurface;
  if (from == nullptr || to == nullptr || from->pixels16 == nullptr || to->pixels16 == nullptr) return 0;
  if (l < 0 || t < 0 || l + width > from->width || t + height > from->height) return 0;
  if (dx < 0 || dy < 0 || dx + width > to->width || dy + height > to->height) return 0;
  // A lost surface cannot be locked either.
  if (plat::ShouldFail(plat::Fault::SurfaceLock) || from->lost) return 0;
  if (plat::ShouldFail(plat::Fault::SurfaceLock) || to->lost) return 0;

  for (std::int64_t j = 0; j < height; ++j) {
    const std::uint16_t* s = from->pixels16 + (t + j) * from->pitch + l;
    std::uint16_t* d = to->pixels16 + (dy + j) * to->pitch + dx;
    for (std::int64_t i = 0; i < width; ++i) {
      // A source pixel of 0 is skipped, and its destination pixel is left as it was.
      if (s[i] == 0) continue;
      const std::uint8_t* sl = PixelSplitTable[s[i]];
      const std::uint8_t* dl = PixelSplitTable[d[i]];
      d[i] = static_cast<std::uint16_t>(AddTable[0][0][sl[0]][dl[0]] | AddTable[1][0][sl[1]][dl[1]] |
                                        AddTable[2][0][sl[2]][dl[2]]);
    }
  }
  return 1;
}

}  // namespace oxDraw
