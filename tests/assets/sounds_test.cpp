/*
 * Checks the two generated sound effects. SetUp reads each one through ReadWave and
 * DecodeWaveFormat and copies its sample bytes into 16-bit samples. The format must be 16-bit mono
 * PCM at the asset sample rate. The length and attack time must fall within each effect's bounds.
 * The loudest sample must sit near -6 dBFS, and the last sample must be close to silence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/wave_reader.h"
#include "tests/assets/asset_files.h"
#include "tools/assets/asset_table.h"

namespace {

struct Effect {
  const char* path;
  double minSeconds, maxSeconds;
  double attackSeconds;  // the peak comes within this time
};

class GeneratedSound : public testing::TestWithParam<Effect> {
 protected:
  void SetUp() override {
    std::vector<std::uint8_t> bytes = ReadBytes(GeneratedDataPath(GetParam().path));
    ASSERT_TRUE(ReadWave(bytes.data(), bytes.size(), &wave_)) << GetParam().path;
    format_ = DecodeWaveFormat(wave_.format);
    // Two bytes a sample; the copy gives the right values only on a little-endian host, since WAVE
    // samples are little-endian.
    samples_.resize(wave_.samples.size() / 2);
    std::memcpy(samples_.data(), wave_.samples.data(), samples_.size() * 2);
  }
  WaveFile wave_;
  WaveFormatFields format_;
  std::vector<std::int16_t> samples_;
};

TEST_P(GeneratedSound, IsSixteenBitMonoPcm) {
  EXPECT_EQ(format_.formatTag, 1);
  EXPECT_EQ(format_.channels, 1);
  EXPECT_EQ(format_.bitsPerSample, 16);
  EXPECT_EQ(format_.blockAlign, 2);
  EXPECT_EQ(format_.samplesPerSecond, static_cast<std::uint32_t>(assets::kSampleRate));
  // Mono 16-bit: each sample takes 2 bytes, so the byte rate is twice the sample rate.
  EXPECT_EQ(format_.averageBytesPerSecond, format_.samplesPerSecond * 2);
  EXPECT_EQ(wave_.samples.size() % 2, 0u);
}

TEST_P(GeneratedSound, HasItsLengthAndAnImmediateAttack) {
  double seconds = static_cast<double>(samples_.size()) / assets::kSampleRate;
  EXPECT_GE(seconds, GetParam().minSeconds);
  EXPECT_LE(seconds, GetParam().maxSeconds);
  std::size_t peakAt = 0;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    // Ties keep the earlier sample, so peakAt is the first loudest sample.
    if (std::abs(samples_[i]) > std::abs(samples_[peakAt])) peakAt = i;
  }
  EXPECT_LE(static_cast<double>(peakAt) / assets::kSampleRate, GetParam().attackSeconds);
  // Half of full loudness within the first two milliseconds.
  int early = 0;
  // Scans the first 0.002 × kSampleRate samples, truncated to a whole count.
  for (std::size_t i = 0; i < static_cast<std::size_t>(0.002 * assets::kSampleRate); ++i) early = std::max(early, std::abs(samples_[i]));
  EXPECT_GE(early, std::abs(samples_[peakAt]) / 2);
}

// The game cannot change levels, so the files carry them: peaks near -6 dBFS,
// and no click at the end.
TEST_P(GeneratedSound, PeaksNearMinusSixDecibels) {
  int peak = 0;
  for (std::int16_t s : samples_) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // -6 dBFS is about half of full scale: 20·log10(16384 / 32768) ≈ -6.02, so the peak must lie
  // roughly between 15500 and 17400.
  double dbfs = 20 * std::log10(peak / 32768.0);
  EXPECT_NEAR(dbfs, -6.0, 0.5);
  // The last sample must be under 200 of 32767.
  EXPECT_LT(std::abs(samples_.back()), 200);
}

INSTANTIATE_TEST_SUITE_P(Effects, GeneratedSound,
                         testing::Values(Effect{assets::kShotSound, 0.04, 0.1, 0.01},
                                         Effect{assets::kBombSound, 0.3, 0.5, 0.01}),
                         [](const testing::TestParamInfo<Effect>& info) {
                           // Test names follow the order of the Values list.
                           return info.index == 0 ? std::string("Shot") : std::string("Bomb");
                         });

}  // namespace
