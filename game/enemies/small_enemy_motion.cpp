#include <iterator>

#include "engine/ox_system.h"
#include "engine/random.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/small_enemies.h"
#include "layouts/layout.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/ship_state.h"

namespace {

// Closed intervals of the pattern timer. A timer between two rows (20.5 in
// table A) matches none and leaves the speeds as they were.
struct SpeedRow {
  float from;
  float to;
  float vy;
  float vx;
};

// Patterns 3 and 4 fall at a constant 120 px/s; only vx comes from here.
constexpr SpeedRow TableA[] = {
    {0, 20, 0, 10},     {21, 40, 0, 15},    {41, 60, 0, 20},    {61, 80, 0, 30},   {81, 100, 0, 40},
    {101, 120, 0, 70},  {121, 140, 0, 120}, {141, 160, 0, 160}, {161, 380, 0, 180},
};

constexpr SpeedRow TableB[] = {
    {0, 10, 220, 0},    {11, 20, 220, 40},  {21, 30, 220, 110}, {31, 40, 220, 160}, {41, 50, 220, 210},
    {51, 60, 220, 255}, {61, 70, 220, 310}, {71, 80, 220, 240}, {81, 90, 220, 180}, {91, 200, 0, 90},
};

constexpr SpeedRow TableC[] = {
    {0, 10, 320, 0},        {11, 20, 280, 40},      {21, 30, 260, 110},     {31, 40, 240, 160},
    {41, 50, 220, 180},     {51, 60, 220, 200},     {61, 70, 220, 220},     {71, 80, 220, 200},
    {81, 90, 120, 180},     {91, 100, 0, 90},       {101, 110, -90, 0},     {111, 120, -130, -30},
    {121, 130, -160, -60},  {131, 140, -190, -90},  {141, 150, -220, -180}, {151, 260, -220, -240},
};

const SpeedRow* FindRow(const SpeedRow* table, int count, float t) {
  for (int i = 0; i < count; ++i) {
    if (table[i].from <= t && t <= table[i].to) return &table[i];
  }
  return nullptr;
}

// One table-driven pattern (3 to 8): the position moves with last frame's
// speeds, then the timer advances and the table sets the speeds for the next
// frame. `sideways` is +1 or -1 (the mirrored pattern).
struct TablePattern {
  const SpeedRow* table;
  int rows;
  float timerRate;  // per second
  float wrapAt;
  bool constantFall;  // y at 120 px/s and only vx from the table
};

const TablePattern PatternA{TableA, static_cast<int>(std::size(TableA)), 10.0f, 381.0f, true};
const TablePattern PatternB{TableB, static_cast<int>(std::size(TableB)), 40.0f, 201.0f, false};
const TablePattern PatternC{TableC, static_cast<int>(std::size(TableC)), 80.0f, 261.0f, false};

void FlyByTable(SmallEnemyRecord& e, const TablePattern& p, bool mirrored, float dt) {
  e.y = e.y + (p.constantFall ? 120.0f * dt : e.vy * dt);
  if (mirrored) {
    e.x = e.x - e.vx * dt;
  } else {
    e.x = e.x + e.vx * dt;
  }
  e.Timer = e.Timer + p.timerRate * dt;
  if (const SpeedRow* row = FindRow(p.table, p.rows, e.Timer)) {
    if (!p.constantFall) e.vy = row->vy;
    e.vx = row->vx;
  }
  if (e.Timer >= p.wrapAt) e.Timer = 0.0f;
}

constexpr float OneDegree = 0.017453292f;
constexpr float FullTurn = 6.2831855f;
constexpr float CirclingSpeed = 170.0f;

// Speed is written after the move, so the very first circling move of a
// program run, with Speed still 0, stands still.
void Circle(SmallEnemyRecord& e, bool clockwise, float dt) {
  if (clockwise) {
    e.y = e.y + SinF(e.Angle) * e.Speed * dt;
    e.x = e.x - CosF(e.Angle) * e.Speed * dt;
    e.Speed = CirclingSpeed;
    e.Angle = e.Angle + OneDegree;
    if (e.Angle >= FullTurn) e.Angle = OneDegree;
  } else {
    e.y = e.y - SinF(e.Angle) * e.Speed * dt;
    e.x = e.x + CosF(e.Angle) * e.Speed * dt;
    e.Speed = CirclingSpeed;
    e.Angle = e.Angle - OneDegree;
    if (e.Angle <= -FullTurn) e.Angle = -OneDegree;
  }
}

void Fly(SmallEnemyRecord& e, int pattern, float dt) {
  switch (pattern) {
    case 0:
      e.y = e.y + e.vy * dt;
      break;
    case 1:
      e.y = e.y + e.vy * dt;
      e.x = e.x + e.vx * dt;
      if (e.x > PlayerX) e.vx = -50.0f;
      if (e.x < PlayerX) e.vx = 50.0f;
      break;
    case 2:
      // At exactly 20 both halves apply; between 40 and 41 neither.
      e.Timer = e.Timer + 10.0f * dt;
      e.y = e.y + e.vy * dt;
      if (0.0f <= e.Timer && e.Timer <= 20.0f) e.x = e.x + e.vx * dt;
      if (20.0f <= e.Timer && e.Timer <= 40.0f) e.x = e.x - e.vx * dt;
      if (e.Timer >= 41.0f) e.Timer = 0.0f;
      break;
    case 3:
    case 4:
      FlyByTable(e, PatternA, pattern == 4, dt);
      break;
    case 5:
    case 6:
      FlyByTable(e, PatternB, pattern == 6, dt);
      break;
    case 7:
    case 8:
      FlyByTable(e, PatternC, pattern == 8, dt);
      break;
    case 9:
    case 10:
      Circle(e, pattern == 9, dt);
      break;
    default:
      break;
  }
}

}  // namespace

bool IsSmallEnemySlot(int slot) { return slot >= 0 && slot < SmallEnemyCount; }

// ExplosionCycle and Speed are left as they are: a slot spawned in the frame
// its explosion drifted off screen keeps the cycle it had reached. The width
// is not read.
void SpawnSmallEnemy(int slot, int, int h) {
  if (!IsSmallEnemySlot(slot)) return;
  SmallEnemyRecord& e = SmallEnemyPool[slot];
  if (e.Active != 0) return;
  e.x = static_cast<float>(NextRandom() % 290 + layout::X0);
  e.Variant = NextRandom() % 4;
  e.vy = static_cast<float>(NextRandom() % 70 + 70);
  e.vx = static_cast<float>(NextRandom() % 20 + 20);
  e.y = static_cast<float>(-h);
  e.Active = 1;
  e.Destroyed = 0;
  e.ExplosionFrame = 0;
  e.EngineFrame = 0;
  e.Timer = 0.0f;
  e.Angle = 0.0f;
}

// The off-screen test runs for every record, active or not, with strict
// bounds on the whole screen: an enemy just spawned at y = -h stays. It does
// not look at Destroyed, so an explosion drifting off is parked mid-way.
void MoveSmallEnemy(int slot, int pattern, int w, int h) {
  if (!IsSmallEnemySlot(slot)) return;
  SmallEnemyRecord& e = SmallEnemyPool[slot];
  if (e.Active == 1) Fly(e, pattern, FrameDelta);
  if (e.x + static_cast<float>(w) < 0.0f || e.x > static_cast<float>(layout::W) ||
      e.y + static_cast<float>(h) < 0.0f || e.y > static_cast<float>(h + layout::H)) {
    Park(e);
  }
}
