#pragma once

#include <cstdint>

// The player's ship: position, control mode, stock, death burst.

extern float PlayerX;  // top-left corner of the 60 x 70 ship, screen pixels
extern float PlayerY;
extern float PlayerVelX;  // px/s, rebuilt every frame from the held arrows
extern float PlayerVelY;
extern int PlayerAlive;        // a projectile mover writes 0 on a hit
extern int PlayerInvincible;   // from the end of a death burst (or a continue)
extern int InvincibleTimer;    // frames of the current invincibility
extern int NoDeathMode;        // title key O: a hit starts nothing
extern int MouseControl;       // exactly one of these two is 1
extern int KeyboardControl;
extern int PlayerStock;        // 16 less per death; the continue prompt opens at 0
extern int ShipType;           // 0 on the title, 1 in a game
extern int ShipFrame;          // ship cell in mouse control
extern int FlameFrame;         // engine-flame cell 0..2

struct DeathBurstRecord {
  std::int32_t Spare1;
  float x;  // top-left of the 60 x 60 cell
  float y;
  float Spare4;
  float Spare5;
  float AimDX;  // launch point to the aim point, kept but never read again
  float AimDY;
  float LaunchX;
  float LaunchY;
  float Angle;
  float Speed;  // px/s
  std::int32_t Launched;
  std::int32_t Column;
  std::int32_t Row;
  std::int32_t Step;   // animation step 0..14
  std::int32_t Tick;   // burst updates since the last park
  std::int32_t Life;
  std::int32_t Spare18;  // never written
};
static_assert(sizeof(DeathBurstRecord) == 18 * 4);

// Five rings of 16 pieces: ring r is records 16r .. 16r + 15.
inline constexpr int DeathBurstCount = 80;
extern DeathBurstRecord DeathBurstPool[DeathBurstCount];

// Parks every piece of the burst: at a reset and when an invincibility ends.
void ParkDeathBurstPool();
