// The check a MIDI piece passes before the synthesizer gets it: the most
// events a piece may hold, played through; and pieces of 16 MiB, the most the
// game reads: sixteen tracks interleaved at every tick;
// 127 tracks whose every event moves its track to a later tick; a note every
// 16.8 s; a fast tempo that the player keeps until its next step, and the
// notes after it; and 4 million markers (which the reader drops) around a
// tune, which the check reads through twice and plays.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/common/midi_check.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* TooManyToLoad = "it has more events than the synthesizer can load at once";

void AppendChunk(Bytes* out, const char* name, const Bytes& body) {
  out->insert(out->end(), name, name + 4);
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<std::uint8_t>(body.size() >> shift));
  out->insert(out->end(), body.begin(), body.end());
}

Bytes Header(int tracks, int division) {
  Bytes piece;
  AppendChunk(&piece, "MThd",
              {0, 1, static_cast<std::uint8_t>(tracks >> 8), static_cast<std::uint8_t>(tracks),
               static_cast<std::uint8_t>(division >> 8), static_cast<std::uint8_t>(division)});
  return piece;
}

// Sixteen channels starting a note at every tick and ending it at the next,
// 960 ticks a quarter at 120 beats a minute, after a conductor track: 174,000
// ticks fill the most the game reads, 6,249 are as many events as the
// synthesizer loads at once.
Bytes EveryChannelEveryTick(int ticks) {
  Bytes piece = Header(17, 960);
  AppendChunk(&piece, "MTrk", {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00});
  for (int channel = 0; channel < 16; ++channel) {
    Bytes events{0x00, static_cast<std::uint8_t>(0x90 | channel), 0x30, 0x64};
    for (int tick = 1; tick < ticks; ++tick) {
      events.insert(events.end(), {0x01, static_cast<std::uint8_t>(0x30 + (tick - 1) % 24), 0x00, 0x00,
                                   static_cast<std::uint8_t>(0x30 + tick % 24), 0x64});
    }
    events.insert(events.end(), {0x01, static_cast<std::uint8_t>(0x30 + (ticks - 1) % 24), 0x00, 0x00, 0xFF, 0x2F, 0x00});
    AppendChunk(&piece, "MTrk", events);
  }
  return piece;
}

// 127 tracks of one event a tick each, starting and ending notes in turn.
Bytes OneEventATickOn127Tracks() {
  constexpr int tracks = 127;
  constexpr int events = ((16 << 20) - 14 - tracks * 16) / tracks / 3;
  Bytes piece = Header(tracks, 96);
  for (int track = 0; track < tracks; ++track) {
    Bytes bytes{0x00, static_cast<std::uint8_t>(0x90 | (track % 16)), 0x30, 0x64};
    for (int i = 1; i < events; ++i) {
      bytes.insert(bytes.end(), {0x01, static_cast<std::uint8_t>(0x30 + i % 24), static_cast<std::uint8_t>(i % 2 ? 0 : 0x64)});
    }
    bytes.insert(bytes.end(), {0x00, 0xFF, 0x2F, 0x00});
    AppendChunk(&piece, "MTrk", bytes);
  }
  return piece;
}

constexpr std::size_t LargestPiece = std::size_t{16} << 20;

// A track of one chunk filling the largest piece: `first` and then `each`
// again and again, then End of Track.
Bytes OneTrackFilled(int division, const Bytes& first, const Bytes& each) {
  Bytes events = first;
  const std::size_t room = LargestPiece - 14 - 8 - 4;
  while (events.size() + each.size() <= room) events.insert(events.end(), each.begin(), each.end());
  events.insert(events.end(), {0x00, 0xFF, 0x2F, 0x00});
  Bytes piece = Header(1, division);
  AppendChunk(&piece, "MTrk", events);
  return piece;
}

// A note every tick at one tick a quarter note and the slowest tempo.
Bytes ANoteEvery16Seconds() {
  return OneTrackFilled(1, {0x00, 0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF, 0x00, 0x90, 0x3C, 0x64}, {0x01, 0x3C, 0x64});
}

// A tempo of 1 us a quarter note at tick 0 and the slowest at tick 1, at
// 32,767 ticks a quarter; then a note start every tick.
Bytes TempoTrap() {
  return OneTrackFilled(0x7FFF,
                        {0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x01, 0x01, 0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF, 0x01, 0x90,
                         0x3C, 0x64},
                        {0x01, 0x3C, 0x64});
}

// Markers, which the reader reads and drops, a tick apart, with a note at
// every 64th tick.
Bytes MarkersAroundATune() {
  Bytes each;
  for (int i = 0; i < 63; ++i) each.insert(each.end(), {0x01, 0xFF, 0x06, 0x00});
  each.insert(each.end(), {0x01, 0x90, 0x3C, 0x64});
  return OneTrackFilled(96, {0x00, 0x90, 0x3C, 0x64}, each);
}

// Each piece is refused or played as its comment says; a piece that comes
// out otherwise is not the piece the figure is for.
void CheckPiece(benchmark::State& state, const Bytes& piece, const char* expected) {
  const char* trouble = plat::MidiPieceTrouble(piece.data(), piece.size());
  if ((trouble == nullptr) != (expected == nullptr) || (trouble != nullptr && std::strcmp(trouble, expected) != 0)) {
    state.SkipWithError(trouble != nullptr ? trouble : "it plays");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(plat::MidiPieceTrouble(piece.data(), piece.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(piece.size()));
}

void BM_MidiCheckEveryChannelEveryTick(benchmark::State& state) {
  static const Bytes piece = EveryChannelEveryTick(174'000);
  CheckPiece(state, piece, TooManyToLoad);
}
BENCHMARK(BM_MidiCheckEveryChannelEveryTick)->Unit(benchmark::kMillisecond);

void BM_MidiCheckEveryChannelEveryTickUpToTheLoadLimit(benchmark::State& state) {
  static const Bytes piece = EveryChannelEveryTick((plat::MidiLoadEvents - 18) / 32);
  CheckPiece(state, piece, nullptr);
}
BENCHMARK(BM_MidiCheckEveryChannelEveryTickUpToTheLoadLimit)->Unit(benchmark::kMillisecond);

void BM_MidiCheckOneEventATickOn127Tracks(benchmark::State& state) {
  static const Bytes piece = OneEventATickOn127Tracks();
  CheckPiece(state, piece, TooManyToLoad);
}
BENCHMARK(BM_MidiCheckOneEventATickOn127Tracks)->Unit(benchmark::kMillisecond);

void BM_MidiCheckANoteEvery16Seconds(benchmark::State& state) {
  static const Bytes piece = ANoteEvery16Seconds();
  CheckPiece(state, piece, TooManyToLoad);
}
BENCHMARK(BM_MidiCheckANoteEvery16Seconds)->Unit(benchmark::kMillisecond);

void BM_MidiCheckTempoTrap(benchmark::State& state) {
  static const Bytes piece = TempoTrap();
  CheckPiece(state, piece, TooManyToLoad);
}
BENCHMARK(BM_MidiCheckTempoTrap)->Unit(benchmark::kMillisecond);

void BM_MidiCheckMarkersAroundATune(benchmark::State& state) {
  static const Bytes piece = MarkersAroundATune();
  CheckPiece(state, piece, nullptr);
}
BENCHMARK(BM_MidiCheckMarkersAroundATune)->Unit(benchmark::kMillisecond);

}  // namespace
