#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace plat {

// Whether the path (links followed) names a regular file. Asked before any
// open: opening a FIFO waits for a writer that may never come, and opening a
// device can have effects of its own.
bool IsRegularFile(const std::string& path);

// The size of a regular file (links followed); -1 for anything else.
std::int64_t RegularFileSize(const std::string& path);

// Opens a regular file for reading and gives its size; null for anything else
// (missing, a folder, a FIFO, a device, a socket). Never blocks, even on a
// file that turns into a FIFO between the check and the open.
std::FILE* OpenRegularFile(const std::string& path, std::int64_t* size);

// Reads a whole regular file of at most maxBytes into out: the bytes it held
// when it was opened. A larger file is refused before any memory is taken for
// it, and memory that cannot be had fails the read; either way out is left
// empty and the answer is false, as for a file that cannot be read.
bool ReadRegularFile(const std::string& path, std::vector<std::uint8_t>* out, std::size_t maxBytes);

}  // namespace plat
