#include <cmath>

#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "engine/random.h"
#include "game/player/player_ship.h"
#include "game/player/player_state.h"
#include "layouts/layout.h"
#include "projectiles/core/angles.h"
#include "projectiles/core/records.h"
#include "projectiles/shared/asset_handles.h"

namespace {

constexpr int RingSize = 16;
constexpr int RingCount = DeathBurstCount / RingSize;
// The tick on which each ring flies out from where the ship is then.
constexpr int RingLaunchTick[RingCount] = {1, 10, 20, 30, 40};
// Each piece of the last ring takes one from the stock: 16 a death.
constexpr int StockRing = 4;
constexpr int BurstTicks = 50;
// Every ring aims at the same screen point in every layout, then turns each
// piece by its own number of eighths of a half turn: 16 directions per ring.
constexpr float AimX = 20.0f;
constexpr float AimY = 20.0f;

constexpr int LastRowZeroStep = 7;
constexpr int RowOneFirstStep = 8;
constexpr int LastStep = 14;

float Heading(float dx, float dy) {
  float angle = dx == 0.0f ? HalfPi : static_cast<float>(std::atan(static_cast<double>(dy / dx)));
  if (dx < 0.0f || (dx <= 0.0f && dy <= 0.0f)) angle += Pi;
  return angle;
}

void Launch(DeathBurstRecord& piece, int index) {
  piece.Launched = 1;
  piece.x = PlayerX;
  piece.LaunchX = PlayerX;
  piece.y = PlayerY;
  piece.LaunchY = PlayerY;
  piece.Speed = static_cast<float>(NextRandom() % 100 + 120);
  piece.AimDX = AimX - piece.x;
  piece.AimDY = AimY - piece.y;
  piece.Angle = Heading(piece.AimDX, piece.AimDY) + static_cast<float>(index) * Pi / 8.0f;
}

}  // namespace

void UpdateDeathBurst() {
  for (int i = 0; i < DeathBurstCount; ++i) {
    DeathBurstRecord& piece = DeathBurstPool[i];
    piece.Tick += 1;
    if (piece.Tick >= BurstTicks) {
      piece.Life += 1;
      PlayerAlive = 1;
      PlayerInvincible = 1;
    }
    const int ring = i / RingSize;
    if (piece.Tick == RingLaunchTick[ring] && piece.Launched == 0) {
      Launch(piece, i);
      if (ring == StockRing) PlayerStock -= 1;
    }
  }
}

// Every piece is drawn, launched or not: the parked ones fall outside the
// clip. All pieces animate in step, row 0 cells 0-7 then row 1 cells 1-7.
void DrawDeathBurst() {
  for (DeathBurstRecord& piece : DeathBurstPool) {
    oxDraw::Blt(static_cast<int>(piece.x), static_cast<int>(piece.y), ImgGfbak1, 60 * piece.Column, 60 * piece.Row,
                60 * piece.Column + 60, 60 * piece.Row + 60);
    piece.Step += 1;
    if (piece.Step <= LastRowZeroStep) {
      piece.Column += 1;
      piece.Row = 0;
    }
    if (piece.Step == RowOneFirstStep) piece.Column = 0;
    if (piece.Step >= RowOneFirstStep && piece.Step <= LastStep) {
      piece.Column += 1;
      piece.Row = 1;
    }
    if (piece.Step > LastStep) {
      piece.Column = 0;
      piece.Row = 0;
      piece.Step = 0;
    }
  }
}

// A piece that leaves the screen stays parked for the rest of its burst.
void MoveDeathBurst() {
  const float right = static_cast<float>(layout::W);
  const float bottom = static_cast<float>(layout::H);
  for (DeathBurstRecord& piece : DeathBurstPool) {
    if (piece.Launched == 0) continue;
    piece.y += static_cast<float>(std::sin(static_cast<double>(piece.Angle))) * piece.Speed * FrameDelta;
    piece.x += static_cast<float>(std::cos(static_cast<double>(piece.Angle))) * piece.Speed * FrameDelta;
    if (piece.x > right || piece.x < -60.0f || piece.y > bottom || piece.y < -60.0f) {
      piece.Launched = 0;
      piece.x = ParkX;
      piece.y = ParkY;
    }
  }
}
