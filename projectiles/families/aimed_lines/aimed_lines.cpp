#include "projectiles/families/aimed_lines/aimed_lines.h"

#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

namespace {

// One speed per slot, slot 0 (the slowest, which the retire test watches)
// first.
struct SpeedTable {
  int count;
  float speeds[8];
};
constexpr SpeedTable FastFive{5, {260.0f, 280.0f, 300.0f, 320.0f, 340.0f}};
constexpr SpeedTable SlowFive{5, {170.0f, 200.0f, 230.0f, 250.0f, 270.0f}};
constexpr SpeedTable FastEight{8, {260.0f, 280.0f, 300.0f, 320.0f, 340.0f, 360.0f, 380.0f, 400.0f}};
constexpr const SpeedTable* NoSpeeds = nullptr;
// The emitter and heading columns of a kind that has no spawner.
constexpr float Unfired = 0.0f;

// Two stage-3 lines are pushed sideways, and down, early in their flight.
enum class Push { None, Left, Right };

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct AimedLineTraits {
  AimedShotRecord* pool;
  int count;
  const BossRecord* boss;
  float c;
  float g;
  float d;
  float aim;
  float headingOffset;  // radians, from the row's degrees
  const SpeedTable* speeds;
  const int* sprite;
  int cell;
  int frames;  // 0: a still shot
  float margin;
  HitBox box;
  Push push;
};

#define AIMED_LINE(kind, record, count, clock, roles, stage, boss, c, g, d, aim, degrees, ...) \
  constexpr AimedLineTraits kind{kind##Pool, count, boss, c, g, d, aim, Radians(degrees), __VA_ARGS__};
#include "projectiles/families/aimed_lines/aimed_line_kinds.inc"
#undef AIMED_LINE

// Fills every idle slot with a new line: all from the emitter on one heading,
// each slot with its own speed. The line's slots go idle together, so one
// call fills the whole pool or nothing.
template <const AimedLineTraits& K>
void SpawnAimedLine() {
  static_assert(K.speeds != nullptr && K.speeds->count == K.count, "one speed per slot");
  for (int i = 0; i < K.count; ++i) {
    AimedShotRecord& r = K.pool[i];
    if (r.Active != 0) continue;
    r.Active = 1;
    r.y = K.boss->y + K.d;
    r.x = (K.boss->x + K.c) + K.g;
    for (int slot = 0; slot < K.count; ++slot) K.pool[slot].Speed = K.speeds->speeds[slot];
    r.Angle = HeadingTowardsShip(r.x, r.y, K.aim, K.headingOffset);
    if constexpr (K.push != Push::None) r.Phase = 0.0f;
  }
}

// The push, proportional to the shot's own speed, keeps the line straight
// through the emitter while it turns; it stops once the phase has passed 300.
template <const AimedLineTraits& K>
void PushSideways(AimedShotRecord& r) {
  r.Phase = r.Phase + 260.0f * FrameDelta;
  if (r.Phase <= 300.0f) {
    const float t = r.Speed * FrameDelta;
    if constexpr (K.push == Push::Left) {
      r.x = r.x - 0.5f * t;
    } else {
      r.x = r.x + 0.5f * t;
    }
    r.y = r.y + t / 10.0f;
  }
  if (r.Phase > 300.0f) r.Phase = 300.0f;
}

// Every slot is retired and hit-tested, idle or not: a retired line waits
// outside the screen box, where no player box reaches.
template <const AimedLineTraits& K>
void MoveAimedLine() {
  ShipTarget ship;
  for (int i = 0; i < K.count; ++i) {
    AimedShotRecord& r = K.pool[i];
    if (r.Active != 0) {
      if constexpr (K.push != Push::None) PushSideways<K>(r);
      MoveAlongHeading(r);
    }
    RetireWithGroup(r, K.pool[0], K.margin);
    ship.Hit(r.x, r.y, K.box);
  }
}

template <const AimedLineTraits& K>
void DrawAimedLine() {
  for (int i = 0; i < K.count; ++i) {
    AimedShotRecord& r = K.pool[i];
    if constexpr (K.frames == 0) {
      DrawShot(r.x, r.y, 0, 0, *K.sprite, 0, 0, K.cell, K.cell);
    } else {
      DrawAnimated(r, 0, 0, *K.sprite, K.cell, K.cell, K.frames);
    }
  }
}

}  // namespace

void SpawnAimedLine1A() { SpawnAimedLine<AimedLine1A>(); }
void MoveAimedLine1A() { MoveAimedLine<AimedLine1A>(); }
void DrawAimedLine1A() { DrawAimedLine<AimedLine1A>(); }

void SpawnAimedLine1B() { SpawnAimedLine<AimedLine1B>(); }
void MoveAimedLine1B() { MoveAimedLine<AimedLine1B>(); }
void DrawAimedLine1B() { DrawAimedLine<AimedLine1B>(); }

void SpawnAimedLine1C() { SpawnAimedLine<AimedLine1C>(); }
void MoveAimedLine1C() { MoveAimedLine<AimedLine1C>(); }
void DrawAimedLine1C() { DrawAimedLine<AimedLine1C>(); }

void SpawnAimedLine1D() { SpawnAimedLine<AimedLine1D>(); }
void MoveAimedLine1D() { MoveAimedLine<AimedLine1D>(); }
void DrawAimedLine1D() { DrawAimedLine<AimedLine1D>(); }

void SpawnAimedLine1E() { SpawnAimedLine<AimedLine1E>(); }
void MoveAimedLine1E() { MoveAimedLine<AimedLine1E>(); }
void DrawAimedLine1E() { DrawAimedLine<AimedLine1E>(); }

void SpawnAimedLine1F() { SpawnAimedLine<AimedLine1F>(); }
void MoveAimedLine1F() { MoveAimedLine<AimedLine1F>(); }
void DrawAimedLine1F() { DrawAimedLine<AimedLine1F>(); }

void SpawnAimedLine1G() { SpawnAimedLine<AimedLine1G>(); }
void MoveAimedLine1G() { MoveAimedLine<AimedLine1G>(); }
void DrawAimedLine1G() { DrawAimedLine<AimedLine1G>(); }

void SpawnAimedLine1H() { SpawnAimedLine<AimedLine1H>(); }
void MoveAimedLine1H() { MoveAimedLine<AimedLine1H>(); }
void DrawAimedLine1H() { DrawAimedLine<AimedLine1H>(); }

void SpawnAimedLine1I() { SpawnAimedLine<AimedLine1I>(); }
void MoveAimedLine1I() { MoveAimedLine<AimedLine1I>(); }
void DrawAimedLine1I() { DrawAimedLine<AimedLine1I>(); }

void SpawnAimedLine1J() { SpawnAimedLine<AimedLine1J>(); }
void MoveAimedLine1J() { MoveAimedLine<AimedLine1J>(); }
void DrawAimedLine1J() { DrawAimedLine<AimedLine1J>(); }

void SpawnAimedLine2A() { SpawnAimedLine<AimedLine2A>(); }
void MoveAimedLine2A() { MoveAimedLine<AimedLine2A>(); }
void DrawAimedLine2A() { DrawAimedLine<AimedLine2A>(); }

void SpawnAimedLine2B() { SpawnAimedLine<AimedLine2B>(); }
void MoveAimedLine2B() { MoveAimedLine<AimedLine2B>(); }
void DrawAimedLine2B() { DrawAimedLine<AimedLine2B>(); }

void SpawnAimedLine2C() { SpawnAimedLine<AimedLine2C>(); }
void MoveAimedLine2C() { MoveAimedLine<AimedLine2C>(); }
void DrawAimedLine2C() { DrawAimedLine<AimedLine2C>(); }

void SpawnAimedLine2D() { SpawnAimedLine<AimedLine2D>(); }
void MoveAimedLine2D() { MoveAimedLine<AimedLine2D>(); }
void DrawAimedLine2D() { DrawAimedLine<AimedLine2D>(); }

void SpawnAimedLine2E() { SpawnAimedLine<AimedLine2E>(); }
void MoveAimedLine2E() { MoveAimedLine<AimedLine2E>(); }
void DrawAimedLine2E() { DrawAimedLine<AimedLine2E>(); }

void SpawnAimedLine2F() { SpawnAimedLine<AimedLine2F>(); }
void MoveAimedLine2F() { MoveAimedLine<AimedLine2F>(); }
void DrawAimedLine2F() { DrawAimedLine<AimedLine2F>(); }

void SpawnAimedLine2G() { SpawnAimedLine<AimedLine2G>(); }
void MoveAimedLine2G() { MoveAimedLine<AimedLine2G>(); }
void DrawAimedLine2G() { DrawAimedLine<AimedLine2G>(); }

void SpawnAimedLine2H() { SpawnAimedLine<AimedLine2H>(); }
void MoveAimedLine2H() { MoveAimedLine<AimedLine2H>(); }
void DrawAimedLine2H() { DrawAimedLine<AimedLine2H>(); }

void SpawnAimedLine2I() { SpawnAimedLine<AimedLine2I>(); }
void MoveAimedLine2I() { MoveAimedLine<AimedLine2I>(); }
void DrawAimedLine2I() { DrawAimedLine<AimedLine2I>(); }

void SpawnAimedLine2J() { SpawnAimedLine<AimedLine2J>(); }
void MoveAimedLine2J() { MoveAimedLine<AimedLine2J>(); }
void DrawAimedLine2J() { DrawAimedLine<AimedLine2J>(); }

void SpawnAimedLine2K() { SpawnAimedLine<AimedLine2K>(); }
void MoveAimedLine2K() { MoveAimedLine<AimedLine2K>(); }
void DrawAimedLine2K() { DrawAimedLine<AimedLine2K>(); }

void SpawnAimedLine2L() { SpawnAimedLine<AimedLine2L>(); }
void MoveAimedLine2L() { MoveAimedLine<AimedLine2L>(); }
void DrawAimedLine2L() { DrawAimedLine<AimedLine2L>(); }

void SpawnAimedLine3A() { SpawnAimedLine<AimedLine3A>(); }
void MoveAimedLine3A() { MoveAimedLine<AimedLine3A>(); }
void DrawAimedLine3A() { DrawAimedLine<AimedLine3A>(); }

void MoveAimedLine3B() { MoveAimedLine<AimedLine3B>(); }
void DrawAimedLine3B() { DrawAimedLine<AimedLine3B>(); }

void MoveAimedLine3C() { MoveAimedLine<AimedLine3C>(); }
void DrawAimedLine3C() { DrawAimedLine<AimedLine3C>(); }

void MoveAimedLine3D() { MoveAimedLine<AimedLine3D>(); }
void DrawAimedLine3D() { DrawAimedLine<AimedLine3D>(); }

void MoveAimedLine3E() { MoveAimedLine<AimedLine3E>(); }
void DrawAimedLine3E() { DrawAimedLine<AimedLine3E>(); }

void MoveAimedLine3F() { MoveAimedLine<AimedLine3F>(); }
void DrawAimedLine3F() { DrawAimedLine<AimedLine3F>(); }

void SpawnAimedLine3G() { SpawnAimedLine<AimedLine3G>(); }
void MoveAimedLine3G() { MoveAimedLine<AimedLine3G>(); }
void DrawAimedLine3G() { DrawAimedLine<AimedLine3G>(); }

void SpawnAimedLine3H() { SpawnAimedLine<AimedLine3H>(); }
void MoveAimedLine3H() { MoveAimedLine<AimedLine3H>(); }
void DrawAimedLine3H() { DrawAimedLine<AimedLine3H>(); }

void SpawnAimedLine3I() { SpawnAimedLine<AimedLine3I>(); }
void MoveAimedLine3I() { MoveAimedLine<AimedLine3I>(); }
void DrawAimedLine3I() { DrawAimedLine<AimedLine3I>(); }

void SpawnAimedLine3J() { SpawnAimedLine<AimedLine3J>(); }
void MoveAimedLine3J() { MoveAimedLine<AimedLine3J>(); }
void DrawAimedLine3J() { DrawAimedLine<AimedLine3J>(); }

void SpawnAimedLine3K() { SpawnAimedLine<AimedLine3K>(); }
void MoveAimedLine3K() { MoveAimedLine<AimedLine3K>(); }
void DrawAimedLine3K() { DrawAimedLine<AimedLine3K>(); }

void MoveAimedLine3L() { MoveAimedLine<AimedLine3L>(); }
void DrawAimedLine3L() { DrawAimedLine<AimedLine3L>(); }

void SpawnAimedLine3M() { SpawnAimedLine<AimedLine3M>(); }
void MoveAimedLine3M() { MoveAimedLine<AimedLine3M>(); }
void DrawAimedLine3M() { DrawAimedLine<AimedLine3M>(); }

void SpawnAimedLine3N() { SpawnAimedLine<AimedLine3N>(); }
void MoveAimedLine3N() { MoveAimedLine<AimedLine3N>(); }
void DrawAimedLine3N() { DrawAimedLine<AimedLine3N>(); }

void MoveAimedLine3O() { MoveAimedLine<AimedLine3O>(); }
void DrawAimedLine3O() { DrawAimedLine<AimedLine3O>(); }

void MoveAimedLine3P() { MoveAimedLine<AimedLine3P>(); }
void DrawAimedLine3P() { DrawAimedLine<AimedLine3P>(); }

void MoveAimedLine3Q() { MoveAimedLine<AimedLine3Q>(); }
void DrawAimedLine3Q() { DrawAimedLine<AimedLine3Q>(); }

void MoveAimedLine3R() { MoveAimedLine<AimedLine3R>(); }
void DrawAimedLine3R() { DrawAimedLine<AimedLine3R>(); }

void SpawnAimedLine3S() { SpawnAimedLine<AimedLine3S>(); }
void MoveAimedLine3S() { MoveAimedLine<AimedLine3S>(); }
void DrawAimedLine3S() { DrawAimedLine<AimedLine3S>(); }

void SpawnAimedLine3T() { SpawnAimedLine<AimedLine3T>(); }
void MoveAimedLine3T() { MoveAimedLine<AimedLine3T>(); }
void DrawAimedLine3T() { DrawAimedLine<AimedLine3T>(); }

void SpawnAimedLine3U() { SpawnAimedLine<AimedLine3U>(); }
void MoveAimedLine3U() { MoveAimedLine<AimedLine3U>(); }
void DrawAimedLine3U() { DrawAimedLine<AimedLine3U>(); }

void SpawnAimedLine3V() { SpawnAimedLine<AimedLine3V>(); }
void MoveAimedLine3V() { MoveAimedLine<AimedLine3V>(); }
void DrawAimedLine3V() { DrawAimedLine<AimedLine3V>(); }

void SpawnAimedLine3W() { SpawnAimedLine<AimedLine3W>(); }
void MoveAimedLine3W() { MoveAimedLine<AimedLine3W>(); }
void DrawAimedLine3W() { DrawAimedLine<AimedLine3W>(); }

void SpawnAimedLine3X() { SpawnAimedLine<AimedLine3X>(); }
void MoveAimedLine3X() { MoveAimedLine<AimedLine3X>(); }
void DrawAimedLine3X() { DrawAimedLine<AimedLine3X>(); }

void SpawnAimedLine3Y() { SpawnAimedLine<AimedLine3Y>(); }
void MoveAimedLine3Y() { MoveAimedLine<AimedLine3Y>(); }
void DrawAimedLine3Y() { DrawAimedLine<AimedLine3Y>(); }

void SpawnAimedLine3Z() { SpawnAimedLine<AimedLine3Z>(); }
void MoveAimedLine3Z() { MoveAimedLine<AimedLine3Z>(); }
void DrawAimedLine3Z() { DrawAimedLine<AimedLine3Z>(); }

void SpawnAimedLine3AA() { SpawnAimedLine<AimedLine3AA>(); }
void MoveAimedLine3AA() { MoveAimedLine<AimedLine3AA>(); }
void DrawAimedLine3AA() { DrawAimedLine<AimedLine3AA>(); }

void SpawnAimedLine3AB() { SpawnAimedLine<AimedLine3AB>(); }
void MoveAimedLine3AB() { MoveAimedLine<AimedLine3AB>(); }
void DrawAimedLine3AB() { DrawAimedLine<AimedLine3AB>(); }

void SpawnAimedLine3AC() { SpawnAimedLine<AimedLine3AC>(); }
void MoveAimedLine3AC() { MoveAimedLine<AimedLine3AC>(); }
void DrawAimedLine3AC() { DrawAimedLine<AimedLine3AC>(); }

void SpawnAimedLine3AD() { SpawnAimedLine<AimedLine3AD>(); }
void MoveAimedLine3AD() { MoveAimedLine<AimedLine3AD>(); }
void DrawAimedLine3AD() { DrawAimedLine<AimedLine3AD>(); }
