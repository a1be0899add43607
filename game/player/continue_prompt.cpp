#include "engine/ox_draw.h"
#include "game/player/player_ship.h"
#include "game/player/player_state.h"
#include "game/session/session_state.h"
#include "game/weapons/weapon_state.h"
#include "layouts/layout.h"
#include "projectiles/core/records.h"
#include "projectiles/shared/asset_handles.h"

namespace {

// Only the first half of pool D is parked; the rest keeps flying when play
// resumes (docs/quirks.md).
constexpr int ParkedShotsOfPoolD = 39;

}  // namespace

// The prompt is drawn once, into the frame about to be presented; from the
// next frame the stage is paused and the screen keeps showing it. Y resumes
// (the stage's pause gate).
void ShowContinuePrompt() {
  if (PlayerStock > 0 || GameOverShown != 0) return;
  oxDraw::Blt(layout::X0 + 80, 190, ImgContinu1, 0, 0, 200, 100);
  GameOverShown = 1;
  Paused = 1;
  PlayerAlive = 0;
  PlayerVelX = 0.0f;
  PlayerVelY = 0.0f;
  for (int i = 0; i < ParkedShotsOfPoolD; ++i) {
    PlayerShotPoolD[i].x = RayParkX;
    PlayerShotPoolD[i].y = RayParkY;
    PlayerShotPoolD[i].Active = 0;
  }
}
