#include "tools/assets/sounds.h"

#include <cmath>

#include "tools/assets/asset_table.h"
#include "tools/assets/noise.h"
#include "tools/assets/wave_writer.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kRate = assets::kSampleRate;
// -6 dBFS: levels cannot be changed while the game runs.
constexpr double kPeak = 0.5;

// A short fade at the very end so the last sample does not click.
void FadeTail(std::vector<double>& s, double seconds) {
  std::size_t n = static_cast<std::size_t>(seconds * kRate);
  for (std::size_t i = 0; i < n && i < s.size(); ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / n;
}

}  // namespace

// A laser blip: a square wave diving from 1.6 kHz to 420 Hz with a click of
// noise on the front. The game restarts it every few frames, so it is short
// and all of its character is in the first 30 ms.
std::vector<std::uint8_t> ShotSound() {
  const std::size_t n = static_cast<std::size_t>(0.06 * kRate);
  std::vector<double> s(n);
  Prng rng(0x5407);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = i / kRate;
    double freq = 420 + 1180 * std::exp(-t / 0.016);
    phase += freq / kRate;
    double square = std::fmod(phase, 1.0) < 0.5 ? 1.0 : -1.0;
    double tone = 0.7 * square + 0.3 * std::sin(2 * kPi * phase * 2);
    double click = t < 0.004 ? (rng.Unit() * 2 - 1) * (1 - t / 0.004) : 0;
    double attack = std::min(1.0, t / 0.0008);
    s[i] = attack * (tone * std::exp(-t / 0.022) + 0.6 * click);
  }
  FadeTail(s, 0.004);
  return EncodeWave(Normalise(s, kPeak), assets::kSampleRate);
}

// An explosion: loud at once (the game often restarts it every frame, so only
// its first few milliseconds are heard there), a low thump under noise that
// darkens as it dies away.
std::vector<std::uint8_t> BombSound() {
  const std::size_t n = static_cast<std::size_t>(0.4 * kRate);
  std::vector<double> s(n);
  Prng rng(0xB0B);
  double low = 0, lower = 0, thumpPhase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = i / kRate;
    double white = rng.Unit() * 2 - 1;
    // Two one-pole low-passes whose cut-off falls over time.
    double cutoff = 0.05 + 0.5 * std::exp(-t / 0.05);
    low += cutoff * (white - low);
    lower += 0.5 * cutoff * (low - lower);
    double noise = 0.55 * low + 0.9 * lower;
    thumpPhase += (38 + 70 * std::exp(-t / 0.04)) / kRate;
    double thump = std::sin(2 * kPi * thumpPhase) * std::exp(-t / 0.09);
    double crack = t < 0.012 ? white * (1 - t / 0.012) : 0;
    double attack = std::min(1.0, t / 0.0015);
    s[i] = attack * ((noise * 1.8 + thump * 0.8) * std::exp(-t / 0.13) + crack * 0.5);
  }
  FadeTail(s, 0.02);
  return EncodeWave(Normalise(s, kPeak), assets::kSampleRate);
}

}  // namespace art
