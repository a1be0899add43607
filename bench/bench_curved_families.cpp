// The curving streams, curving chains and rotating streams with every record
// of every kind in flight on the screen: one frame of each kind's mover and
// drawer, and beside it a plain copy of the same records, which each frame
// iteration also pays to put the records back in flight.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/ox_system.h"
#include "layouts/layout.h"
#include "projectiles/core/kind_registry.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/core/records.h"
#include "projectiles/shared/ship_state.h"
#include "tools/alloc_counter/alloc_counter.h"
#include "tools/harness/program_harness.h"

namespace {

struct Family {
  std::vector<const kinds::Kind*> kinds;
  std::vector<std::vector<unsigned char>> inFlight;  // every pool with all its records active
  int records = 0;

  // The ship stays alive and out of reach, so every record is tested.
  void Restore() const {
    PlayerAlive = 1;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      std::memcpy(kinds[i]->pool.address, inFlight[i].data(), inFlight[i].size());
    }
  }
};

// Spread over the play field, away from its edges.
float FieldX(int i) { return static_cast<float>(layout::X0 + 20 + (i * 37) % 300); }
float FieldY(int i) { return static_cast<float>(20 + (i * 53) % 400); }

void PutInFlight(const kinds::Kind& kind) {
  const std::string record = kind.pool.record->name;
  for (int i = 0; i < kind.pool.count; ++i) {
    if (record == "RayShotRecord") {
      RayShotRecord& r = static_cast<RayShotRecord*>(kind.pool.address)[i];
      r = {static_cast<int>(FieldX(i)), static_cast<int>(FieldY(i)), static_cast<float>(i % 40), 1};
    } else if (record == "ChainShotRecord") {
      ChainShotRecord& r = static_cast<ChainShotRecord*>(kind.pool.address)[i];
      r = {FieldX(i), FieldY(i), 0.0f, 0.0f, 0.5f, 180.0f, static_cast<float>(i * 2), 1};
    } else {
      FanShotRecord& r = static_cast<FanShotRecord*>(kind.pool.address)[i];
      r = {i % 24, 0, FieldX(i), FieldY(i), static_cast<float>(i) * 0.17f, 110.0f, 1};
    }
  }
}

Family BootWithFamilyInFlight(const char* name) {
  harness::ResetPlatform();
  harness::StartProgram();
  ResetObjectPools();
  FrameDelta = 1.0f / 60.0f;
  PlayerX = -1000.0f;
  PlayerY = -1000.0f;
  Family family;
  for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
    if (std::string(list->family) != name) continue;
    for (int i = 0; i < list->count; ++i) {
      const kinds::Kind& kind = list->kinds[i];
      PutInFlight(kind);
      const auto* pool = static_cast<const unsigned char*>(kind.pool.address);
      family.kinds.push_back(&kind);
      family.inFlight.emplace_back(pool, pool + kind.pool.size);
      family.records += kind.pool.count;
    }
  }
  return family;
}

void BM_FamilyFrameAllInFlight(benchmark::State& state, const char* name) {
  const Family family = BootWithFamilyInFlight(name);
  std::uint64_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    family.Restore();
    const std::uint64_t before = HeapAllocationCount();
    for (const kinds::Kind* kind : family.kinds) {
      kind->move();
      kind->draw();
    }
    allocations += HeapAllocationCount() - before;
    ++frames;
  }
  state.SetItemsProcessed(frames * family.records);
  state.counters["records"] = benchmark::Counter(static_cast<double>(family.records));
  state.counters["allocations_per_frame"] =
      benchmark::Counter(frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0);
}

void BM_FamilyPlainCopy(benchmark::State& state, const char* name) {
  const Family family = BootWithFamilyInFlight(name);
  std::int64_t frames = 0;
  for (auto _ : state) {
    family.Restore();
    benchmark::ClobberMemory();
    ++frames;
  }
  state.SetItemsProcessed(frames * family.records);
  state.counters["records"] = benchmark::Counter(static_cast<double>(family.records));
}

BENCHMARK_CAPTURE(BM_FamilyFrameAllInFlight, CurvingStreams, "CurvingStreams");
BENCHMARK_CAPTURE(BM_FamilyPlainCopy, CurvingStreams, "CurvingStreams");
BENCHMARK_CAPTURE(BM_FamilyFrameAllInFlight, CurvingChains, "CurvingChains");
BENCHMARK_CAPTURE(BM_FamilyPlainCopy, CurvingChains, "CurvingChains");
BENCHMARK_CAPTURE(BM_FamilyFrameAllInFlight, RotatingStreams, "RotatingStreams");
BENCHMARK_CAPTURE(BM_FamilyPlainCopy, RotatingStreams, "RotatingStreams");

}  // namespace
