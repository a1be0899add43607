#pragma once

#include <cstdint>
#include <vector>

namespace art {

// A canonical 44-byte-header RIFF WAVE file: PCM, 16-bit, mono.
std::vector<std::uint8_t> EncodeWave(const std::vector<std::int16_t>& samples, int sampleRate);

// Scales samples so the loudest peak sits at `peak` (0..1 of full scale) and
// rounds them to 16 bits.
std::vector<std::int16_t> Normalise(const std::vector<double>& samples, double peak);

}  // namespace art
