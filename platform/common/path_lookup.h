#pragma once

#include <string>

namespace plat {

// The game names its files in mixed case ("IMAGE/Title.bmp") as a
// case-insensitive file system would accept them. Returns the path as it is
// spelled on disk: each component that does not exist with the exact case is
// matched case-insensitively (ASCII letters only) against its folder's entries,
// the exact spelling winning when it exists. "" when some component matches
// nothing. Relative paths stay relative to the working folder.
std::string ResolveCaseInsensitive(const std::string& path);

}  // namespace plat
