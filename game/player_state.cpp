#include "game/player_state.h"

#include "projectiles/projectile_records.h"

// Everything starts at 0, as static storage did; the resets and the title
// give the values play begins with.
float PlayerX = 0.0f;
float PlayerY = 0.0f;
float PlayerVelX = 0.0f;
float PlayerVelY = 0.0f;
int PlayerAlive = 0;
int PlayerInvincible = 0;
int InvincibleTimer = 0;
int NoDeathMode = 0;
int MouseControl = 0;
int KeyboardControl = 0;
int PlayerStock = 0;
int ShipType = 0;
int ShipFrame = 0;
int FlameFrame = 0;

DeathBurstRecord DeathBurstPool[DeathBurstCount];

void ParkDeathBurstPool() {
  // Spare18 is never written, not even here.
  for (DeathBurstRecord& piece : DeathBurstPool) {
    piece.Spare1 = 0;
    piece.x = ParkX;
    piece.y = ParkY;
    piece.Spare4 = 0.0f;
    piece.Spare5 = 0.0f;
    piece.AimDX = 0.0f;
    piece.AimDY = 0.0f;
    piece.LaunchX = 0.0f;
    piece.LaunchY = 0.0f;
    piece.Angle = ParkAngle;
    piece.Speed = 0.0f;
    piece.Launched = 0;
    piece.Column = 0;
    piece.Row = 0;
    piece.Step = 0;
    piece.Tick = 0;
    piece.Life = 0;
  }
}
