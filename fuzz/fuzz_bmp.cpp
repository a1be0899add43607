// The BMP reader on arbitrary bytes: it must refuse or decode, never read out
// of bounds, and a picture it accepts must be whole. A file ("BM") then goes
// through the game's own loading into two objects: each load gives the
// picture the reader gives, or the box and object 0 when the pictures'
// budget has no room for it, and the budget is never passed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/app_frame.h"
#include "engine/bmp_reader.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "engine/surface_memory.h"
#include "platform/headless/headless.h"

namespace {

// The seed corpus runs as an ordinary test at the reader's own limits, where
// two pictures of 16 M pixels no longer fit the budget together. Fuzzing
// (LLVMFuzzerInitialize) lowers them to a million pixels (4 MB): a picture
// of 16 M pixels costs a second to zero-fill and check in this build, and
// runs the same loops as a smaller one.
constexpr std::int64_t FuzzMaxPixels = std::int64_t{1} << 20;
std::int64_t maxPixels = BmpMaxPixels;

void CheckDecoded(bool ok, const BmpImage& image) {
  if (!ok) {
    if (image.width != 0 || image.height != 0 || !image.xrgb.empty()) __builtin_trap();
    return;
  }
  if (image.width <= 0 || image.height <= 0 || image.width > BmpMaxSide || image.height > BmpMaxSide)
    __builtin_trap();
  if (image.xrgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) ||
      static_cast<std::int64_t>(image.xrgb.size()) > maxPixels)
    __builtin_trap();
  std::uint32_t allBits = 0;
  for (std::uint32_t pixel : image.xrgb) allBits |= pixel;
  if (allBits > 0xFFFFFF) __builtin_trap();
}

bool StartScreen() {
  headless::Reset();
  oxSystem::InitGlobals();
  SetWindowModeFromLayout();
  return oxDraw::Screen(360, 480, 1) == 1;
}

bool SameAsDecoded(int object, const BmpImage& image) {
  const Surface* surface = DrawObjectTable[object].surface;
  if (surface == nullptr || surface->width != image.width || surface->height != image.height) return false;
  for (std::size_t i = 0; i < image.xrgb.size(); i += 4099) {
    if (surface->pixels32[i] != image.xrgb[i]) return false;
  }
  return surface->pixels32[image.xrgb.size() - 1] == image.xrgb.back();
}

void CheckLoadedTwice(const std::uint8_t* data, std::size_t size, bool decoded, const BmpImage& image) {
  static const bool ready = StartScreen();
  if (!ready) __builtin_trap();
  headless::AddFile("IMAGE/FUZZ.BMP", std::vector<std::uint8_t>(data, data + size));
  const std::size_t pictureBytes = decoded ? image.xrgb.size() * 4 : 0;
  int objects[2];
  for (int copy = 0; copy < 2; ++copy) {
    objects[copy] = oxDraw::LoadObject("IMAGE/FUZZ.BMP", 1);
    const bool fits = decoded && (copy + 1) * pictureBytes <= PictureBudgetBytes;
    if (fits ? !SameAsDecoded(objects[copy], image) : objects[copy] != 0) __builtin_trap();
    if (surface_memory::PictureBytes() > PictureBudgetBytes) __builtin_trap();
  }
  for (int object = FirstLoadedObject; object < FirstLoadedObject + 2; ++object) {
    oxDraw::ReleaseObject(object);
    DrawObjectTable[object].name[0] = '\0';
  }
  if (surface_memory::PictureBytes() != 0) __builtin_trap();
  headless::ClearLog();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  maxPixels = FuzzMaxPixels;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BmpImage image;
  // Bytes that are not a file ("BM") are read as a resource's packed bitmap,
  // which has no file header: each input's own bytes choose the reader, so a
  // large picture is decoded once, not twice.
  const bool file = size >= 2 && data[0] == 'B' && data[1] == 'M';
  const bool decoded = file ? DecodeBmp(data, size, &image, maxPixels) : DecodePackedBitmap(data, size, &image, maxPixels);
  CheckDecoded(decoded, image);
  // Under the fuzzing limit a picture the reader refused may only be too
  // large to decode here; the game's loading is checked on what it decoded.
  if (file && (decoded || maxPixels == BmpMaxPixels)) CheckLoadedTwice(data, size, decoded, image);
  return 0;
}
