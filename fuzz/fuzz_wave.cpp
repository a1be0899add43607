// The WAVE reader on arbitrary bytes: it must refuse or accept without reading
// outside the input, and what it accepts must be self-consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/wave_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WaveFile wave;
  if (ReadWave(data, size, &wave)) {
    const WaveFormatFields fields = DecodeWaveFormat(wave.format);
    if (wave.format.size() != WaveFormatBaseSize + static_cast<std::size_t>(fields.extraSize)) std::abort();
    if (wave.samples.size() > size) std::abort();
  } else if (!wave.format.empty() || !wave.samples.empty()) {
    std::abort();
  }
  return 0;
}
