#pragma once

#include <cstdint>
#include <vector>

namespace art {

// A Windows bitmap as the game loads it: BITMAPFILEHEADER, a 40-byte
// BITMAPINFOHEADER, BI_RGB, 24 bits per pixel, rows bottom-up and padded to
// four bytes. rgb is top row first, 3 bytes per pixel.
std::vector<std::uint8_t> EncodeBmp(int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace art
