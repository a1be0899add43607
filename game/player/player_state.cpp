/*
 * Instantiates the player's state variables from the shared state list and parks the death-burst
 * pool between bursts.
 */
#include "game/player/player_state.h"

#include "projectiles/core/records.h"

#define STATE_LIST "game/player/player_state.inc"
#include "engine/state/define_list.h"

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
    // Clearing Tick lets every ring launch again when the next burst reaches that ring's launch
    // tick.
    piece.Tick = 0;
    piece.Life = 0;
  }
}
