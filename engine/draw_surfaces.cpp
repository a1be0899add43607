/*
 * Object surfaces and the back buffer each take a slot in a fixed array. MakeSurface wipes the
 * slot, returns its old memory to surface_memory and takes a new block sized for SurfaceFormat.
 * CreateSurface and CreateSurfaceToFill first free the object's old surface and then store the
 * result in DrawObjectTable, even when that result is null. No surface can be made until Screen
 * has set DirectDrawObject. PixelFromRgb and RgbFromPixel convert between 0xRRGGBB and the stored
 * pixel.
 */
#include <cstdint>

#include "engine/ox_draw.h"
#include "engine/surface_memory.h"

// Every surface lives in a fixed slot: one per object, plus the back buffer.
// Their pixels come from the screen's one region of pixel memory
// (surface_memory.h).

Surface* BackSurface = nullptr;
plat::PixelFormat SurfaceFormat = plat::PixelFormat::Xrgb8888;

namespace {

constexpr int BackBufferSlot = surface_memory::BackBufferSlot;

Surface SurfaceSlots[surface_memory::SlotCount];

enum class Fill { Black, Unfilled };

Surface* MakeSurface(int slot, int width, int height, Fill fill) {
  if (DirectDrawObject == 0) return nullptr;
  // The area is multiplied in 64 bits, so two large sides cannot overflow int before the
  // comparison.
  if (width <= 0 || height <= 0 || width > MaxSurfaceSide || height > MaxSurfaceSide ||
      static_cast<std::int64_t>(width) * height > MaxSurfacePixels)
    return nullptr;
  const bool rgb565 = SurfaceFormat == plat::PixelFormat::Rgb565;
  // Two bytes per pixel for RGB565 and four otherwise; a 640 by 480 surface at 32 bits takes
  // 1,228,800 bytes.
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * (rgb565 ? 2 : 4);
  Surface& s = SurfaceSlots[slot];
  // The slot is wiped and its memory returned before the new block is taken. If Take fails, the
  // slot is left empty with no pixels.
  s = Surface();
  surface_memory::Give(slot);
  void* pixels = surface_memory::Take(slot, bytes, fill == Fill::Black);
  if (pixels == nullptr) return nullptr;
  if (rgb565) {
    s.pixels16 = static_cast<std::uint16_t*>(pixels);
  } else {
    s.pixels32 = static_cast<std::uint32_t*>(pixels);
  }
  s.width = width;
  s.height = height;
  // Pitch is counted in pixels, not bytes; Present multiplies it by the bytes per pixel.
  s.pitch = width;
  return &s;
}

void ClearSlot(int slot) {
  SurfaceSlots[slot] = Surface();
  surface_memory::Give(slot);
}

}  // namespace

namespace oxDraw {

Surface* CreateSurface(int object, int width, int height) {
  if (object < 0 || object >= DrawObjectCount) return nullptr;
  // Freeing comes first, so a failed make leaves the object with no surface rather than its old
  // one.
  FreeSurface(object);
  Surface* s = MakeSurface(object, width, height, Fill::Black);
  DrawObjectTable[object].surface = s;
  return s;
}

Surface* CreateSurfaceToFill(int object, int width, int height) {
  if (object < 0 || object >= DrawObjectCount) return nullptr;
  FreeSurface(object);
  Surface* s = MakeSurface(object, width, height, Fill::Unfilled);
  DrawObjectTable[object].surface = s;
  return s;
}

void FreeSurface(int object) {
  if (object < 0 || object >= DrawObjectCount) return;
  ClearSlot(object);
  DrawObjectTable[object].surface = nullptr;
}

Surface* ObjectSurface(int object) {
  if (object < 0 || object >= DrawObjectCount) return nullptr;
  return DrawObjectTable[object].surface;
}

std::uint32_t PixelFromRgb(std::uint32_t xrgb) {
  if (SurfaceFormat != plat::PixelFormat::Rgb565) return xrgb & 0xFFFFFF;
  const std::uint32_t r = (xrgb >> 16) & 0xFF, g = (xrgb >> 8) & 0xFF, b = xrgb & 0xFF;
  // 0xFF8040 keeps the top 5, 6 and 5 bits: (31 << 11) | (32 << 5) | 8 = 0xFC08.
  return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
}

std::uint32_t RgbFromPixel(std::uint32_t pixel) {
  if (SurfaceFormat != plat::PixelFormat::Rgb565) return pixel & 0xFFFFFF;
  const std::uint32_t r = (pixel >> 11) & 31, g = (pixel >> 5) & 63, b = pixel & 31;
  // Each channel's high bits are copied into its low bits so that a full level maps to 255, for
  // example (31 << 3) | (31 >> 2) = 255. 0xFC08 comes back as 0xFF8242.
  return (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
}

Surface* CreateBackBuffer(int width, int height) {
  BackSurface = MakeSurface(BackBufferSlot, width, height, Fill::Black);
  return BackSurface;
}

void FreeBackBuffer() {
  ClearSlot(BackBufferSlot);
  BackSurface = nullptr;
}

}  // namespace oxDraw
