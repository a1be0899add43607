#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/boss_state.h"
#include "tests/projectiles/aimed_support.h"
#include "tests/projectiles/shot_fixture.h"

namespace {

std::vector<const kinds::Kind*> AimedKinds() {
  std::vector<const kinds::Kind*> all;
  for (const char* family : {"AimedLines", "AimedFans", "AimedRings"}) {
    for (const kinds::Kind* kind : aimed::FamilyKinds(family)) all.push_back(kind);
  }
  return all;
}

// Where a record is, whichever float record type it has.
std::pair<float, float> PositionOf(const kinds::Kind& kind, int i) {
  const auto* record = static_cast<const unsigned char*>(kind.pool.address) + i * kind.pool.record->size;
  float x, y;
  std::memcpy(&x, record + registry::FindField(*kind.pool.record, "x")->offset, sizeof x);
  std::memcpy(&y, record + registry::FindField(*kind.pool.record, "y")->offset, sizeof y);
  return {x, y};
}

class AimedSweepTest : public ShotTest {
 protected:
  // The ship wanders over its clamp, a different place every frame.
  static void MoveShip(int frame) {
    PlayerX = static_cast<float>(layout::X0 + (frame * 37) % 301);
    PlayerY = static_cast<float>(layout::H - 380 + (frame * 53) % 321);
    PlayerAlive = 1;
  }
};

// The kinds that nothing arms keep their parked pools through a thousand
// frames of their movers and drawers: nothing moves, nothing shows, nothing
// hits. Only the animated drawers' frames step.
TEST_F(AimedSweepTest, KindsWithoutASpawnerStayParkedThroughAThousandFrames) {
  int unarmed = 0;
  for (const kinds::Kind* kind : AimedKinds()) {
    if (kind->spawn != nullptr) continue;
    SCOPED_TRACE(kind->name);
    ++unarmed;
    const auto* pool = static_cast<const unsigned char*>(kind->pool.address);
    const std::vector<unsigned char> parked(pool, pool + kind->pool.size);
    const std::size_t frameOffset = registry::FindField(*kind->pool.record, "Frame")->offset;
    for (int frame = 0; frame < 1000; ++frame) {
      MoveShip(frame);
      kind->move();
      kind->draw();
      ASSERT_EQ(PlayerAlive, 1) << "frame " << frame;
    }
    EXPECT_EQ(InkOnScreen().pixels, 0);
    for (int i = 0; i < kind->pool.count; ++i) {
      const std::size_t size = kind->pool.record->size;
      for (std::size_t b = 0; b < size; b += 4) {
        if (b == frameOffset) continue;
        ASSERT_EQ(std::memcmp(pool + i * size + b, parked.data() + i * size + b, 4), 0) << i << ", " << b;
      }
    }
  }
  EXPECT_EQ(unarmed, 10 + 3);
}

// Every kind that fires, fired by its spawner for a thousand frames from a
// boss on the field at a wandering ship: once the firing stops, every shot
// leaves the screen and goes idle, and nothing of the pools shows.
TEST_F(AimedSweepTest, EveryFiredShotFliesOffAndGoesIdle) {
  for (BossRecord* boss : {&Boss1, &Boss2, &Boss3}) aimed::PlaceBoss(*boss, static_cast<float>(layout::X0) - 20.0f, 20.0f);
  std::vector<const kinds::Kind*> firing;
  for (const kinds::Kind* kind : AimedKinds()) {
    if (kind->spawn != nullptr) firing.push_back(kind);
  }
  ASSERT_EQ(firing.size(), 42u + 34u + 2u);
  int fired = 0;
  for (int frame = 0; frame < 1000; ++frame) {
    MoveShip(frame);
    for (const kinds::Kind* kind : firing) kind->spawn();
    for (const kinds::Kind* kind : firing) {
      kind->move();
      kind->draw();
    }
  }
  for (const kinds::Kind* kind : firing) {
    for (int i = 0; i < kind->pool.count; ++i) fired += *aimed::IntField(*kind, i, "Active");
  }
  EXPECT_GT(fired, 500);

  for (int frame = 0; frame < 600; ++frame) {
    MoveShip(frame);
    for (const kinds::Kind* kind : firing) {
      kind->move();
      kind->draw();
    }
  }
  for (const kinds::Kind* kind : firing) {
    SCOPED_TRACE(kind->name);
    for (int i = 0; i < kind->pool.count; ++i) {
      EXPECT_EQ(*aimed::IntField(*kind, i, "Active"), 0) << i;
      const auto [x, y] = PositionOf(*kind, i);
      EXPECT_TRUE(OutsideScreenBox(x, y, 20.0f)) << i << " at " << x << ", " << y;
    }
  }
  oxDraw::ClearScreen();
  for (const kinds::Kind* kind : firing) kind->draw();
  EXPECT_EQ(InkOnScreen().pixels, 0);
}

}  // namespace
