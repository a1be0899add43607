// The aimed families at their busiest: one mover-plus-drawer frame of every
// kind of a family with every record of every pool in flight on the screen,
// next to a plain copy of the same records (the floor: putting the records
// back before each frame is that copy). Both report their time per record.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/ox_system.h"
#include "layouts/layout.h"
#include "projectiles/core/kind_registry.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/shared/ship_state.h"
#include "tools/alloc_counter/alloc_counter.h"
#include "tools/harness/program_harness.h"

namespace {

void SetField(const kinds::Kind& kind, int i, const char* name, const void* value) {
  const registry::Field* field = registry::FindField(*kind.pool.record, name);
  auto* record = static_cast<unsigned char*>(kind.pool.address) + static_cast<std::size_t>(i) * kind.pool.record->size;
  std::memcpy(record + field->offset, value, 4);
}

// Every record of the family's pools in flight somewhere on the field, the
// ship alive and out of their way; what the copy puts back before each frame.
struct Family {
  std::vector<const kinds::Kind*> kinds;
  std::vector<std::vector<unsigned char>> pools;
  int records = 0;

  explicit Family(const std::string& name) {
    harness::ResetPlatform();
    harness::StartProgram();
    ResetObjectPools();
    FrameDelta = 1.0f / 60.0f;
    PlayerX = static_cast<float>(layout::X0);
    PlayerY = -1000.0f;
    for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
      if (name != list->family) continue;
      for (int k = 0; k < list->count; ++k) kinds.push_back(&list->kinds[k]);
    }
    for (const kinds::Kind* kind : kinds) {
      for (int i = 0; i < kind->pool.count; ++i, ++records) {
        const float x = static_cast<float>(layout::X0 + 20 + (records * 37) % 300);
        const float y = static_cast<float>(20 + (records * 53) % 400);
        const float angle = 0.1f * static_cast<float>(records % 63);
        const float speed = 100.0f;
        const int active = 1;
        SetField(*kind, i, "x", &x);
        SetField(*kind, i, "y", &y);
        SetField(*kind, i, "Angle", &angle);
        SetField(*kind, i, "Speed", &speed);
        SetField(*kind, i, "Active", &active);
      }
      const auto* pool = static_cast<const unsigned char*>(kind->pool.address);
      pools.emplace_back(pool, pool + kind->pool.size);
    }
  }

  void PutBack() const {
    for (std::size_t k = 0; k < kinds.size(); ++k) std::memcpy(kinds[k]->pool.address, pools[k].data(), pools[k].size());
    PlayerAlive = 1;
  }

  void MoveAndDraw() const {
    for (const kinds::Kind* kind : kinds) {
      kind->move();
      kind->draw();
    }
  }
};

void Report(benchmark::State& state, const Family& family, std::uint64_t allocations) {
  state.counters["records"] = benchmark::Counter(family.records);
  state.counters["per_record"] = benchmark::Counter(family.records, benchmark::Counter::kIsIterationInvariantRate |
                                                                         benchmark::Counter::kInvert);
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations));
}

void BM_AimedFamilyFrame(benchmark::State& state, const char* name) {
  const Family family(name);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    family.PutBack();
    const std::uint64_t before = HeapAllocationCount();
    family.MoveAndDraw();
    allocations += HeapAllocationCount() - before;
  }
  Report(state, family, allocations);
}

void BM_AimedFamilyCopy(benchmark::State& state, const char* name) {
  const Family family(name);
  for (auto _ : state) {
    family.PutBack();
    benchmark::ClobberMemory();
  }
  Report(state, family, 0);
}

BENCHMARK_CAPTURE(BM_AimedFamilyFrame, AimedLines, "AimedLines");
BENCHMARK_CAPTURE(BM_AimedFamilyCopy, AimedLines, "AimedLines");
BENCHMARK_CAPTURE(BM_AimedFamilyFrame, AimedFans, "AimedFans");
BENCHMARK_CAPTURE(BM_AimedFamilyCopy, AimedFans, "AimedFans");
BENCHMARK_CAPTURE(BM_AimedFamilyFrame, AimedRings, "AimedRings");
BENCHMARK_CAPTURE(BM_AimedFamilyCopy, AimedRings, "AimedRings");

}  // namespace
