/*
 * Loads sounds into the shared tables, and plays, restarts and resets their mix buffers.
 * LoadObject takes the first unused sound number and reads the samples from a file under the
 * executable's directory, or else from a WAVE or RCDATA resource. It then makes one platform
 * buffer per mix, all with the same samples; on a failure it shows an error and returns -1. Play
 * either restarts one buffer or takes the mix buffers in turn through SoundCurrent. The Reset
 * functions share ForBuffers to pick the buffers they touch.
 */
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/error_messages.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "engine/wave_reader.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/sound.h"

// Kept per sound so that ResetStream can remake buffer 0 with the format and size of the loaded
// samples.
plat::PcmFormat SoundFormat[SoundCount];
std::uint32_t SoundDataSize[SoundCount];

namespace {

// A resource holds a whole WAVE file with the canonical 44-byte header.
constexpr std::size_t ResourceFormatOffset = 20;
// The little-endian 32-bit length of the samples is read here; the samples start at
// ResourceHeaderSize.
constexpr std::size_t ResourceDataSizeOffset = 40;
constexpr std::size_t ResourceHeaderSize = 44;

// The limits of the sound device the game was written for: a buffer it would
// refuse fails here as well, whichever backend is underneath.
constexpr int MinFrequency = 100;
constexpr int MaxFrequency = 200000;
constexpr std::uint32_t MinBufferBytes = 4;
constexpr std::uint32_t MaxBufferBytes = 0x0FFFFFFF;
// Leaves room for the terminating zero in each SoundNames row.
constexpr std::size_t MaxNameLength = SoundNameSize - 1;

// Shows the error under the load operation and returns LoadObject's failure value.
int LoadFailed(const char* message) {
  oxSystem::ShowError(err::OpSoundLoadObject, message);
  return -1;
}

bool IsLoaded(int sound) { return sound >= 0 && sound < SoundCount && SoundUsed[sound] != 0; }

plat::PcmFormat ToPcmFormat(const std::vector<std::uint8_t>& format) {
  const WaveFormatFields fields = DecodeWaveFormat(format);
  plat::PcmFormat pcm;
  pcm.formatTag = fields.formatTag;
  pcm.channels = fields.channels;
  // A rate above the int range becomes 0, which DeviceCanPlay then refuses as below MinFrequency.
  pcm.samplesPerSecond = static_cast<int>(fields.samplesPerSecond > 0x7FFFFFFFu ? 0 : fields.samplesPerSecond);
  pcm.bitsPerSample = fields.bitsPerSample;
  pcm.blockAlign = fields.blockAlign;
  return pcm;
}

// Accepts only tag 1, mono or stereo, 8 or 16 bits, with a matching block align: stereo 16-bit,
// for example, needs 2 * 16 / 8 = 4.
bool DeviceCanPlay(const plat::PcmFormat& format, std::size_t size) {
  return format.formatTag == 1 && format.channels >= 1 && format.channels <= 2 &&
         (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
         format.blockAlign == format.channels * format.bitsPerSample / 8 &&
         format.samplesPerSecond >= MinFrequency && format.samplesPerSecond <= MaxFrequency &&
         size >= MinBufferBytes && size <= MaxBufferBytes;
}

// A resource too short for its header or for the data size it gives is no
// WAVE resource at all: reading it would run off its end.
bool TakeResourceWave(const plat::Resource* resource, std::vector<std::uint8_t>* format,
                      std::vector<std::uint8_t>* data) {
  if (resource == nullptr || resource->data == nullptr || resource->size < ResourceHeaderSize) return false;
  const std::uint8_t* p = resource->data;
  const std::uint32_t dataSize = static_cast<std::uint32_t>(p[ResourceDataSizeOffset]) |
                                 (static_cast<std::uint32_t>(p[ResourceDataSizeOffset + 1]) << 8) |
                                 (static_cast<std::uint32_t>(p[ResourceDataSizeOffset + 2]) << 16) |
                                 (static_cast<std::uint32_t>(p[ResourceDataSizeOffset + 3]) << 24);
  // The header is already known to fit, so the subtraction cannot wrap; a resource of 100 bytes
  // allows at most 56 data bytes.
  if (dataSize > resource->size - ResourceHeaderSize) return false;
  // The format is zero-filled to WaveFormatBaseSize before the 16 bytes at ResourceFormatOffset
  // are copied in.
  format->assign(WaveFormatBaseSize, 0);
  std::memcpy(format->data(), p + ResourceFormatOffset, 16);
  data->assign(p + ResourceHeaderSize, p + ResourceHeaderSize + dataSize);
  return true;
}

// Frees each buffer made so far and marks its slot empty, so a failed load leaves none of its
// buffers behind.
void ReleaseBuffersOf(int sound) {
  for (int& buffer : SoundBufferTable[sound]) {
    if (buffer == EmptySoundBuffer) continue;
    plat::ReleaseSoundBuffer(buffer);
    buffer = EmptySoundBuffer;
  }
}

void Restart(int sound, int index) {
  const bool stream = StreamTable[sound].streamFlag != 0;
  if (stream) oxSound::ResetStream(sound);
  // Read only after ResetStream, which may put a new buffer into slot 0.
  const int buffer = SoundBufferTable[sound][index];
  plat::StopSoundBuffer(buffer);
  plat::RewindSoundBuffer(buffer);
  plat::PlaySoundBuffer(buffer);
}

// index >= 0: that buffer; -2: the one the next play uses; any other
// negative index: every buffer of the sound.
template <typename Action>
void ForBuffers(int sound, int index, Action action) {
  // With 3 mixes, index 3 does nothing, -2 uses SoundCurrent, and -1 touches buffers 0 to 2.
  if (SoundAvailable == 0 || !IsLoaded(sound) || index >= SoundMixCount[sound]) return;
  if (index >= 0) {
    action(index);
  } else if (index == -2) {
    action(SoundCurrent[sound]);
  } else {
    for (int b = 0; b < SoundMixCount[sound]; ++b) action(b);
  }
}

}  // namespace

namespace oxSound {

// Returns 0 with the format and samples filled in. It returns 1, with both left empty, when the
// file cannot be read within WaveMaxFileBytes or ReadWave rejects it.
int ReadWaveFile(const std::string& path, std::vector<std::uint8_t>* format, std::vector<std::uint8_t>* data) {
  format->clear();
  data->clear();
  std::vector<std::uint8_t> bytes;
  // When ShouldFail reports the FileOpen fault, the read is skipped and the load takes the
  // missing-file path.
  if (plat::ShouldFail(plat::Fault::FileOpen) || !plat::ReadWholeFile(path, &bytes, WaveMaxFileBytes)) return 1;
  // Memory the samples cannot have is this file's failure, as a short read is.
  try {
    WaveFile wave;
    if (!ReadWave(bytes.data(), bytes.size(), &wave)) return 1;
    *format = std::move(wave.format);
    *data = std::move(wave.samples);
  } catch (const std::bad_alloc&) {
    return 1;
  }
  return 0;
}

int LoadObject(const char* name, int mix) {
  if (SoundAvailable == 0) return -1;
  // No mix count below one buffer makes sense either; a 64-bit magnitude
  // keeps the most negative int from overflowing.
  const long long mixCount = mix < 0 ? -static_cast<long long>(mix) : mix;
  // Mix -3 gives three buffers; a mix of 0, or one above SoundMixMax, fails before any sound
  // number is taken.
  if (mixCount > SoundMixMax || mixCount < 1) return LoadFailed(err::TooManyMixes);

  // The first unused number is taken; it is marked used only after every buffer exists.
  int sound = 0;
  while (sound < SoundCount && SoundUsed[sound] != 0) ++sound;
  if (sound == SoundCount) return LoadFailed(err::TooManyObjects);

  const char* soundName = name != nullptr ? name : "";
  std::vector<std::uint8_t> format;
  std::vector<std::uint8_t> data;
  // Only when the file fails are the WAVE and then the RCDATA resources of the same name tried.
  if (ReadWaveFile(oxSystem::GetExeDir(0) + soundName, &format, &data) != 0) {
    const plat::Resource* resource = plat::FindResource("WAVE", soundName);
    if (resource == nullptr) resource = plat::FindResource("RCDATA", soundName);
    if (!TakeResourceWave(resource, &format, &data)) return LoadFailed(err::NoWaveResource);
  }

  // These are stored before the buffers exist; if a buffer fails they stay, but SoundUsed stays 0,
  // so the number is free again.
  SoundMixCount[sound] = static_cast<int>(mixCount);
  // A negative mix makes as many buffers as its magnitude but never turns on reset on play.
  SoundPanSweepState[sound] = mix > 1 ? 0 : -1;
  SoundCurrent[sound] = 0;
  const plat::PcmFormat pcm = ToPcmFormat(format);
  SoundFormat[sound] = pcm;
  SoundDataSize[sound] = static_cast<std::uint32_t>(data.size());
  for (int b = 0; b < SoundMixCount[sound]; ++b) {
    int buffer = EmptySoundBuffer;
    // A format or size the device could not play, or a forced SoundBuffer fault, makes no buffer.
    if (!plat::ShouldFail(plat::Fault::SoundBuffer) && DeviceCanPlay(pcm, data.size())) {
      buffer = plat::CreateSoundBuffer(pcm, data.data(), static_cast<std::uint32_t>(data.size()));
    }
    // A negative handle fails the whole load after the buffers made so far are freed.
    if (buffer < 0) {
      ReleaseBuffersOf(sound);
      return LoadFailed(err::NoSoundBuffer);
    }
    SoundBufferTable[sound][b] = buffer;
    // Each buffer's settings live in the flat Buffer arrays at sound * SoundMixMax + b.
    const int slot = sound * SoundMixMax + b;
    BufferFrequency[slot] = plat::GetSoundFrequency(buffer);
    // Every buffer has the same samples and format, so the last one's frequency becomes the base
    // that ResetFrequency returns to.
    SoundBaseFrequency[sound] = BufferFrequency[slot];
    BufferVolume[slot] = 0;
    BufferPan[slot] = 0;
  }
  // Set only now, so Play and the Reset functions never reach a half-made sound.
  SoundUsed[sound] = 1;
  StreamTable[sound].streamFlag = 0;

  // The name is checked last: a sound with a long name stays loaded under its
  // number, though the caller never learns it.
  if (std::strlen(soundName) > MaxNameLength) return LoadFailed(err::NameTooLong);
  // The name fits, because it was just checked against SoundNameSize - 1 characters.
  std::snprintf(SoundNames[sound], SoundNameSize, "%s", soundName);
  return sound;
}

void Play(int sound, int index) {
  // No device, an unloaded sound, or an index past the mix count does nothing.
  if (SoundAvailable == 0 || !IsLoaded(sound) || index >= SoundMixCount[sound]) return;
  // A fixed index restarts that buffer and leaves the turn where it is.
  if (index >= 0) {
    Restart(sound, index);
    return;
  }
  // Only -2 on a sound loaded with mix above one resets the frequency, pan and volume of every
  // buffer, then sets the state to 1.
  if (index == -2 && SoundPanSweepState[sound] >= 0) {
    ResetFrequency(sound, -1);
    ResetPan(sound, -1);
    ResetVolume(sound, -1);
    SoundPanSweepState[sound] = 1;
  }
  // Any other negative index restarts the buffer whose turn it is and moves the turn on: with 3
  // mixes the turns go 0, 1, 2, 0.
  Restart(sound, SoundCurrent[sound]);
  if (++SoundCurrent[sound] >= SoundMixCount[sound]) SoundCurrent[sound] = 0;
}

// Sets the chosen buffers back to the frequency read at load, and records that frequency in their
// slots.
void ResetFrequency(int sound, int index) {
  ForBuffers(sound, index, [sound](int b) {
    plat::SetSoundFrequency(SoundBufferTable[sound][b], SoundBaseFrequency[sound]);
    BufferFrequency[sound * SoundMixMax + b] = SoundBaseFrequency[sound];
  });
}

// Centres the chosen buffers' pan and records 0 in their slots.
void ResetPan(int sound, int index) {
  ForBuffers(sound, index, [sound](int b) {
    plat::SetSoundPan(SoundBufferTable[sound][b], 0);
    BufferPan[sound * SoundMixMax + b] = 0;
  });
}

// Sets volume 0 on the chosen buffers and in their slots, the value that LoadObject stores.
void ResetVolume(int sound, int index) {
  ForBuffers(sound, index, [sound](int b) {
    plat::SetSoundVolume(SoundBufferTable[sound][b], 0);
    BufferVolume[sound * SoundMixMax + b] = 0;
  });
}

}  // namespace oxSound
