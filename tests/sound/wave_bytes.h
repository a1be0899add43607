#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Building blocks for WAVE files written by the tests themselves.
namespace wavebytes {

inline void Put16(std::vector<std::uint8_t>* out, unsigned v) {
  out->push_back(static_cast<std::uint8_t>(v & 0xFF));
  out->push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

inline void Put32(std::vector<std::uint8_t>* out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// One chunk: id, size, data and the pad byte after odd-sized data.
inline std::vector<std::uint8_t> Chunk(const char* id, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> out(id, id + 4);
  Put32(&out, static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  if (data.size() % 2 != 0) out.push_back(0);
  return out;
}

// The 16-byte PCM record.
inline std::vector<std::uint8_t> PcmRecord(int tag, int channels, std::uint32_t rate, int bits) {
  std::vector<std::uint8_t> out;
  const int blockAlign = channels * bits / 8;
  Put16(&out, tag);
  Put16(&out, channels);
  Put32(&out, rate);
  Put32(&out, rate * blockAlign);
  Put16(&out, blockAlign);
  Put16(&out, bits);
  return out;
}

// "RIFF", the size of what follows, the form type and the chunks.
inline std::vector<std::uint8_t> Riff(const std::vector<std::vector<std::uint8_t>>& chunks,
                                      const char* form = "WAVE") {
  std::vector<std::uint8_t> body(form, form + 4);
  for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
  std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
  Put32(&out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// A plain 16-bit mono PCM file with the given samples.
inline std::vector<std::uint8_t> SimplePcm(const std::vector<std::uint8_t>& samples,
                                           std::uint32_t rate = 22050, int channels = 1, int bits = 16) {
  return Riff({Chunk("fmt ", PcmRecord(1, channels, rate, bits)), Chunk("data", samples)});
}

inline std::vector<std::uint8_t> Ramp(std::size_t n) {
  std::vector<std::uint8_t> out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return out;
}

inline std::vector<std::uint8_t> ReadDataFile(const std::string& relative) {
  std::ifstream in(std::string(QUOLTVIRN_SOURCE_DIR) + "/tests/data/" + relative, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace wavebytes
