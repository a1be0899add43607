#pragma once

#include <cstdint>
#include <vector>

namespace png {

// A truecolour PNG from top-down RGB rows. The image data goes into stored
// (uncompressed) deflate blocks: no zlib needed, and any viewer reads it.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace png
