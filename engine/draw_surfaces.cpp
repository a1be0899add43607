#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/ox_draw.h"

// Every surface lives in a fixed slot: one per object, plus the back buffer.
// A slot's pixel storage keeps its capacity when the surface is released, so
// an image reloaded after a loss does not allocate again.

Surface* BackSurface = nullptr;
plat::PixelFormat SurfaceFormat = plat::PixelFormat::Xrgb8888;

namespace {

constexpr int BackBufferSlot = DrawObjectCount;

// Pixel storage that a resize leaves as it finds it, for a surface whose
// every pixel is written straight after: a picture's surface is filled from
// the decoded picture, so zeroing it first would only touch every page twice.
template <typename T>
struct UnfilledAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UnfilledAllocator<U>;
  };
  UnfilledAllocator() = default;
  template <typename U>
  UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}
  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

Surface SurfaceSlots[DrawObjectCount + 1];
std::vector<std::uint32_t, UnfilledAllocator<std::uint32_t>> Pixels32[DrawObjectCount + 1];
std::vector<std::uint16_t, UnfilledAllocator<std::uint16_t>> Pixels16[DrawObjectCount + 1];

enum class Fill { Black, Unfilled };

Surface* MakeSurface(int slot, int width, int height, Fill fill) {
  if (DirectDrawObject == 0) return nullptr;
  if (width <= 0 || height <= 0 || width > MaxSurfaceSide || height > MaxSurfaceSide ||
      static_cast<std::int64_t>(width) * height > MaxSurfacePixels)
    return nullptr;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  Surface& s = SurfaceSlots[slot];
  s = Surface();
  if (SurfaceFormat == plat::PixelFormat::Rgb565) {
    if (fill == Fill::Black) {
      Pixels16[slot].assign(count, 0);
    } else {
      Pixels16[slot].resize(count);
    }
    s.pixels16 = Pixels16[slot].data();
  } else {
    if (fill == Fill::Black) {
      Pixels32[slot].assign(count, 0);
    } else {
      Pixels32[slot].resize(count);
    }
    s.pixels32 = Pixels32[slot].data();
  }
  s.width = width;
  s.height = height;
  s.pitch = width;
  return &s;
}

void ClearSlot(int slot) {
  SurfaceSlots[slot] = Surface();
  Pixels32[slot].clear();
  Pixels16[slot].clear();
}

}  // namespace

namespace oxDraw {

Surface* CreateSurface(int object, int width, int height) {
  if (object < 0 || object >= DrawObjectCount) return nullptr;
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
  return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
}

std::uint32_t RgbFromPixel(std::uint32_t pixel) {
  if (SurfaceFormat != plat::PixelFormat::Rgb565) return pixel & 0xFFFFFF;
  const std::uint32_t r = (pixel >> 11) & 31, g = (pixel >> 5) & 63, b = pixel & 31;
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
