#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "projectiles/core/kind_registry.h"
#include "projectiles/core/shot_algorithms.h"
#include "tests/projectiles/shot_fixture.h"

namespace {

std::vector<const kinds::Kind*> AllKinds() {
  std::vector<const kinds::Kind*> all;
  for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
    for (int i = 0; i < list->count; ++i) all.push_back(&list->kinds[i]);
  }
  return all;
}

// Where the ship can stand: its clamp, corners included.
std::vector<std::pair<float, float>> ShipPositions() {
  std::vector<std::pair<float, float>> at;
  std::vector<int> xs, ys;
  for (int x = layout::X0; x < layout::X0 + 300; x += 50) xs.push_back(x);
  xs.push_back(layout::X0 + 300);
  for (int y = layout::H - 380; y < layout::H - 60; y += 40) ys.push_back(y);
  ys.push_back(layout::H - 60);
  for (int x : xs)
    for (int y : ys) at.emplace_back(static_cast<float>(x), static_cast<float>(y));
  return at;
}

// A record's position as floats, whichever type it is.
std::pair<float, float> PositionOf(const kinds::Kind& kind, const unsigned char* record) {
  const registry::Field* x = registry::FindField(*kind.pool.record, "x");
  const registry::Field* y = registry::FindField(*kind.pool.record, "y");
  if (x->type == registry::ValueType::Int32) {
    std::int32_t ix, iy;
    std::memcpy(&ix, record + x->offset, sizeof ix);
    std::memcpy(&iy, record + y->offset, sizeof iy);
    return {static_cast<float>(ix), static_cast<float>(iy)};
  }
  float fx, fy;
  std::memcpy(&fx, record + x->offset, sizeof fx);
  std::memcpy(&fy, record + y->offset, sizeof fy);
  return {fx, fy};
}

class KindSweepTest : public ShotTest {};

// A parked record stays idle and out of sight, whatever its mover does with
// it (some kinds drift idle records sideways on the park row), and never
// touches the ship.
TEST_F(KindSweepTest, NoMoverMovesAParkedRecordIntoPlayOrHitsTheShipFromOne) {
  for (const kinds::Kind* kind : AllKinds()) {
    SCOPED_TRACE(kind->name);
    const registry::Field* x = registry::FindField(*kind->pool.record, "x");
    ASSERT_NE(x, nullptr);
    const auto* pool = static_cast<const unsigned char*>(kind->pool.address);
    const std::vector<unsigned char> parked(pool, pool + kind->pool.size);
    for (const auto& [shipX, shipY] : ShipPositions()) {
      PlayerX = shipX;
      PlayerY = shipY;
      PlayerAlive = 1;
      kind->move();
      ASSERT_EQ(PlayerAlive, 1) << "ship at " << shipX << ", " << shipY;
    }
    for (int i = 0; i < kind->pool.count; ++i) {
      const std::size_t size = kind->pool.record->size;
      const unsigned char* now = pool + i * size;
      const unsigned char* before = parked.data() + i * size;
      for (std::size_t b = 0; b < size; b += 4) {
        if (b == x->offset) continue;
        ASSERT_EQ(std::memcmp(now + b, before + b, 4), 0) << "record " << i << ", bytes " << b;
      }
      const auto [rx, ry] = PositionOf(*kind, now);
      EXPECT_TRUE(OutsideScreenBox(rx, ry, 40.0f)) << "record " << i;
    }
  }
}

TEST_F(KindSweepTest, AfterTheResetNoDrawerPutsAnythingOnTheScreen) {
  for (const kinds::Kind* kind : AllKinds()) {
    kind->draw();
    ASSERT_EQ(InkOnScreen().pixels, 0) << kind->name;
  }
}

// The drawers run every frame whether or not a kind ever fires; a few
// hundred frames of every mover and drawer leave every pool parked.
TEST_F(KindSweepTest, ManyFramesOfEveryKindKeepEveryPoolIdle) {
  for (int frame = 0; frame < 300; ++frame) {
    for (const kinds::Kind* kind : AllKinds()) {
      kind->move();
      kind->draw();
    }
  }
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_EQ(InkOnScreen().pixels, 0);
  const registry::Field* active = nullptr;
  for (const kinds::Kind* kind : AllKinds()) {
    active = registry::FindField(*kind->pool.record, "Active");
    ASSERT_NE(active, nullptr) << kind->name;
    for (int i = 0; i < kind->pool.count; ++i) {
      std::int32_t flag;
      std::memcpy(&flag, static_cast<const unsigned char*>(kind->pool.address) + i * kind->pool.record->size +
                             active->offset,
                  sizeof flag);
      EXPECT_EQ(flag, 0) << kind->name << "[" << i << "]";
    }
  }
}

}  // namespace
