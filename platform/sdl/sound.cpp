#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/sdl/sdl_backend.h"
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
// hands the mixer a ready chunk. SDL converts in place, in room for its worst
// case (len_mult times the samples: 16 times for the game's own 22 kHz mono),
// and the room is then cut to what the conversion gave. That room must fit in
// what the budget has left, and is weighed before a byte of it is taken: a
// long sound at a low rate, which would grow past the budget, costs nothing.
bool Convert(const plat::PcmFormat& format, const std::uint8_t* samples, std::uint32_t size,
             SoundBuffer* out) {
  int deviceRate = 0;
  Uint16 deviceFormat = 0;
  int deviceChannels = 0;
  if (Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels) == 0) return false;
  SDL_AudioCVT cvt;
  const SDL_AudioFormat source = format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  if (SDL_BuildAudioCVT(&cvt, source, static_cast<Uint8>(format.channels), format.samplesPerSecond,
                        deviceFormat, static_cast<Uint8>(deviceChannels), deviceRate) < 0) {
    return false;
  }
  // Only whole sample frames are played. The budget is far below what SDL
  // counts in an int.
  const std::uint32_t bytes = size - size % static_cast<std::uint32_t>(format.blockAlign);
  const std::uint64_t room = static_cast<std::uint64_t>(bytes) * static_cast<std::uint64_t>(cvt.len_mult);
  if (cvt.len_mult <= 0 || room > plat::SoundBufferBudgetBytes - HeldBytes()) return false;
  cvt.len = static_cast<int>(bytes);
  cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(room)));
  if (cvt.buf == nullptr) return false;
  std::memcpy(cvt.buf, samples, bytes);
  if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
    SDL_free(cvt.buf);
    return false;
  }
  const Uint32 converted = static_cast<Uint32>(cvt.needed != 0 ? cvt.len_cvt : cvt.len);
  if (converted > 0 && converted < room) {
    if (Uint8* cut = static_cast<Uint8*>(SDL_realloc(cvt.buf, converted))) cvt.buf = cut;
  }
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, converted);
  if (chunk == nullptr) {
    SDL_free(cvt.buf);
    return false;
  }
  out->chunk = chunk;
  out->samples = cvt.buf;
  out->bytes = converted;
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
