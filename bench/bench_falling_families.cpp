// The falling families at their heaviest: one frame of every kind's mover and
// drawer with every record of every pool in flight on the field, beside a
// plain copy of the same records, per family. FrameDelta is 0 so that the
// records stay where they are and every frame does the same work; the ship
// stands where nothing reaches it, so every record is tested.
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

std::vector<const kinds::Kind*> FamilyKinds(const std::string& family) {
  std::vector<const kinds::Kind*> found;
  for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
    if (family != list->family) continue;
    for (int i = 0; i < list->count; ++i) found.push_back(&list->kinds[i]);
  }
  return found;
}

int RecordCount(const std::vector<const kinds::Kind*>& family) {
  int records = 0;
  for (const kinds::Kind* kind : family) records += kind->pool.count;
  return records;
}

// Every record in flight, spread over the field.
std::vector<const kinds::Kind*> BootWithEveryRecordInFlight(const std::string& family) {
  harness::ResetPlatform();
  harness::StartProgram();
  ResetObjectPools();
  FrameDelta = 0.0f;
  PlayerX = -10000.0f;
  PlayerY = -10000.0f;
  PlayerAlive = 1;
  const std::vector<const kinds::Kind*> kinds = FamilyKinds(family);
  int n = 0;
  for (const kinds::Kind* kind : kinds) {
    auto* pool = static_cast<FallingShotRecord*>(kind->pool.address);
    for (int i = 0; i < kind->pool.count; ++i, ++n) {
      pool[i].Active = 1;
      pool[i].x = static_cast<float>(layout::X0 + (n * 37) % 320);
      pool[i].y = static_cast<float>(20 + (n * 53) % 400);
    }
  }
  return kinds;
}

void CountRecords(benchmark::State& state, int records) {
  state.SetItemsProcessed(state.iterations() * records);
  state.counters["records"] = benchmark::Counter(static_cast<double>(records));
  state.counters["time_per_record"] =
      benchmark::Counter(static_cast<double>(records) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FallingFamilyFrame(benchmark::State& state, const char* family) {
  const std::vector<const kinds::Kind*> kinds = BootWithEveryRecordInFlight(family);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = HeapAllocationCount();
    for (const kinds::Kind* kind : kinds) {
      kind->move();
      kind->draw();
    }
    allocations += HeapAllocationCount() - before;
  }
  CountRecords(state, RecordCount(kinds));
  state.counters["allocations_per_frame"] = benchmark::Counter(
      state.iterations() > 0 ? static_cast<double>(allocations) / static_cast<double>(state.iterations()) : 0.0);
}

// The movers alone: the blits are most of a frame.
void BM_FallingFamilyMove(benchmark::State& state, const char* family) {
  const std::vector<const kinds::Kind*> kinds = BootWithEveryRecordInFlight(family);
  for (auto _ : state) {
    for (const kinds::Kind* kind : kinds) kind->move();
  }
  CountRecords(state, RecordCount(kinds));
}

// The floor to read the frame against: the same records copied once.
void BM_FallingFamilyCopy(benchmark::State& state, const char* family) {
  const std::vector<const kinds::Kind*> kinds = BootWithEveryRecordInFlight(family);
  std::vector<FallingShotRecord> copy(static_cast<std::size_t>(RecordCount(kinds)));
  for (auto _ : state) {
    FallingShotRecord* to = copy.data();
    for (const kinds::Kind* kind : kinds) {
      std::memcpy(to, kind->pool.address, kind->pool.size);
      to += kind->pool.count;
    }
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  CountRecords(state, RecordCount(kinds));
}

BENCHMARK_CAPTURE(BM_FallingFamilyFrame, TimedSpreads, "TimedSpreads");
BENCHMARK_CAPTURE(BM_FallingFamilyMove, TimedSpreads, "TimedSpreads");
BENCHMARK_CAPTURE(BM_FallingFamilyCopy, TimedSpreads, "TimedSpreads");
BENCHMARK_CAPTURE(BM_FallingFamilyFrame, DropGroups, "DropGroups");
BENCHMARK_CAPTURE(BM_FallingFamilyMove, DropGroups, "DropGroups");
BENCHMARK_CAPTURE(BM_FallingFamilyCopy, DropGroups, "DropGroups");
BENCHMARK_CAPTURE(BM_FallingFamilyFrame, TimedDrops, "TimedDrops");
BENCHMARK_CAPTURE(BM_FallingFamilyMove, TimedDrops, "TimedDrops");
BENCHMARK_CAPTURE(BM_FallingFamilyCopy, TimedDrops, "TimedDrops");

}  // namespace
