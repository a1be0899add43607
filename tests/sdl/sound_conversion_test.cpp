#include "platform/sdl/sound_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/common/sound_bytes.h"
#include "tests/assets/asset_files.h"
#include "tools/assets/asset_table.h"

namespace {

// The format the mixer's device is opened in.
constexpr plat::SoundDeviceFormat DeviceBytes = plat::AskedSoundDeviceFormat;
constexpr sdlb::DeviceAudio Device{DeviceBytes.samplesPerSecond, AUDIO_S16SYS, DeviceBytes.channels};

plat::PcmFormat Pcm(int rate, int channels, int bits) {
  return plat::PcmFormat{1, channels, rate, bits, channels * bits / 8};
}

std::vector<Sint16> Samples(const Uint8* bytes, std::size_t size) {
  std::vector<Sint16> out(size / sizeof(Sint16));
  std::memcpy(out.data(), bytes, out.size() * sizeof(Sint16));
  return out;
}

std::uint64_t KeptBytes(const plat::PcmFormat& format, const std::vector<std::uint8_t>& sound) {
  return plat::SoundBytesKept(format, static_cast<std::uint32_t>(sound.size()), DeviceBytes);
}

// What the game's buffer keeps of the sound; empty when the conversion fails.
std::vector<Sint16> ConvertedByTheGame(const plat::PcmFormat& format, const std::vector<std::uint8_t>& sound) {
  const std::uint64_t kept = KeptBytes(format, sound);
  Uint8* block =
      sdlb::ConvertSoundToDevice(format, sound.data(), static_cast<std::uint32_t>(sound.size()), Device, kept);
  if (block == nullptr) return {};
  std::vector<Sint16> out = Samples(block, kept);
  SDL_free(block);
  return out;
}

// The same sound converted by SDL in one call over the whole of it, which
// restarts nothing along the way and gives the whole frames it makes.
std::vector<Sint16> ConvertedWhole(const plat::PcmFormat& format, const std::vector<std::uint8_t>& sound) {
  SDL_AudioCVT cvt;
  const SDL_AudioFormat source = format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  if (SDL_BuildAudioCVT(&cvt, source, static_cast<Uint8>(format.channels), format.samplesPerSecond, Device.format,
                        static_cast<Uint8>(Device.channels), Device.rate) < 0) {
    return {};
  }
  std::vector<Uint8> room(sound.size() * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(room.data(), sound.data(), sound.size());
  cvt.buf = room.data();
  cvt.len = static_cast<int>(sound.size());
  if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) return {};
  return Samples(room.data(), static_cast<std::size_t>(cvt.needed != 0 ? cvt.len_cvt : cvt.len));
}

// The largest difference between two conversions over the frames both have.
int LargestDifference(const std::vector<Sint16>& a, const std::vector<Sint16>& b) {
  int largest = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
  return largest;
}

// The game's own sounds, 22,050 Hz mono 16-bit: twice their frames on the
// device, each sample within a rounding step of what the whole conversion
// gives.
TEST(SoundConversion, TheGamesOwnSoundsKeepTheirLengths) {
  struct Row {
    const char* name;
    std::uint64_t kept;
  };
  for (const Row& row : {Row{assets::kShotSound, 10584}, Row{assets::kBombSound, 70560}}) {
    SCOPED_TRACE(row.name);
    SDL_AudioSpec wave;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    ASSERT_NE(SDL_LoadWAV(GeneratedDataPath(row.name).c_str(), &wave, &bytes, &size), nullptr);
    const std::vector<std::uint8_t> sound(bytes, bytes + size);
    SDL_FreeWAV(bytes);
    ASSERT_EQ(wave.format, AUDIO_S16LSB);
    const plat::PcmFormat format = Pcm(wave.freq, wave.channels, 16);
    EXPECT_EQ(KeptBytes(format, sound), row.kept);
    const std::vector<Sint16> game = ConvertedByTheGame(format, sound);
    const std::vector<Sint16> whole = ConvertedWhole(format, sound);
    EXPECT_EQ(game.size() * sizeof(Sint16), row.kept);
    EXPECT_EQ(game.size(), whole.size());
    EXPECT_LE(LargestDifference(game, whole), 1);
  }
}

}  // namespace
