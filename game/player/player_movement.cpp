#include "engine/ox_input.h"
#include "engine/ox_system.h"
#include "game/player/player_ship.h"
#include "game/player/player_state.h"
#include "layouts/layout.h"

// The velocity lasts one frame: only keys held now move the ship. The clamps
// keep the 60-pixel-wide ship in the field and its top between H - 380 and
// H - 60.
void UpdatePlayerMovement() {
  PlayerVelX = 0.0f;
  PlayerVelY = 0.0f;
  ReadGameKeys();

  const float left = static_cast<float>(layout::X0);
  const float right = static_cast<float>(layout::X0 + 300);
  PlayerX += PlayerVelX * FrameDelta;
  if (PlayerX < left) {
    PlayerX = left;
  } else if (PlayerX > right) {
    PlayerX = right;
  }

  const float top = static_cast<float>(layout::H - 380);
  const float bottom = static_cast<float>(layout::H - 60);
  PlayerY += PlayerVelY * FrameDelta;
  if (PlayerY < top) {
    PlayerY = top;
  } else if (PlayerY > bottom) {
    PlayerY = bottom;
  }
}
