// The heaviest frame of each stage, as a whole frame of the main loop: the
// scene's update and draw into the back buffer and the present's copy. Next
// to it, a plain copy of exactly the pixels that frame blits and presents,
// the least any frame drawing them could cost.
//
// How the frames were chosen: the game is driven from start-up by the input
// below (O on the title; in each boss phase the fire key C held from the
// phase's first frame until the boss's hit points drop into its attack band,
// then let go, so that nothing more is taken off and its attack script runs
// until the forced end). Every frame of each boss phase was counted (the
// records in flight, by the registry's active flags, after the frame) and
// timed three times from the same state, the least time kept; the sixty
// dearest and fullest frames were then timed 400 times each, in turn, and
// ranked by the median. Two frames per stage come out of it:
// - attack: the frame with the most records in flight while the attack
//   script runs;
// - costliest: the frame that cost the most. In every stage it belongs to
//   the clear at the forced end: no attack runs, the boss's explosions blit
//   the most pixels of the stage, and in stages 1 and 3 it is the clear's
//   last frame, which also resets every pool and switches the scene.
//
// A frame changes the state, so every iteration first puts back what the
// run left just before the frame (every registered value and the back
// buffer) and sets the frame clock so that the frame sees the same frame
// time; the timing is paused meanwhile. The setup checks that the frame then
// ends in exactly the state and picture the run reached.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "bench/unhashed_backend.h"
#include "engine/app_frame.h"
#include "engine/blit_trace.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "engine/state/registry.h"
#include "platform/clock.h"
#include "platform/headless/headless.h"
#include "tests/support/blit_recorder.h"
#include "tests/support/state_snapshot.h"
#include "tools/alloc_counter/alloc_counter.h"
#include "tools/harness/program_harness.h"
#include "tools/replay_driver/inspector.h"

