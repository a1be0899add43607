/*
 * Packs 16-bit mono samples into RIFF WAVE bytes through ByteWriter. Normalise first scales
 * floating samples to a chosen peak and rounds them, and its output is what EncodeWave takes.
 */
#include "tools/assets/wave_writer.h"

#include <algorithm>
#include <cmath>

#include "tools/assets/byte_writer.h"

namespace art {

std::vector<std::uint8_t> EncodeWave(const std::vector<std::int16_t>& samples, int sampleRate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size()) * 2;
  ByteWriter out;
  out.Tag("RIFF");
  // The RIFF size counts everything after its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8
  // for the data header make 36, plus the data.
  out.U32(36 + dataBytes);
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.U32(16);
  out.U16(1);  // PCM
  out.U16(1);  // mono
  out.U32(static_cast<std::uint32_t>(sampleRate));
  // Byte rate is two bytes per mono frame, so 44100 Hz gives 88200.
  out.U32(static_cast<std::uint32_t>(sampleRate) * 2);
  out.U16(2);  // block align
  out.U16(16);
  out.Tag("data");
  out.U32(dataBytes);
  for (std::int16_t s : samples) out.U16(static_cast<std::uint16_t>(s));
  return out.Take();
}

std::vector<std::int16_t> Normalise(const std::vector<double>& samples, double peak) {
  double loudest = 0;
  for (double s : samples) loudest = std::max(loudest, std::fabs(s));
  // Silent input gets a gain of 0, so it avoids dividing by zero. With peak 0.5 and loudest 2.0,
  // the gain is 8191.75.
  double gain = loudest > 0 ? peak * 32767.0 / loudest : 0;
  std::vector<std::int16_t> out;
  out.reserve(samples.size());
  for (double s : samples) {
    // Clamped to ±32767, so positive and negative full scale match.
    out.push_back(static_cast<std::int16_t>(std::clamp(std::lround(s * gain), -32767L, 32767L)));
  }
  return out;
}

}  // namespace art
