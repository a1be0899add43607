#include "platform/sdl/sound_conversion.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// The converter gets the samples a piece at a time, each about this many of
// the device's frames, so that what it holds while converting stays small at
// any rate.
constexpr std::uint64_t PieceDeviceFrames = 2048;
// SDL 2.26's stream keeps up to 1024 source frames back for its resampler
// until more come, and its flush loses some of them: silence pushes them out
// instead. A stream that still owes frames after this much silence has failed.
constexpr std::uint32_t MaxSilentFrames = 4096;
constexpr std::uint32_t SilenceBytes = 4096;

}  // namespace

namespace sdlb {

// The block is the only memory taken in proportion to the sound: the stream
// converts a piece at a time into it, so its own working memory stays a few
// pieces whatever the sound's length.
Uint8* ConvertSoundToDevice(const plat::PcmFormat& format, const std::uint8_t* samples, std::uint32_t size,
                            const DeviceAudio& device, std::uint64_t kept) {
  const SDL_AudioFormat source = format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  SDL_AudioStream* stream = SDL_NewAudioStream(source, static_cast<Uint8>(format.channels), format.samplesPerSecond,
                                               device.format, static_cast<Uint8>(device.channels), device.rate);
  if (stream == nullptr) return nullptr;
  Uint8* converted = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(kept)));
  if (converted == nullptr) {
    SDL_FreeAudioStream(stream);
    return nullptr;
  }
  // Only whole sample frames are played, and pieces are whole frames.
  const std::uint32_t frameBytes = static_cast<std::uint32_t>(format.blockAlign);
  const std::uint32_t bytes = size - size % frameBytes;
  const std::uint32_t pieceFrames = static_cast<std::uint32_t>(std::max<std::uint64_t>(
      1, PieceDeviceFrames * static_cast<std::uint64_t>(format.samplesPerSecond) / static_cast<std::uint64_t>(device.rate)));
  const std::uint32_t pieceBytes = std::min(pieceFrames, SilenceBytes / frameBytes) * frameBytes;
  Uint8 silence[SilenceBytes];
  std::memset(silence, format.bitsPerSample == 8 ? 0x80 : 0, sizeof silence);
  std::uint32_t given = 0;
  std::uint32_t silentFrames = 0;
  std::uint64_t taken = 0;
  bool failed = false;
  while (!failed && taken < kept && silentFrames <= MaxSilentFrames) {
    const std::uint32_t next = given < bytes ? std::min(pieceFrames * frameBytes, bytes - given) : pieceBytes;
    const Uint8* from = given < bytes ? samples + given : silence;
    if (given < bytes) {
      given += next;
    } else {
      silentFrames += next / frameBytes;
    }
    failed = SDL_AudioStreamPut(stream, from, static_cast<int>(next)) != 0;
    const int ready = failed ? 0 : SDL_AudioStreamAvailable(stream);
    const std::uint64_t want = std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max(ready, 0)), kept - taken);
    if (want > 0) {
      const int got = SDL_AudioStreamGet(stream, converted + taken, static_cast<int>(want));
      failed = got <= 0;
      taken += static_cast<std::uint64_t>(std::max(got, 0));
    }
  }
  SDL_FreeAudioStream(stream);
  if (taken != kept) {
    SDL_free(converted);
    return nullptr;
  }
  return converted;
}

}  // namespace sdlb