namespace {

struct KeyStep {
  int frame;
  int key;
  bool down;
};

// As a replay script: each step is queued before its frame runs.
constexpr KeyStep DrivingInput[] = {
    {5, 'O', true},      {6, 'O', false},                               // the title
    {4387, 'C', true},   {5196, 'C', false},                            // stage 1's boss
    {31388, 'C', true},  {32196, 'C', false},                           // stage 2's boss
    {69348, 'C', true},  {69961, 'C', false},                           // stage 3's boss
};

enum Chosen { Stage1Attack, Stage1Costliest, Stage2Attack, Stage2Costliest, Stage3Attack, Stage3Costliest, ChosenCount };

constexpr int HeaviestFrame[ChosenCount] = {
    18821, 30220,   // 183 records in flight; the clear's last frame
    39551, 66914,   // 284; the clear at clock 11008
    96057, 108550,  // 268; the clear's last frame
};

struct SavedFrame {
  std::optional<StateSnapshot> before;
  std::vector<unsigned char> backBufferBefore;
  // How far the frame clock and the millisecond clock had moved past the
  // previous frame when the frame ran.
  std::int64_t counterSincePrevious = 0;
  std::uint32_t msSincePrevious = 0;
  // What the frame left: the timer values of the run (they depend on when
  // the frame ran, not on what it did), the state checksum and the picture.
  std::int64_t clockNowAfter = 0;
  std::int64_t clockLastAfter = 0;
  std::uint32_t timeLastAfter = 0;
  std::uint64_t checksumAfter = 0;
  std::uint64_t pictureAfter = 0;
  int recordsBefore = 0;
  int recordsAfter = 0;
  std::vector<BlitCall> blits;
};

SavedFrame Saved[ChosenCount];

unsigned char* BackBufferBytes(std::size_t* size) {
  const std::size_t pixelBytes = BackSurface->pixels32 != nullptr ? 4 : 2;
  *size = static_cast<std::size_t>(BackSurface->pitch) * BackSurface->height * pixelBytes;
  return BackSurface->pixels32 != nullptr ? reinterpret_cast<unsigned char*>(BackSurface->pixels32)
                                          : reinterpret_cast<unsigned char*>(BackSurface->pixels16);
}

int RecordsInFlight() {
  int count = 0;
  for (const registry::Area* area = registry::FirstArea(); area != nullptr; area = area->next) {
    for (int i = 0; i < area->entryCount; ++i) {
      const registry::Entry& entry = area->entries[i];
      if (entry.count == 0) continue;
      const int active = inspector::ActiveRecords(entry);
      if (active > 0) count += active;
    }
  }
  return count;
}

void ApplyInput(int frame) {
  for (const KeyStep& step : DrivingInput) {
    if (step.frame != frame) continue;
    if (step.down) {
      harness::PressKey(step.key);
    } else {
      harness::ReleaseKey(step.key);
    }
  }
}

// Plays the game once up to the last chosen frame and keeps, for each, the
// state before it and what it did.
void PlayAndSave() {
  static bool saved = false;
  if (saved) return;
  saved = true;
  harness::ResetPlatform(UnhashedBackend());
  harness::StartProgram();
  BlitRecorder recorder;
  int lastFrame = 0;
  for (int frame : HeaviestFrame) lastFrame = frame > lastFrame ? frame : lastFrame;
  for (int frame = 1; frame <= lastFrame; ++frame) {
    ApplyInput(frame);
    harness::DrainEvents();
    SavedFrame* heavy = nullptr;
    for (int chosen = 0; chosen < ChosenCount; ++chosen) {
      if (HeaviestFrame[chosen] == frame) heavy = &Saved[chosen];
    }
    if (heavy != nullptr) {
      heavy->before.emplace();
      std::size_t size = 0;
      const unsigned char* bytes = BackBufferBytes(&size);
      heavy->backBufferBefore.assign(bytes, bytes + size);
      heavy->recordsBefore = RecordsInFlight();
      const std::int64_t clockLast = FrameClockLast;
      const std::uint32_t timeLast = FrameTimeLast;
      recorder.Clear();
      harness::RunFrame();
      heavy->blits = recorder.Calls();
      heavy->counterSincePrevious = FrameClockNow - clockLast;
      heavy->msSincePrevious = FrameTimeLast - timeLast;
      heavy->clockNowAfter = FrameClockNow;
      heavy->clockLastAfter = FrameClockLast;
      heavy->timeLastAfter = FrameTimeLast;
      heavy->checksumAfter = registry::Checksum();
      heavy->pictureAfter = harness::BackBufferHash();
      heavy->recordsAfter = RecordsInFlight();
    } else {
      harness::RunFrame();
    }
  }
}

// Puts back the state before the frame in a program booted afresh, with the
// frame due now and the same frame time as in the run.
void Rewind(const SavedFrame& heavy) {
  heavy.before->Restore();
  std::size_t size = 0;
  unsigned char* bytes = BackBufferBytes(&size);
  if (size == heavy.backBufferBefore.size()) std::memcpy(bytes, heavy.backBufferBefore.data(), size);
  FrameClockLast = plat::PerformanceCounter() - heavy.counterSincePrevious;
  FrameTimeLast = plat::TimeMs() - heavy.msSincePrevious;
}

// Boots the program, rewinds to the frame and runs it once: true when it
// ends exactly where the run did.
bool BootAtFrame(benchmark::State& state, Chosen chosen) {
  PlayAndSave();
  harness::ResetPlatform(UnhashedBackend());
  harness::StartProgram();
  const SavedFrame& heavy = Saved[chosen];
  Rewind(heavy);
  RunMainLoopTurn();
  if (!LastTurnRanFrame()) {
    state.SkipWithError("the rewound frame did not run");
    return false;
  }
  FrameClockNow = heavy.clockNowAfter;
  FrameClockLast = heavy.clockLastAfter;
  FrameTimeLast = heavy.timeLastAfter;
  if (registry::Checksum() != heavy.checksumAfter || harness::BackBufferHash() != heavy.pictureAfter) {
    state.SkipWithError("the rewound frame did not end as in the run");
    return false;
  }
  return true;
}

struct Block {
  const unsigned char* from;
  std::size_t fromPitchBytes;
  int x, y, width, height;
};

// The frame's blits as the back buffer receives them: clipped the way the
// draw clips them, and left out where the draw draws nothing (outside the
// source or the back buffer, or additive at 32 bits).
std::vector<Block> DrawnBlocks(const std::vector<BlitCall>& blits) {
  std::vector<Block> blocks;
  const Rect& clip = ClipRect;
  for (const BlitCall& c : blits) {
    if (c.kind == BlitKind::Additive && SurfaceFormat != plat::PixelFormat::Rgb565) continue;
    std::int64_t x = c.x, y = c.y, l = c.left, t = c.top, r = c.right, b = c.bottom;
    if (x + (r - l) > clip.right) r = clip.right - x + l;
    if (y + (b - t) > clip.bottom) b = clip.bottom - y + t;
    if (x < clip.left) {
      l += clip.left - x;
      x = clip.left;
    }
    if (y < clip.top) {
      t += clip.top - y;
      y = clip.top;
    }
    if (r <= l || b <= t) continue;
    const Surface* from = oxDraw::ObjectSurface(c.object);
    if (from == nullptr) continue;
    if (l < 0 || t < 0 || r > from->width || b > from->height) continue;
    if (x < 0 || y < 0 || x + (r - l) > BackSurface->width || y + (b - t) > BackSurface->height) continue;
    const std::size_t pixelBytes = from->pixels32 != nullptr ? 4 : 2;
    const unsigned char* base = from->pixels32 != nullptr ? reinterpret_cast<const unsigned char*>(from->pixels32)
                                                         : reinterpret_cast<const unsigned char*>(from->pixels16);
    blocks.push_back({base + (static_cast<std::size_t>(t) * from->pitch + l) * pixelBytes,
                      static_cast<std::size_t>(from->pitch) * pixelBytes, static_cast<int>(x), static_cast<int>(y),
                      static_cast<int>(r - l), static_cast<int>(b - t)});
  }
  return blocks;
}

std::int64_t PixelsOf(const std::vector<Block>& blocks) {
  std::int64_t pixels = 0;
  for (const Block& block : blocks) pixels += static_cast<std::int64_t>(block.width) * block.height;
  return pixels;
}

void ReportFrame(benchmark::State& state, Chosen chosen, const std::vector<Block>& blocks) {
  state.counters["frame"] = HeaviestFrame[chosen];
  state.counters["records"] = Saved[chosen].recordsAfter;
  state.counters["records_before"] = Saved[chosen].recordsBefore;
  state.counters["blits"] = static_cast<double>(Saved[chosen].blits.size());
  state.counters["drawn_blits"] = static_cast<double>(blocks.size());
  state.counters["blit_px"] = static_cast<double>(PixelsOf(blocks));
  state.counters["present_px"] = static_cast<double>(BackSurface->width) * BackSurface->height;
}

void BM_HeaviestFrame(benchmark::State& state, Chosen chosen) {
  if (!BootAtFrame(state, chosen)) return;
  const SavedFrame& heavy = Saved[chosen];
  std::uint64_t allocations = 0;
  bool everyFrameRan = true;
  for (auto _ : state) {
    state.PauseTiming();
    Rewind(heavy);
    state.ResumeTiming();
    const std::uint64_t before = HeapAllocationCount();
    RunMainLoopTurn();
    allocations += HeapAllocationCount() - before;
    everyFrameRan = everyFrameRan && LastTurnRanFrame();
  }
  ReportFrame(state, chosen, DrawnBlocks(heavy.blits));
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
  if (!everyFrameRan) state.SkipWithError("an iteration ran no frame");
  if (allocations != 0) state.SkipWithError("the frame allocated");
}
BENCHMARK_CAPTURE(BM_HeaviestFrame, stage1_attack, Stage1Attack)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeaviestFrame, stage1_costliest, Stage1Costliest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeaviestFrame, stage2_attack, Stage2Attack)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeaviestFrame, stage2_costliest, Stage2Costliest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeaviestFrame, stage3_attack, Stage3Attack)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeaviestFrame, stage3_costliest, Stage3Costliest)->Unit(benchmark::kMicrosecond);

