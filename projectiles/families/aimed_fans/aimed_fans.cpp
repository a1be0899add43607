#include "projectiles/families/aimed_fans/aimed_fans.h"

#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

namespace {

constexpr int FanGroups = 5;

// The size class fixes the retire margin and the player box.
struct SizeClass {
  float margin;
  HitBox box;
};
constexpr SizeClass Size20{20.0f, {10.0f, 30.0f, 20.0f, 30.0f}};
constexpr SizeClass Size40{40.0f, {-10.0f, 30.0f, 0.0f, 30.0f}};

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
template <typename Record>
struct AimedFanTraits {
  Record* pool;
  int count;
  const BossRecord* boss;
  int n;
  int period;
  int fire[FanGroups];
  float c;
  float g;
  float d;
  float aim;
  float speed;
  const int* sprite;
  int cell;
  int frames;  // 0: a still shot
  SizeClass size;
};

#define AIMED_FAN(kind, record, count, clock, roles, stage, ...) \
  constexpr AimedFanTraits<record> kind{kind##Pool, count __VA_OPT__(, ) __VA_ARGS__};
#include "projectiles/families/aimed_fans/aimed_fan_kinds.inc"
#undef AIMED_FAN

// Record index of group k's first shot and the shot's place in its fan
// decide the heading: 12 degrees apart, centred on the aim.
template <const auto& K>
void ArmAimedFan(int index, int groupFirst) {
  if (index < 0 || index >= K.count) return;
  auto& r = K.pool[index];
  if (r.Active != 0) return;
  r.x = (K.boss->x + K.c) + K.g;
  r.y = K.boss->y + K.d;
  const double place = static_cast<double>(index) - static_cast<double>(groupFirst);
  r.Angle = HeadingTowardsShip(r.x, r.y, K.aim, Radians(place * 12.0 - (K.n - 1) * 6.0));
  r.Speed = K.speed;
  r.Active = 1;
}

// The counters of a pool always move together, so a group fires as a whole
// on the call whose count equals its fire value. A counter never reaches
// the period: it goes from P - 1 to 0.
template <const auto& K>
void SpawnAimedFan() {
  static_assert(K.count == FanGroups * K.n, "five groups of n");
  for (int i = 0; i < K.count; ++i) {
    auto& r = K.pool[i];
    r.FireCounter = r.FireCounter >= K.period - 1 ? 0 : r.FireCounter + 1;
  }
  for (int k = 0; k < FanGroups; ++k) {
    const int first = k * K.n;
    for (int i = first; i < first + K.n; ++i) {
      if (K.pool[i].FireCounter == K.fire[k]) ArmAimedFan<K>(i, first);
    }
  }
}

// Idle records are not touched; a shot keeps its heading and speed until it
// leaves the screen box.
template <const auto& K>
void MoveAimedFan() {
  ShipTarget ship;
  for (int i = 0; i < K.count; ++i) {
    auto& r = K.pool[i];
    if (r.Active == 0) continue;
    MoveAlongHeading(r);
    ParkIfOutside(r, K.size.margin);
    ship.Hit(r.x, r.y, K.size.box);
  }
}

template <const auto& K>
void DrawAimedFan() {
  for (int i = 0; i < K.count; ++i) {
    auto& r = K.pool[i];
    if constexpr (K.frames == 0) {
      DrawShot(r.x, r.y, 0, 0, *K.sprite, 0, 0, K.cell, K.cell);
    } else {
      DrawAnimated(r, 0, 0, *K.sprite, K.cell, K.cell, K.frames);
    }
  }
}

}  // namespace

void SpawnAimedFan1A() { SpawnAimedFan<AimedFan1A>(); }
void ArmAimedFan1A(int index, int groupFirst) { ArmAimedFan<AimedFan1A>(index, groupFirst); }
void MoveAimedFan1A() { MoveAimedFan<AimedFan1A>(); }
void DrawAimedFan1A() { DrawAimedFan<AimedFan1A>(); }

void SpawnAimedFan1B() { SpawnAimedFan<AimedFan1B>(); }
void ArmAimedFan1B(int index, int groupFirst) { ArmAimedFan<AimedFan1B>(index, groupFirst); }
void MoveAimedFan1B() { MoveAimedFan<AimedFan1B>(); }
void DrawAimedFan1B() { DrawAimedFan<AimedFan1B>(); }

void SpawnAimedFan1C() { SpawnAimedFan<AimedFan1C>(); }
void ArmAimedFan1C(int index, int groupFirst) { ArmAimedFan<AimedFan1C>(index, groupFirst); }
void MoveAimedFan1C() { MoveAimedFan<AimedFan1C>(); }
void DrawAimedFan1C() { DrawAimedFan<AimedFan1C>(); }

void SpawnAimedFan1D() { SpawnAimedFan<AimedFan1D>(); }
void ArmAimedFan1D(int index, int groupFirst) { ArmAimedFan<AimedFan1D>(index, groupFirst); }
void MoveAimedFan1D() { MoveAimedFan<AimedFan1D>(); }
void DrawAimedFan1D() { DrawAimedFan<AimedFan1D>(); }

void SpawnAimedFan2A() { SpawnAimedFan<AimedFan2A>(); }
void ArmAimedFan2A(int index, int groupFirst) { ArmAimedFan<AimedFan2A>(index, groupFirst); }
void MoveAimedFan2A() { MoveAimedFan<AimedFan2A>(); }
void DrawAimedFan2A() { DrawAimedFan<AimedFan2A>(); }

void SpawnAimedFan2B() { SpawnAimedFan<AimedFan2B>(); }
void ArmAimedFan2B(int index, int groupFirst) { ArmAimedFan<AimedFan2B>(index, groupFirst); }
void MoveAimedFan2B() { MoveAimedFan<AimedFan2B>(); }
void DrawAimedFan2B() { DrawAimedFan<AimedFan2B>(); }

void SpawnAimedFan2C() { SpawnAimedFan<AimedFan2C>(); }
void ArmAimedFan2C(int index, int groupFirst) { ArmAimedFan<AimedFan2C>(index, groupFirst); }
void MoveAimedFan2C() { MoveAimedFan<AimedFan2C>(); }
void DrawAimedFan2C() { DrawAimedFan<AimedFan2C>(); }

void SpawnAimedFan2D() { SpawnAimedFan<AimedFan2D>(); }
void ArmAimedFan2D(int index, int groupFirst) { ArmAimedFan<AimedFan2D>(index, groupFirst); }
void MoveAimedFan2D() { MoveAimedFan<AimedFan2D>(); }
void DrawAimedFan2D() { DrawAimedFan<AimedFan2D>(); }

void SpawnAimedFan2E() { SpawnAimedFan<AimedFan2E>(); }
void ArmAimedFan2E(int index, int groupFirst) { ArmAimedFan<AimedFan2E>(index, groupFirst); }
void MoveAimedFan2E() { MoveAimedFan<AimedFan2E>(); }
void DrawAimedFan2E() { DrawAimedFan<AimedFan2E>(); }

void SpawnAimedFan2F() { SpawnAimedFan<AimedFan2F>(); }
void ArmAimedFan2F(int index, int groupFirst) { ArmAimedFan<AimedFan2F>(index, groupFirst); }
void MoveAimedFan2F() { MoveAimedFan<AimedFan2F>(); }
void DrawAimedFan2F() { DrawAimedFan<AimedFan2F>(); }

void SpawnAimedFan2G() { SpawnAimedFan<AimedFan2G>(); }
void ArmAimedFan2G(int index, int groupFirst) { ArmAimedFan<AimedFan2G>(index, groupFirst); }
void MoveAimedFan2G() { MoveAimedFan<AimedFan2G>(); }
void DrawAimedFan2G() { DrawAimedFan<AimedFan2G>(); }

void SpawnAimedFan3A() { SpawnAimedFan<AimedFan3A>(); }
void ArmAimedFan3A(int index, int groupFirst) { ArmAimedFan<AimedFan3A>(index, groupFirst); }
void MoveAimedFan3A() { MoveAimedFan<AimedFan3A>(); }
void DrawAimedFan3A() { DrawAimedFan<AimedFan3A>(); }

void SpawnAimedFan3B() { SpawnAimedFan<AimedFan3B>(); }
void ArmAimedFan3B(int index, int groupFirst) { ArmAimedFan<AimedFan3B>(index, groupFirst); }
void MoveAimedFan3B() { MoveAimedFan<AimedFan3B>(); }
void DrawAimedFan3B() { DrawAimedFan<AimedFan3B>(); }

void SpawnAimedFan3C() { SpawnAimedFan<AimedFan3C>(); }
void ArmAimedFan3C(int index, int groupFirst) { ArmAimedFan<AimedFan3C>(index, groupFirst); }
void MoveAimedFan3C() { MoveAimedFan<AimedFan3C>(); }
void DrawAimedFan3C() { DrawAimedFan<AimedFan3C>(); }

void SpawnAimedFan3D() { SpawnAimedFan<AimedFan3D>(); }
void ArmAimedFan3D(int index, int groupFirst) { ArmAimedFan<AimedFan3D>(index, groupFirst); }
void MoveAimedFan3D() { MoveAimedFan<AimedFan3D>(); }
void DrawAimedFan3D() { DrawAimedFan<AimedFan3D>(); }

void SpawnAimedFan3E() { SpawnAimedFan<AimedFan3E>(); }
void ArmAimedFan3E(int index, int groupFirst) { ArmAimedFan<AimedFan3E>(index, groupFirst); }
void MoveAimedFan3E() { MoveAimedFan<AimedFan3E>(); }
void DrawAimedFan3E() { DrawAimedFan<AimedFan3E>(); }

void SpawnAimedFan3F() { SpawnAimedFan<AimedFan3F>(); }
void ArmAimedFan3F(int index, int groupFirst) { ArmAimedFan<AimedFan3F>(index, groupFirst); }
void MoveAimedFan3F() { MoveAimedFan<AimedFan3F>(); }
void DrawAimedFan3F() { DrawAimedFan<AimedFan3F>(); }

void SpawnAimedFan3G() { SpawnAimedFan<AimedFan3G>(); }
void ArmAimedFan3G(int index, int groupFirst) { ArmAimedFan<AimedFan3G>(index, groupFirst); }
void MoveAimedFan3G() { MoveAimedFan<AimedFan3G>(); }
void DrawAimedFan3G() { DrawAimedFan<AimedFan3G>(); }

void SpawnAimedFan3H() { SpawnAimedFan<AimedFan3H>(); }
void ArmAimedFan3H(int index, int groupFirst) { ArmAimedFan<AimedFan3H>(index, groupFirst); }
void MoveAimedFan3H() { MoveAimedFan<AimedFan3H>(); }
void DrawAimedFan3H() { DrawAimedFan<AimedFan3H>(); }

void SpawnAimedFan3I() { SpawnAimedFan<AimedFan3I>(); }
void ArmAimedFan3I(int index, int groupFirst) { ArmAimedFan<AimedFan3I>(index, groupFirst); }
void MoveAimedFan3I() { MoveAimedFan<AimedFan3I>(); }
void DrawAimedFan3I() { DrawAimedFan<AimedFan3I>(); }

void SpawnAimedFan3J() { SpawnAimedFan<AimedFan3J>(); }
void ArmAimedFan3J(int index, int groupFirst) { ArmAimedFan<AimedFan3J>(index, groupFirst); }
void MoveAimedFan3J() { MoveAimedFan<AimedFan3J>(); }
void DrawAimedFan3J() { DrawAimedFan<AimedFan3J>(); }

void SpawnAimedFan3K() { SpawnAimedFan<AimedFan3K>(); }
void ArmAimedFan3K(int index, int groupFirst) { ArmAimedFan<AimedFan3K>(index, groupFirst); }
void MoveAimedFan3K() { MoveAimedFan<AimedFan3K>(); }
void DrawAimedFan3K() { DrawAimedFan<AimedFan3K>(); }

void SpawnAimedFan3L() { SpawnAimedFan<AimedFan3L>(); }
void ArmAimedFan3L(int index, int groupFirst) { ArmAimedFan<AimedFan3L>(index, groupFirst); }
void MoveAimedFan3L() { MoveAimedFan<AimedFan3L>(); }
void DrawAimedFan3L() { DrawAimedFan<AimedFan3L>(); }

void SpawnAimedFan3M() { SpawnAimedFan<AimedFan3M>(); }
void ArmAimedFan3M(int index, int groupFirst) { ArmAimedFan<AimedFan3M>(index, groupFirst); }
void MoveAimedFan3M() { MoveAimedFan<AimedFan3M>(); }
void DrawAimedFan3M() { DrawAimedFan<AimedFan3M>(); }

void SpawnAimedFan3N() { SpawnAimedFan<AimedFan3N>(); }
void ArmAimedFan3N(int index, int groupFirst) { ArmAimedFan<AimedFan3N>(index, groupFirst); }
void MoveAimedFan3N() { MoveAimedFan<AimedFan3N>(); }
void DrawAimedFan3N() { DrawAimedFan<AimedFan3N>(); }

void SpawnAimedFan3O() { SpawnAimedFan<AimedFan3O>(); }
void ArmAimedFan3O(int index, int groupFirst) { ArmAimedFan<AimedFan3O>(index, groupFirst); }
void MoveAimedFan3O() { MoveAimedFan<AimedFan3O>(); }
void DrawAimedFan3O() { DrawAimedFan<AimedFan3O>(); }

void SpawnAimedFan3P() { SpawnAimedFan<AimedFan3P>(); }
void ArmAimedFan3P(int index, int groupFirst) { ArmAimedFan<AimedFan3P>(index, groupFirst); }
void MoveAimedFan3P() { MoveAimedFan<AimedFan3P>(); }
void DrawAimedFan3P() { DrawAimedFan<AimedFan3P>(); }

void SpawnAimedFan3Q() { SpawnAimedFan<AimedFan3Q>(); }
void ArmAimedFan3Q(int index, int groupFirst) { ArmAimedFan<AimedFan3Q>(index, groupFirst); }
void MoveAimedFan3Q() { MoveAimedFan<AimedFan3Q>(); }
void DrawAimedFan3Q() { DrawAimedFan<AimedFan3Q>(); }

void SpawnAimedFan3R() { SpawnAimedFan<AimedFan3R>(); }
void ArmAimedFan3R(int index, int groupFirst) { ArmAimedFan<AimedFan3R>(index, groupFirst); }
void MoveAimedFan3R() { MoveAimedFan<AimedFan3R>(); }
void DrawAimedFan3R() { DrawAimedFan<AimedFan3R>(); }

void SpawnAimedFan3S() { SpawnAimedFan<AimedFan3S>(); }
void ArmAimedFan3S(int index, int groupFirst) { ArmAimedFan<AimedFan3S>(index, groupFirst); }
void MoveAimedFan3S() { MoveAimedFan<AimedFan3S>(); }
void DrawAimedFan3S() { DrawAimedFan<AimedFan3S>(); }

void SpawnAimedFan3T() { SpawnAimedFan<AimedFan3T>(); }
void ArmAimedFan3T(int index, int groupFirst) { ArmAimedFan<AimedFan3T>(index, groupFirst); }
void MoveAimedFan3T() { MoveAimedFan<AimedFan3T>(); }
void DrawAimedFan3T() { DrawAimedFan<AimedFan3T>(); }

void SpawnAimedFan3U() { SpawnAimedFan<AimedFan3U>(); }
void ArmAimedFan3U(int index, int groupFirst) { ArmAimedFan<AimedFan3U>(index, groupFirst); }
void MoveAimedFan3U() { MoveAimedFan<AimedFan3U>(); }
void DrawAimedFan3U() { DrawAimedFan<AimedFan3U>(); }

void SpawnAimedFan3V() { SpawnAimedFan<AimedFan3V>(); }
void ArmAimedFan3V(int index, int groupFirst) { ArmAimedFan<AimedFan3V>(index, groupFirst); }
void MoveAimedFan3V() { MoveAimedFan<AimedFan3V>(); }
void DrawAimedFan3V() { DrawAimedFan<AimedFan3V>(); }

void SpawnAimedFan3W() { SpawnAimedFan<AimedFan3W>(); }
void ArmAimedFan3W(int index, int groupFirst) { ArmAimedFan<AimedFan3W>(index, groupFirst); }
void MoveAimedFan3W() { MoveAimedFan<AimedFan3W>(); }
void DrawAimedFan3W() { DrawAimedFan<AimedFan3W>(); }
