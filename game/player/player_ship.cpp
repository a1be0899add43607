#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_sound.h"
#include "engine/state/callable.h"
#include "game/player/player_ship.h"
#include "game/player/player_state.h"
#include "game/session/session_state.h"
#include "game/weapons/weapon_state.h"
#include "projectiles/shared/asset_handles.h"

namespace {

constexpr float FlameFromClock = 70.0f;
constexpr int LastFlameFrame = 2;
constexpr int KeyboardShipCell = 3;
constexpr int InvincibleFrames = 249;

// Under the ship, reaching 10 pixels below it.
void DrawFlame(int x, int y) {
  if (StageClock < FlameFromClock) return;
  oxDraw::Blt(x, y, ImgMyme1f1, 60 * FlameFrame, 0, 60 * FlameFrame + 60, 80);
  FlameFrame += 1;
  if (FlameFrame > LastFlameFrame) FlameFrame = 0;
}

void DrawShipCell(int x, int y, int cell) { oxDraw::Blt(x, y, ImgMyme1, 60 * cell, 0, 60 * cell + 60, 70); }

// The ship is drawn whatever PlayerAlive says, so it stays in sight through
// its own burst. In mouse control it is drawn where the last movement left
// it and only then jumps to the cursor, unclamped: the projectiles test the
// cursor's position, the collision pass after the present the clamped one.
void DrawShip() {
  const int x = static_cast<int>(PlayerX);
  const int y = static_cast<int>(PlayerY);
  if (KeyboardControl == 1) {
    DrawFlame(x, y);
    DrawShipCell(x, y, KeyboardShipCell);
  }
  if (MouseControl == 1) {
    DrawFlame(x, y);
    DrawShipCell(x, y, ShipFrame);
    PlayerX = static_cast<float>(MouseX - 30);
    PlayerY = static_cast<float>(MouseY - 30);
  }
}

// The burst runs every frame until it revives the ship on its 50th tick, with
// the explosion sound on each of them; the powered weapons are lost.
void RunDeathState() {
  if (PlayerAlive != 0) {
    if (PlayerInvincible == 0) return;
    InvincibleTimer += 1;
    if (InvincibleTimer >= InvincibleFrames) {
      InvincibleTimer = 0;
      PlayerAlive = 1;
      PlayerInvincible = 0;
      ParkDeathBurstPool();
    }
    return;
  }
  // Forgiven, and this frame does not count towards the invincibility.
  if (PlayerInvincible != 0) {
    PlayerAlive = 1;
    return;
  }
  // PlayerAlive stays 0; nothing else reads it, so play goes on.
  if (NoDeathMode != 0) return;

  UpdateDeathBurst();
  DrawDeathBurst();
  MoveDeathBurst();
  oxSound::Play(SndBom, -1);
  SpecialWeaponOn = 0;
  ShotLevelUp = 0;
}

}  // namespace

void UpdatePlayerShip() {
  DrawShip();
  RunDeathState();
}

REGISTER_CALLABLES(PlayerShip, CALLABLE(UpdatePlayerMovement), CALLABLE(UpdatePlayerShip),
                   CALLABLE(UpdateDeathBurst), CALLABLE(DrawDeathBurst), CALLABLE(MoveDeathBurst),
                   CALLABLE(ShowContinuePrompt))
