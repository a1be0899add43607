// The projectile core's fixed costs: the pool reset, and the movers and
// drawers of one stage's kinds over parked pools (the floor under every
// stage frame, since every kind is visited every frame), with their heap
// allocations.
#include <benchmark/benchmark.h>

#include <vector>

#include "tools/alloc_counter/alloc_counter.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "projectiles/core/kind_registry.h"
#include "projectiles/core/pool_reset.h"
#include "tools/harness/program_harness.h"

namespace {

void Boot() {
  harness::ResetPlatform();
  harness::StartProgram();
  ResetObjectPools();
  FrameDelta = 1.0f / 60.0f;
}

void BM_ResetObjectPools(benchmark::State& state) {
  Boot();
  for (auto _ : state) ResetObjectPools();
}
BENCHMARK(BM_ResetObjectPools);

void BM_StageKindsMoveAndDraw(benchmark::State& state) {
  Boot();
  std::vector<const kinds::Kind*> stageKinds;
  for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
    for (int i = 0; i < list->count; ++i) {
      if (list->kinds[i].stage == state.range(0)) stageKinds.push_back(&list->kinds[i]);
    }
  }
  std::uint64_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const std::uint64_t before = HeapAllocationCount();
    for (const kinds::Kind* kind : stageKinds) {
      kind->move();
      kind->draw();
    }
    allocations += HeapAllocationCount() - before;
    ++frames;
  }
  state.counters["kinds"] = benchmark::Counter(static_cast<double>(stageKinds.size()));
  state.counters["allocations_per_frame"] =
      benchmark::Counter(frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0);
}
BENCHMARK(BM_StageKindsMoveAndDraw)->Arg(1)->Arg(2)->Arg(3);

}  // namespace
