#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Our own RIFF/WAVE reader, standing in for the system's multimedia file
// reader the sound loader was written against. It walks the chunks the same
// way (chunks in any order, a pad byte after each odd-sized one, "data" looked
// for again from just behind the form type) but works on bytes in memory and
// refuses, rather than reads past, anything that is not in the file.

inline constexpr std::size_t WaveFormatBaseSize = 18;  // the format record with its extra-size field

struct WaveFile {
  // The format record: the 16 bytes of the file's "fmt " chunk, the 2-byte
  // extra size, then that many extra bytes (18 + extra in all).
  std::vector<std::uint8_t> format;
  std::vector<std::uint8_t> samples;  // the "data" chunk
};

// The fields of a format record, as little-endian numbers.
struct WaveFormatFields {
  int formatTag = 0;
  int channels = 0;
  std::uint32_t samplesPerSecond = 0;
  std::uint32_t averageBytesPerSecond = 0;
  int blockAlign = 0;
  int bitsPerSample = 0;
  int extraSize = 0;
};

// Parses a whole WAVE file. False (with *out emptied) when the file fails any
// check; any format tag is accepted here, as the player decides what it plays.
bool ReadWave(const std::uint8_t* bytes, std::size_t size, WaveFile* out);

// Decodes a format record of at least WaveFormatBaseSize bytes.
WaveFormatFields DecodeWaveFormat(const std::vector<std::uint8_t>& format);
