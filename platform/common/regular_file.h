#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace plat {

// Whether the path (links followed) names a regular file. Asked before any
// open: opening a FIFO waits for a writer that may never come, and opening a
// device can have effects of its own.
bool IsRegularFile(const std::string& path);

// Opens a regular file for reading and gives its size; null for anything else
// (missing, a folder, a FIFO, a device, a socket). Never blocks, even on a
// file that turns into a FIFO between the check and the open.
std::FILE* OpenRegularFile(const std::string& path, std::int64_t* size);

}  // namespace plat
