#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace art {

// Little- and big-endian fields for the file formats the generator writes
// (BMP and WAVE are little-endian, MIDI is big-endian).
class ByteWriter {
 public:
  void U8(std::uint32_t v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
  void U16(std::uint32_t v) {
    U8(v);
    U8(v >> 8);
  }
  void U32(std::uint32_t v) {
    U16(v);
    U16(v >> 16);
  }
  void U16Big(std::uint32_t v) {
    U8(v >> 8);
    U8(v);
  }
  void U32Big(std::uint32_t v) {
    U16Big(v >> 16);
    U16Big(v);
  }
  void Tag(std::string_view fourCc) { bytes_.insert(bytes_.end(), fourCc.begin(), fourCc.end()); }
  void Bytes(const std::vector<std::uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
  std::size_t size() const { return bytes_.size(); }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Writes a whole file, creating its folders; false on any failure.
bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace art
