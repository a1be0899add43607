#include "projectiles/families/aimed_lines/aimed_lines.h"

#include "projectiles/core/kind_columns.h"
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
struct AimedLineTraits : kinds::KindPool<AimedShotRecord> {
  const BossRecord* boss;
  float c;
  float g;
  float d;
  float aim;
  double headingDegrees;
  const SpeedTable* speeds;
  const int* sprite;
  int cell;
  int frames;  // 0: a still shot
  ShotSize size;
  Push push;
};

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
    r.Angle = HeadingTowardsShip(r.x, r.y, K.aim, Radians(K.headingDegrees));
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
    RetireWithGroup(r, K.pool[0], K.size.margin);
    ship.Hit(r.x, r.y, K.size.box);
  }
}

template <const AimedLineTraits& K>
void DrawAimedLine() {
  DrawSquareCells<K>();
}

}  // namespace

#define AIMED_LINE KIND
#define KIND_TABLE "projectiles/families/aimed_lines/aimed_line_kinds.inc"
#define KIND_FAMILY AimedLines
#define KIND_TEMPLATES AimedLine
#define KIND_TRAITS(record) AimedLineTraits
#define KIND_ARM_PARAMETERS ()
#define KIND_ARM_ARGUMENTS ()
#define KIND_RESET(kind) ResetAimedShot
#define KIND_POOL_RESET ResetAimedLinePools
#include "projectiles/core/define_kinds.h"
#undef AIMED_LINE
