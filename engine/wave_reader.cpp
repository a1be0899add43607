#include "engine/wave_reader.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t FormTypeEnd = 12;        // "RIFF", its size, "WAVE"
constexpr std::size_t PcmRecordSize = 16;
constexpr int PcmFormatTag = 1;

std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t Le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool IdIs(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

struct Chunk {
  std::uint64_t dataOffset = 0;
  std::uint32_t size = 0;
};

// Walks the chunk headers lying between from and end, stepping over each
// one's data and its pad byte. The chunk found may reach past end, as the
// system's reader reads a chunk's data wherever it lies, but not past the end
// of the file: that data is not there. Positions are 64-bit so that no size in
// the file can wrap them.
bool FindChunk(const std::uint8_t* bytes, std::uint64_t from, std::uint64_t end, std::uint64_t fileEnd,
               const char* id, Chunk* out) {
  std::uint64_t pos = from;
  while (pos + ChunkHeaderSize <= end) {
    const std::uint32_t size = Le32(bytes + pos + 4);
    if (IdIs(bytes + pos, id)) {
      if (pos + ChunkHeaderSize + size > fileEnd) return false;
      out->dataOffset = pos + ChunkHeaderSize;
      out->size = size;
      return true;
    }
    pos += ChunkHeaderSize + static_cast<std::uint64_t>(size) + (size & 1u);
  }
  return false;
}

bool Parse(const std::uint8_t* bytes, std::size_t size, WaveFile* out) {
  if (bytes == nullptr || size < FormTypeEnd) return false;
  if (!IdIs(bytes, "RIFF") || !IdIs(bytes + 8, "WAVE")) return false;
  const std::uint64_t riffEnd = ChunkHeaderSize + static_cast<std::uint64_t>(Le32(bytes + 4));
  if (riffEnd < FormTypeEnd) return false;
  // A RIFF size larger than the file is a common writer's slip (the file's
  // length written in place of the length less 8); the chunks are looked for
  // up to the file's real end.
  const std::uint64_t chunksEnd = std::min<std::uint64_t>(riffEnd, size);

  Chunk fmt;
  if (!FindChunk(bytes, FormTypeEnd, chunksEnd, size, "fmt ", &fmt) || fmt.size < PcmRecordSize) return false;
  const std::uint8_t* record = bytes + fmt.dataOffset;

  // Only a non-PCM record carries the extra size; both it and the extra bytes
  // must lie inside the "fmt " chunk, or they would be read from whatever
  // follows it.
  std::size_t extraSize = 0;
  if (Le16(record) != PcmFormatTag) {
    if (fmt.size < WaveFormatBaseSize) return false;
    extraSize = Le16(record + PcmRecordSize);
    if (WaveFormatBaseSize + extraSize > fmt.size) return false;
  }
  out->format.assign(WaveFormatBaseSize + extraSize, 0);
  std::memcpy(out->format.data(), record, PcmRecordSize);
  out->format[16] = static_cast<std::uint8_t>(extraSize & 0xFF);
  out->format[17] = static_cast<std::uint8_t>(extraSize >> 8);
  if (extraSize != 0) std::memcpy(out->format.data() + WaveFormatBaseSize, record + WaveFormatBaseSize, extraSize);

  Chunk data;
  if (!FindChunk(bytes, FormTypeEnd, chunksEnd, size, "data", &data)) return false;
  out->samples.assign(bytes + data.dataOffset, bytes + data.dataOffset + data.size);
  return true;
}

}  // namespace

bool ReadWave(const std::uint8_t* bytes, std::size_t size, WaveFile* out) {
  out->format.clear();
  out->samples.clear();
  if (Parse(bytes, size, out)) return true;
  out->format.clear();
  out->samples.clear();
  return false;
}

WaveFormatFields DecodeWaveFormat(const std::vector<std::uint8_t>& format) {
  WaveFormatFields fields;
  if (format.size() < WaveFormatBaseSize) return fields;
  const std::uint8_t* p = format.data();
  fields.formatTag = Le16(p);
  fields.channels = Le16(p + 2);
  fields.samplesPerSecond = Le32(p + 4);
  fields.averageBytesPerSecond = Le32(p + 8);
  fields.blockAlign = Le16(p + 12);
  fields.bitsPerSample = Le16(p + 14);
  fields.extraSize = Le16(p + 16);
  return fields;
}
