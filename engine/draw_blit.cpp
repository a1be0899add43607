#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/blit_trace.h"
#include "engine/keyed_copy.h"
#include "engine/ox_draw.h"

Rect ClipRect;

namespace {

// Copies a w x h block; with a key, source pixels of the key value are left out.
template <typename Pixel>
void CopyBlock(const Pixel* src, int srcPitch, Pixel* dst, int dstPitch, int w, int h, bool keyed, Pixel key) {
  if (keyed) {
    CopyKeyedBlock(src, srcPitch, dst, dstPitch, w, h, key);
    return;
  }
  for (int row = 0; row < h; ++row) {
    std::memcpy(dst + static_cast<std::ptrdiff_t>(row) * dstPitch, src + static_cast<std::ptrdiff_t>(row) * srcPitch,
                static_cast<std::size_t>(w) * sizeof(Pixel));
  }
}

bool Inside(const Surface& s, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  return left >= 0 && top >= 0 && right <= s.width && bottom <= s.height;
}

// One copy between two surfaces of the same format, as the display's fast
// blit does it: a rectangle that is not wholly inside both surfaces draws
// nothing, and a lost surface restores everything and drops the copy.
void FastCopy(Surface* to, std::int64_t x, std::int64_t y, Surface* from, std::int64_t l, std::int64_t t,
              std::int64_t r, std::int64_t b, bool keyed) {
  if (to == nullptr || from == nullptr) return;
  if (to->lost || from->lost) {
    oxDraw::RestoreSurfaces();
    return;
  }
  if (r <= l || b <= t) return;
  if (!Inside(*from, l, t, r, b) || !Inside(*to, x, y, x + (r - l), y + (b - t))) return;
  const int w = static_cast<int>(r - l), h = static_cast<int>(b - t);
  const bool useKey = keyed && from->hasColorKey;
  if (from->pixels32 != nullptr && to->pixels32 != nullptr) {
    CopyBlock(from->pixels32 + t * from->pitch + l, from->pitch, to->pixels32 + y * to->pitch + x, to->pitch, w, h,
              useKey, from->colorKey);
  } else if (from->pixels16 != nullptr && to->pixels16 != nullptr) {
    CopyBlock(from->pixels16 + t * from->pitch + l, from->pitch, to->pixels16 + y * to->pitch + x, to->pitch, w, h,
              useKey, static_cast<std::uint16_t>(from->colorKey));
  }
}

// The four clipping steps in their order; only then is the source compared
// with the object, by the copy itself.
void ClippedBlt(std::int64_t x, std::int64_t y, int object, std::int64_t l, std::int64_t t, std::int64_t r,
                std::int64_t b, bool keyed) {
  const Rect& c = ClipRect;
  if (x + (r - l) > c.right) r = c.right - x + l;
  if (y + (b - t) > c.bottom) b = c.bottom - y + t;
  if (x < c.left) {
    l += c.left - x;
    x = c.left;
  }
  if (y < c.top) {
    t += c.top - y;
    y = c.top;
  }
  if (r < l || b < t) return;
  FastCopy(BackSurface, x, y, oxDraw::ObjectSurface(object), l, t, r, b, keyed);
}

}  // namespace

namespace oxDraw {

void SetClipRect(int left, int top, int right, int bottom) { ClipRect = {left, top, right, bottom}; }

void Blt(int x, int y, int object, int left, int top, int right, int bottom) {
  TraceBlit(BlitKind::Keyed, x, y, object, left, top, right, bottom);
  ClippedBlt(x, y, object, left, top, right, bottom, true);
}

void BltOpaque(int x, int y, int object, int left, int top, int right, int bottom) {
  TraceBlit(BlitKind::Opaque, x, y, object, left, top, right, bottom);
  ClippedBlt(x, y, object, left, top, right, bottom, false);
}

int ClearScreen() {
  if (BackSurface == nullptr || BackSurface->lost) return 1;
  const std::size_t count = static_cast<std::size_t>(BackSurface->pitch) * BackSurface->height;
  if (BackSurface->pixels32 != nullptr) std::memset(BackSurface->pixels32, 0, count * sizeof(std::uint32_t));
  if (BackSurface->pixels16 != nullptr) std::memset(BackSurface->pixels16, 0, count * sizeof(std::uint16_t));
  return 0;
}

// No clipping: the rectangle must lie in the back buffer and fit the object.
void CaptureToObject(int object, int left, int top, int right, int bottom) {
  FastCopy(ObjectSurface(object), 0, 0, BackSurface, left, top, right, bottom, false);
}

}  // namespace oxDraw
