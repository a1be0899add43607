#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "projectiles/core/kind_registry.h"
#include "projectiles/core/records.h"
#include "projectiles/shared/boss_state.h"
#include "tests/projectiles/shot_fixture.h"

// The falling families (timed spreads, drop groups, timed drops) reached
// through the kind registry by name, with the bosses standing on the field.
class FallingShotTest : public ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    PlaceBosses();
  }

  // The pool reset parks the bosses as well; they come back to their places.
  static void ResetPools() {
    ResetObjectPools();
    PlaceBosses();
  }

  // Halves and quarters, so that every sum of the tests is exact.
  static void PlaceBosses() {
    PlaceBoss(Boss1, 20.5f, 10.25f);
    PlaceBoss(Boss2, -30.5f, 40.75f);
    PlaceBoss(Boss3, 10.25f, 20.5f);
  }

  static void PlaceBoss(BossRecord& boss, float fieldX, float y) {
    boss.x = static_cast<float>(layout::X0) + fieldX;
    boss.y = y;
  }

  static const kinds::Kind& KindNamed(const std::string& name) {
    const kinds::Kind* kind = kinds::FindKind(name);
    EXPECT_NE(kind, nullptr) << name;
    return *kind;
  }
  static FallingShotRecord* PoolOf(const kinds::Kind& kind) {
    EXPECT_STREQ(kind.pool.record->name, "FallingShotRecord") << kind.name;
    return static_cast<FallingShotRecord*>(kind.pool.address);
  }
  static FallingShotRecord* PoolOf(const std::string& name) { return PoolOf(KindNamed(name)); }

  static std::vector<int> ActiveRecords(const kinds::Kind& kind) {
    std::vector<int> active;
    const FallingShotRecord* pool = PoolOf(kind);
    for (int i = 0; i < kind.pool.count; ++i) {
      if (pool[i].Active != 0) active.push_back(i);
    }
    return active;
  }

  static bool Parked(const FallingShotRecord& r) { return r.Active == 0 && r.x == ParkX && r.y == ParkY; }
  static void ParkAll(const kinds::Kind& kind) {
    FallingShotRecord* pool = PoolOf(kind);
    for (int i = 0; i < kind.pool.count; ++i) {
      pool[i].Active = 0;
      pool[i].x = ParkX;
      pool[i].y = ParkY;
    }
  }

  // A record in flight at a chosen place.
  static FallingShotRecord& Fly(const kinds::Kind& kind, int i, float x, float y) {
    FallingShotRecord& r = PoolOf(kind)[i];
    r.x = x;
    r.y = y;
    r.Active = 1;
    return r;
  }

  // Calls the spawner `calls` times and returns, for each call, the records
  // it armed; each armed record is parked again at once, so that every firing
  // finds its group idle.
  static std::vector<std::vector<int>> FiringsOverCalls(const kinds::Kind& kind, int calls) {
    std::vector<std::vector<int>> firings;
    for (int c = 1; c <= calls; ++c) {
      kind.spawn();
      const std::vector<int> armed = ActiveRecords(kind);
      if (!armed.empty()) firings.push_back(armed);
      ParkAll(kind);
    }
    return firings;
  }

  // The calls of `calls` on which the spawner armed anything.
  static std::vector<int> CallsThatFire(const kinds::Kind& kind, int calls) {
    std::vector<int> at;
    for (int c = 1; c <= calls; ++c) {
      kind.spawn();
      if (!ActiveRecords(kind).empty()) at.push_back(c);
      ParkAll(kind);
    }
    return at;
  }

  static float Above(float v) { return std::nextafter(v, std::numeric_limits<float>::infinity()); }
  static float Below(float v) { return std::nextafter(v, -std::numeric_limits<float>::infinity()); }
  static float H() { return static_cast<float>(layout::H); }
  static float X0() { return static_cast<float>(layout::X0); }

  // Whether a record standing still at (dx, dy) from the ship's corner hits
  // it in one call of the kind's mover (FrameDelta 0: nothing moves).
  static bool HitsAt(const kinds::Kind& kind, int i, float dx, float dy, int active = 1) {
    FrameDelta = 0.0f;
    PlayerAlive = 1;
    FallingShotRecord& r = PoolOf(kind)[i];
    r.x = PlayerX + dx;
    r.y = PlayerY + dy;
    r.Active = active;
    kind.move();
    const bool hit = PlayerAlive == 0;
    r.Active = 0;
    r.x = ParkX;
    r.y = ParkY;
    PlayerAlive = 1;
    return hit;
  }

  // An offset beyond `bound` (on the side of `direction`), within a factor
  // of two of the nearest, at which a record placed at origin + offset is
  // seen by the mover (which takes the difference back) as lying beyond it.
  static float JustBeyond(float origin, float bound, float direction) {
    for (float step = std::numeric_limits<float>::denorm_min();; step = step * 2.0f) {
      const float offset = direction > 0.0f ? bound + step : bound - step;
      if ((origin + offset) - origin != bound) return offset;
    }
  }

  // Every edge of the box counts; just outside any edge does not.
  static void ExpectBox(const kinds::Kind& kind, int i, float xLow, float xHigh, float yLow, float yHigh) {
    SCOPED_TRACE(kind.name);
    constexpr float Up = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(HitsAt(kind, i, xLow, yLow));
    EXPECT_TRUE(HitsAt(kind, i, xHigh, yHigh));
    EXPECT_TRUE(HitsAt(kind, i, xLow, yHigh));
    EXPECT_TRUE(HitsAt(kind, i, xHigh, yLow));
    const float midX = (xLow + xHigh) / 2.0f, midY = (yLow + yHigh) / 2.0f;
    EXPECT_FALSE(HitsAt(kind, i, JustBeyond(PlayerX, xLow, -Up), midY)) << "left of the box";
    EXPECT_FALSE(HitsAt(kind, i, JustBeyond(PlayerX, xHigh, Up), midY)) << "right of the box";
    EXPECT_FALSE(HitsAt(kind, i, midX, JustBeyond(PlayerY, yLow, -Up))) << "above the box";
    EXPECT_FALSE(HitsAt(kind, i, midX, JustBeyond(PlayerY, yHigh, Up))) << "below the box";
    EXPECT_FALSE(HitsAt(kind, i, midX, midY, 0)) << "an idle record is not tested";
  }

  // The ink one drawer call leaves, with only record i on the screen at (x, y).
  static Ink DrawOne(const kinds::Kind& kind, int i, float x, float y) {
    oxDraw::ClearScreen();
    FallingShotRecord& r = PoolOf(kind)[i];
    r.x = x;
    r.y = y;
    kind.draw();
    r.x = ParkX;
    r.y = ParkY;
    return InkOnScreen();
  }
};
