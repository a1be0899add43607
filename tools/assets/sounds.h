#pragma once

#include <cstdint>
#include <vector>

namespace art {

// 16-bit mono PCM RIFF WAVE files at assets::kSampleRate.
std::vector<std::uint8_t> ShotSound();  // short and sharp, about 60 ms
std::vector<std::uint8_t> BombSound();  // explosion with an immediate attack, about 400 ms

}  // namespace art