// The same pixels copied row by row from the same sources into a buffer of
// the back buffer's size, then that buffer copied out whole as the present
// copies the frame.
void BM_HeaviestFramePlainCopy(benchmark::State& state, Chosen chosen) {
  if (!BootAtFrame(state, chosen)) return;
  const std::vector<Block> blocks = DrawnBlocks(Saved[chosen].blits);
  const std::size_t pixelBytes = BackSurface->pixels32 != nullptr ? 4 : 2;
  const std::size_t pitchBytes = static_cast<std::size_t>(BackSurface->pitch) * pixelBytes;
  const std::size_t rowBytes = static_cast<std::size_t>(BackSurface->width) * pixelBytes;
  const int rows = BackSurface->height;
  std::vector<unsigned char> back(pitchBytes * rows);
  std::vector<unsigned char> shown(rowBytes * rows);
  for (auto _ : state) {
    for (const Block& block : blocks) {
      const std::size_t bytes = static_cast<std::size_t>(block.width) * pixelBytes;
      unsigned char* to = back.data() + static_cast<std::size_t>(block.y) * pitchBytes + block.x * pixelBytes;
      const unsigned char* from = block.from;
      for (int row = 0; row < block.height; ++row) {
        std::memcpy(to, from, bytes);
        to += pitchBytes;
        from += block.fromPitchBytes;
      }
    }
    for (int row = 0; row < rows; ++row) {
      std::memcpy(shown.data() + row * rowBytes, back.data() + row * pitchBytes, rowBytes);
    }
    benchmark::ClobberMemory();
  }
  ReportFrame(state, chosen, blocks);
}
BENCHMARK_CAPTURE(BM_HeaviestFramePlainCopy, stage1_attack, Stage1Attack)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeaviestFramePlainCopy, stage1_costliest, Stage1Costliest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeaviestFramePlainCopy, stage2_attack, Stage2Attack)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeaviestFramePlainCopy, stage2_costliest, Stage2Costliest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeaviestFramePlainCopy, stage3_attack, Stage3Attack)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeaviestFramePlainCopy, stage3_costliest, Stage3Costliest)->Unit(benchmark::kMicrosecond);

}  // namespace
