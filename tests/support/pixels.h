#pragma once

#include <cstdint>

#include "engine/ox_draw.h"

// Pixels of the back buffer and of loaded objects, in the surface's own format.
namespace pixels {

inline std::uint32_t At(const Surface* s, int x, int y) {
  return s->pixels32 != nullptr ? s->pixels32[y * s->pitch + x] : s->pixels16[y * s->pitch + x];
}

inline std::uint32_t Back(int x, int y) { return At(BackSurface, x, y); }

inline std::uint32_t Object(int object, int x, int y) { return At(DrawObjectTable[object].surface, x, y); }

// Pixels of the rectangle (left, top)-(right, bottom) of an object, drawn with
// its colour key at (x, y), that the back buffer does not show as drawn. Only
// pixels inside the clip rectangle are compared.
inline int KeyedMismatches(int x, int y, int object, int left, int top, int right, int bottom) {
  const Surface* s = DrawObjectTable[object].surface;
  int wrong = 0;
  for (int row = top; row < bottom; ++row) {
    for (int col = left; col < right; ++col) {
      const int sx = x + col - left, sy = y + row - top;
      if (sx < ClipRect.left || sx >= ClipRect.right || sy < ClipRect.top || sy >= ClipRect.bottom) continue;
      const std::uint32_t p = At(s, col, row);
      if (s->hasColorKey && p == s->colorKey) continue;
      if (Back(sx, sy) != p) ++wrong;
    }
  }
  return wrong;
}

// Opaque pixels of that rectangle, to be sure a comparison compared something.
inline int OpaqueCount(int object, int left, int top, int right, int bottom) {
  const Surface* s = DrawObjectTable[object].surface;
  int count = 0;
  for (int row = top; row < bottom; ++row) {
    for (int col = left; col < right; ++col) {
      if (!s->hasColorKey || At(s, col, row) != s->colorKey) ++count;
    }
  }
  return count;
}

}  // namespace pixels
