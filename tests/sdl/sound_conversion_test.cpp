#include "platform/sdl/sound_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "platform/common/sound_bytes.h"
#include "tests/assets/asset_files.h"
#include "tools/assets/asset_table.h"

namespace {

// The format the mixer's device is opened in.
constexpr plat::SoundDeviceFormat DeviceBytes = plat::AskedSoundDeviceFormat;
constexpr sdlb::DeviceAudio Device{DeviceBytes.samplesPerSecond, AUDIO_S16SYS, DeviceBytes.channels};

constexpr int Rates[] = {8000, 11025, 16000, 22050, 32000, 44100, 48000, 96000};

plat::PcmFormat Pcm(int rate, int channels, int bits) {
  return plat::PcmFormat{1, channels, rate, bits, channels * bits / 8};
}

std::string Describe(const plat::PcmFormat& format) {
  return std::to_string(format.samplesPerSecond) + " Hz " + (format.channels == 1 ? "mono " : "stereo ") +
         std::to_string(format.bitsPerSample) + "-bit";
}

// `frames` frames of a 440 Hz sine at three quarters of full scale; a second
// channel is a 660 Hz sine at half of it, so that the channels cannot stand in
// for each other. Both start at zero, and end at zero after whole seconds, so
// that the steps in what a conversion makes of them are the sines' own.
std::vector<std::uint8_t> Sine(const plat::PcmFormat& format, int frames) {
  std::vector<std::uint8_t> out;
  for (int i = 0; i < frames; ++i) {
    for (int c = 0; c < format.channels; ++c) {
      const double turns = (c == 0 ? 440.0 : 660.0) * i / format.samplesPerSecond;
      const double level = (c == 0 ? 0.75 : 0.5) * std::sin(2 * std::numbers::pi * turns);
      if (format.bitsPerSample == 8) {
        out.push_back(static_cast<std::uint8_t>(128 + std::lround(level * 127)));
      } else {
        const auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(level * 32767)));
        out.push_back(static_cast<std::uint8_t>(sample & 0xFF));
        out.push_back(static_cast<std::uint8_t>(sample >> 8));
      }
    }
  }
  return out;
}

// The sound followed by `frames` frames of silence.
std::vector<std::uint8_t> FollowedBySilence(const plat::PcmFormat& format, std::vector<std::uint8_t> sound,
                                            int frames) {
  const std::uint8_t silence = format.bitsPerSample == 8 ? 0x80 : 0;
  sound.resize(sound.size() + static_cast<std::size_t>(frames * format.blockAlign), silence);
  return sound;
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

std::size_t Frames(const std::vector<Sint16>& samples) { return samples.size() / Device.channels; }

// The largest change between neighbouring frames of one channel.
int LargestStep(const std::vector<Sint16>& samples) {
  int largest = 0;
  for (std::size_t i = Device.channels; i < samples.size(); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - Device.channels]));
  }
  return largest;
}

// How many frames at the end are silent.
std::size_t SilentFramesAtEnd(const std::vector<Sint16>& samples) {
  std::size_t silent = 0;
  while (silent < samples.size() && samples[samples.size() - 1 - silent] == 0) ++silent;
  return silent / Device.channels;
}

// The largest difference between two conversions over the frames both have.
int LargestDifference(const std::vector<Sint16>& a, const std::vector<Sint16>& b) {
  int largest = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
  return largest;
}

// Two seconds at each rate: a whole number of the device's frames, in thirty
// or more of the pieces the game converts in. Piece by piece, the game's
// conversion must make what one conversion of the whole sound makes: every
// frame (none lost, no silence in their place at the end) and no step that
// the whole sound's conversion does not have, give or take a rounding step.
TEST(SoundConversion, EveryRateKeepsEachFrameOfTheWholeConversion) {
  for (int rate : Rates) {
    for (int channels : {1, 2}) {
      for (int bits : {8, 16}) {
        const plat::PcmFormat format = Pcm(rate, channels, bits);
        SCOPED_TRACE(Describe(format));
        const std::vector<std::uint8_t> sound = Sine(format, 2 * rate);
        const std::vector<Sint16> whole = ConvertedWhole(format, sound);
        ASSERT_EQ(Frames(whole), 2u * Device.rate);
        const std::vector<Sint16> game = ConvertedByTheGame(format, sound);
        EXPECT_EQ(game.size() * sizeof(Sint16), KeptBytes(format, sound));
        EXPECT_EQ(Frames(game), Frames(whole));
        EXPECT_LE(SilentFramesAtEnd(game), SilentFramesAtEnd(whole));
        EXPECT_LE(LargestStep(game), LargestStep(whole) + 2);
        EXPECT_LE(LargestDifference(game, whole), 2);
      }
    }
  }
}

// Two seconds and seven frames, which at most rates is not a whole number of
// the device's frames: the part of a frame after the sound's end is kept as a
// whole frame, the one that the sound followed by silence makes there.
TEST(SoundConversion, TheFrameAfterTheLastWholeOneIsTheSoundsOwn) {
  for (int rate : Rates) {
    for (int channels : {1, 2}) {
      const plat::PcmFormat format = Pcm(rate, channels, 16);
      SCOPED_TRACE(Describe(format));
      const std::vector<std::uint8_t> sound = Sine(format, 2 * rate + 7);
      const std::uint64_t kept = KeptBytes(format, sound);
      std::vector<Sint16> followed = ConvertedWhole(format, FollowedBySilence(format, sound, rate / 10));
      ASSERT_GE(followed.size() * sizeof(Sint16), kept);
      followed.resize(kept / sizeof(Sint16));
      const std::vector<Sint16> game = ConvertedByTheGame(format, sound);
      ASSERT_EQ(game.size(), followed.size());
      EXPECT_LE(LargestDifference(game, followed), 2);
      EXPECT_EQ(SilentFramesAtEnd(game), 0u);
    }
  }
}

// Forty seconds at the highest rate played, 200,000 Hz, which the stream
// holds the most of back: the sound comes out whole, its last second what a
// conversion of its last two seconds alone makes of it.
TEST(SoundConversion, ALongSoundAtTheHighestRateComesOutWhole) {
  constexpr int rate = 200000;
  const plat::PcmFormat format = Pcm(rate, 1, 16);
  const std::vector<std::uint8_t> sound = Sine(format, 40 * rate);
  const std::vector<Sint16> game = ConvertedByTheGame(format, sound);
  ASSERT_EQ(Frames(game), 40u * Device.rate);
  EXPECT_EQ(SilentFramesAtEnd(game), 0u);
  const std::vector<std::uint8_t> lastTwoSeconds(sound.end() - 2 * rate * format.blockAlign, sound.end());
  const std::vector<Sint16> alone = ConvertedWhole(format, lastTwoSeconds);
  ASSERT_EQ(Frames(alone), 2u * Device.rate);
  const std::vector<Sint16> gameLastSecond(game.end() - Device.rate * Device.channels, game.end());
  const std::vector<Sint16> aloneLastSecond(alone.end() - Device.rate * Device.channels, alone.end());
  EXPECT_LE(LargestDifference(gameLastSecond, aloneLastSecond), 2);
}

// The game's own sounds, 22,050 Hz mono 16-bit: twice their frames on the
// device, each sample what the whole conversion gives.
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
