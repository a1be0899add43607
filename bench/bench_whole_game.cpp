// The whole game as nobody plays it, in the mode where the ship cannot die: O
// on the title, then every frame of the three stages (each to its forced end)
// and the ending until the title comes back, on the headless backend at 60
// frames a second. The figure to watch is how many seconds of play one second
// of the machine runs.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/unhashed_backend.h"
#include "engine/app_frame.h"
#include "tools/harness/program_harness.h"

namespace {

constexpr int SceneTitle = 1;
constexpr int FrameLimit = 130000;  // the run takes about 112,000

void BM_IdleWholeGame(benchmark::State& state) {
  int frames = 0;
  double wallSeconds = 0.0;
  for (auto _ : state) {
    harness::ResetPlatform(UnhashedBackend());
    harness::StartProgram();
    harness::RunFrame();
    const auto start = std::chrono::steady_clock::now();
    harness::PressKey('O');
    harness::RunFrame();
    harness::ReleaseKey('O');
    frames = 1;
    bool leftTitle = false;
    while (frames < FrameLimit) {
      harness::RunFrame();
      ++frames;
      if (SceneNumber != SceneTitle) leftTitle = true;
      if (leftTitle && SceneNumber == SceneTitle) break;
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (frames >= FrameLimit) state.SkipWithError("the title never came back");
  }
  state.counters["frames"] = frames;
  state.counters["times_real_time"] =
      static_cast<double>(frames) / 60.0 / (wallSeconds / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleWholeGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
