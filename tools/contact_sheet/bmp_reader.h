#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sheet {

// Just enough of a BMP reader for the generator's own 24-bit output.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // top row first
};
bool ReadBmp(const std::string& path, Picture* out);

}  // namespace sheet
