#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/sound.h"

// What the SDL backend's sound buffers keep: a sound converted once to the
// format the mixer's device plays.
namespace sdlb {

// The device's format in SDL's terms.
struct DeviceAudio {
  int rate;
  SDL_AudioFormat format;
  int channels;
};

// The whole sample frames of `samples` in `device`'s format, in one block of
// exactly `kept` bytes (plat::SoundBytesKept of the same sound and device)
// taken with SDL_malloc; null when SDL cannot convert them or the block cannot
// be had.
Uint8* ConvertSoundToDevice(const plat::PcmFormat& format, const std::uint8_t* samples, std::uint32_t size,
                            const DeviceAudio& device, std::uint64_t kept);

}  // namespace sdlb
