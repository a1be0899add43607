#include "engine/window_icon.h"

#include <cstdint>
#include <vector>

#include "engine/bmp_reader.h"
#include "platform/files.h"

namespace {
std::vector<std::uint32_t> iconPixels;
plat::WindowIcon icon;
}  // namespace

// The icon is a bitmap like the game's own pictures, so black is its
// transparent colour too.
const plat::WindowIcon* LoadWindowIcon() {
  const plat::Resource* resource = plat::FindResource("ICON", "MAIN");
  if (resource == nullptr) return nullptr;
  BmpImage image;
  if (!DecodeBmp(resource->data, resource->size, &image) &&
      !DecodePackedBitmap(resource->data, resource->size, &image)) {
    return nullptr;
  }
  iconPixels.resize(image.xrgb.size());
  for (std::size_t i = 0; i < image.xrgb.size(); ++i) {
    const std::uint32_t rgb = image.xrgb[i] & 0x00FFFFFFu;
    iconPixels[i] = rgb == 0 ? 0u : (0xFF000000u | rgb);
  }
  icon.argb = iconPixels.data();
  icon.width = image.width;
  icon.height = image.height;
  return &icon;
}
