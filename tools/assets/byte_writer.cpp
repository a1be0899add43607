/*
 * Writes a byte buffer to a file, creating missing parent folders first and reporting any failure
 * as false.
 */
#include "tools/assets/byte_writer.h"

#include <filesystem>
#include <fstream>

namespace art {

bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  std::filesystem::path target(path);
  // A folder failure is kept in error, not thrown; the open below then reports it.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  std::ofstream file(target, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // False if the write failed.
  return static_cast<bool>(file);
}

}  // namespace art
