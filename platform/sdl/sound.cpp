#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/common/sound_bytes.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sound_conversion.h"
#include "platform/sound.h"

namespace {

// The engine can hold 70 sounds of up to 10 buffers each. Buffer n plays on
// mixer channel n, so a buffer's restart cuts only itself off.
constexpr int BufferCount = 700;

struct SoundBuffer {
  bool used = false;
  Mix_Chunk* chunk = nullptr;
  Uint8* samples = nullptr;  // the device-format copy the chunk points into
  std::size_t bytes = 0;     // its size, counted against the budget
  int frequency = 0;
};

SoundBuffer buffers[BufferCount];
bool deviceOpen = false;
int mixerChannels = 0;

SoundBuffer* Live(int buffer) {
  if (!deviceOpen || buffer < 0 || buffer >= BufferCount || !buffers[buffer].used) return nullptr;
  return &buffers[buffer];
}

std::size_t HeldBytes() {
  std::size_t held = 0;
  for (const SoundBuffer& buffer : buffers) held += buffer.used ? buffer.bytes : 0;
  return held;
}

bool PlayableFormat(const plat::PcmFormat& format) {
  if (format.formatTag != 1) return false;
  if (format.channels != 1 && format.channels != 2) return false;
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return false;
  if (format.samplesPerSecond < 100 || format.samplesPerSecond > 200000) return false;
  return format.blockAlign == format.channels * format.bitsPerSample / 8;
}

// Converts the samples to the device's own format once, so that a play only
// hands the mixer a ready chunk. What the buffer keeps is weighed against what
// the budget has left before a byte is taken.
bool Convert(const plat::PcmFormat& format, const std::uint8_t* samples, std::uint32_t size,
             SoundBuffer* out) {
  int deviceRate = 0;
  Uint16 deviceFormat = 0;
  int deviceChannels = 0;
  if (Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels) == 0) return false;
  const plat::SoundDeviceFormat device{deviceRate, deviceChannels, SDL_AUDIO_BITSIZE(deviceFormat) / 8};
  const std::uint64_t kept = plat::SoundBytesKept(format, size, device);
  if (kept == 0 || kept > plat::SoundBufferBudgetBytes - HeldBytes()) return false;
  const sdlb::DeviceAudio deviceAudio{deviceRate, deviceFormat, deviceChannels};
  Uint8* converted = sdlb::ConvertSoundToDevice(format, samples, size, deviceAudio, kept);
  Mix_Chunk* chunk = converted != nullptr ? Mix_QuickLoad_RAW(converted, static_cast<Uint32>(kept)) : nullptr;
  if (chunk == nullptr) {
    SDL_free(converted);
    return false;
  }
  out->chunk = chunk;
  out->samples = converted;
  out->bytes = static_cast<std::size_t>(kept);
  return true;
}

bool EnsureChannel(int channel) {
  if (channel < mixerChannels) return true;
  mixerChannels = Mix_AllocateChannels(channel + 1);
  return channel < mixerChannels;
}

}  // namespace

namespace plat {

bool OpenSoundDevice() {
  if (deviceOpen) return true;
  if (!sdlb::AcquireAudio()) return false;
  mixerChannels = Mix_AllocateChannels(-1);
  deviceOpen = true;
  return true;
}

void CloseSoundDevice() {
  if (!deviceOpen) return;
  for (int i = 0; i < BufferCount; ++i) ReleaseSoundBuffer(i);
  deviceOpen = false;
  sdlb::ReleaseAudio();
}

int CreateSoundBuffer(const PcmFormat& format, const std::uint8_t* samples, std::uint32_t size) {
  if (!deviceOpen || !PlayableFormat(format) || samples == nullptr) return -1;
  // Like a device buffer, one needs at least one whole sample frame.
  if (size < static_cast<std::uint32_t>(format.blockAlign)) return -1;
  int index = 0;
  while (index < BufferCount && buffers[index].used) ++index;
  if (index == BufferCount || !EnsureChannel(index)) return -1;
  SoundBuffer& buffer = buffers[index];
  if (!Convert(format, samples, size, &buffer)) return -1;
  buffer.used = true;
  buffer.frequency = format.samplesPerSecond;
  // The channel may have served a released buffer: full volume, centred.
  Mix_UnregisterAllEffects(index);
  Mix_Volume(index, MIX_MAX_VOLUME);
  return index;
}

void ReleaseSoundBuffer(int buffer) {
  SoundBuffer* live = Live(buffer);
  if (live == nullptr) return;
  Mix_HaltChannel(buffer);
  Mix_FreeChunk(live->chunk);
  SDL_free(live->samples);
  *live = SoundBuffer();
}

void PlaySoundBuffer(int buffer) {
  if (SoundBuffer* live = Live(buffer)) Mix_PlayChannel(buffer, live->chunk, 0);
}

void StopSoundBuffer(int buffer) {
  if (Live(buffer) != nullptr) Mix_HaltChannel(buffer);
}

// Every play starts the chunk from its beginning, so there is no position to
// move back.
void RewindSoundBuffer(int) {}

int GetSoundFrequency(int buffer) {
  const SoundBuffer* live = Live(buffer);
  return live != nullptr ? live->frequency : 0;
}

void SetSoundFrequency(int buffer, int samplesPerSecond) {
  if (SoundBuffer* live = Live(buffer)) live->frequency = samplesPerSecond;
}

// Volume and pan come in hundredths of a decibel of attenuation; the mixer
// wants linear levels.
void SetSoundVolume(int buffer, int hundredthsOfDecibel) {
  if (Live(buffer) == nullptr) return;
  const int clamped = hundredthsOfDecibel > 0 ? 0 : (hundredthsOfDecibel < -10000 ? -10000 : hundredthsOfDecibel);
  const double gain = std::pow(10.0, clamped / 2000.0);
  Mix_Volume(buffer, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

void SetSoundPan(int buffer, int pan) {
  if (Live(buffer) == nullptr) return;
  const int clamped = pan > 10000 ? 10000 : (pan < -10000 ? -10000 : pan);
  const int quieter = static_cast<int>(std::lround(255.0 * std::pow(10.0, -std::abs(clamped) / 2000.0)));
  const Uint8 left = static_cast<Uint8>(clamped > 0 ? quieter : 255);
  const Uint8 right = static_cast<Uint8>(clamped < 0 ? quieter : 255);
  Mix_SetPanning(buffer, left, right);
}

}  // namespace plat
