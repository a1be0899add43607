#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Where the build writes the generated data: beside the test programs.
inline std::string GeneratedDataPath(const std::string& name) {
  return std::string(QUOLTVIRN_BINARY_DIR) + "/bin/" + name;
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
