#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// C++ source that makes the icon bitmap the program's one built-in resource.
std::string IconSource(const std::vector<std::uint8_t>& bmp);

}  // namespace art
