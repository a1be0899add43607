#include "game/weapons/laser.h"

#include <cstdint>

#include "engine/ox_draw.h"
#include "engine/state/callable.h"
#include "game/collision/hit_markers.h"
#include "game/collision/score.h"
#include "game/enemies/enemy_state.h"
#include "game/player/player_state.h"
#include "game/weapons/weapon_state.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/ship_state.h"

namespace {

constexpr int HalfBeamAnchors = 16;
constexpr int LaserCycle = 81;

// The beam's sixteen pictures; each holds the left half in its first
// 120-pixel cell and the right half in its second.
const int* const BeamPictures[HalfBeamAnchors] = {
    &ImgMyrcl51g, &ImgMyrcl52g, &ImgMyrcl53g, &ImgMyrcl54g, &ImgMyrcl55g, &ImgMyrcl56g,
    &ImgMyrcl57g, &ImgMyrcl58g, &ImgMyrcl59g, &ImgMyrcl60g, &ImgMyrcl61g, &ImgMyrcl62g,
    &ImgMyrcl63g, &ImgMyrcl64g, &ImgMyrcl65g, &ImgMyrcl66g,
};

// n 1-16: the left half of picture n at anchor n - 1; n 41-56: the right half
// of picture n - 40 at anchor n - 25. The other frames draw no beam.
void DrawBeamPiece(int n) {
  if (n >= 1 && n <= 16) {
    const BeamAnchorRecord& anchor = BeamAnchorPool[n - 1];
    oxDraw::Blt(anchor.x, anchor.y, *BeamPictures[n - 1], 0, 0, 120, 280);
  } else if (n >= 41 && n <= 56) {
    const BeamAnchorRecord& anchor = BeamAnchorPool[n - 25];
    oxDraw::Blt(anchor.x, anchor.y, *BeamPictures[n - 41], 120, 0, 240, 280);
  }
}

bool IsKillFrame(int counter) { return counter == 15 || counter == 16 || counter == 55 || counter == 56; }

// Every anchor, active or not, tests one point of its own against every
// small enemy; anchors that share a place each pay, so one enemy under the
// beam scores up to 16 x 500 a kill frame.
void KillUnderBeam() {
  for (const BeamAnchorRecord& anchor : BeamAnchorPool) {
    const std::int64_t px = static_cast<std::int64_t>(anchor.x) + 120;
    const std::int64_t py = static_cast<std::int64_t>(anchor.y) + 4;
    for (int slot = 0; slot < SmallEnemyCount; ++slot) {
      const SmallEnemyRecord& enemy = SmallEnemyPool[slot];
      if (!(enemy.y >= -10.0f)) continue;
      const std::int64_t ex = ScreenPixel(enemy.x);
      const std::int64_t ey = ScreenPixel(enemy.y);
      if (ex <= px && px <= ex + 80 && ey <= py && py <= ey + 80) {
        MarkSmallEnemyHit(slot);
        AddScore(500);
      }
    }
  }
}

}  // namespace

void UpdatePlayerLaser() {
  if (ShipType != 1 || SpecialWeaponOn != 1) return;
  const int xi = ScreenPixel(PlayerX);
  const int yi = ScreenPixel(PlayerY);

  oxDraw::Blt(xi, yi - 160, ImgRpanel3r, 0, 0, 60, 50);
  oxDraw::Blt(xi, yi - 160, ImgRpanel3r, 0, 0, 60, 50);

  const int n = ++LaserCounter;

  for (int i = 0; i < BeamAnchorCount; ++i) {
    BeamAnchorRecord& anchor = BeamAnchorPool[i];
    if (anchor.Active != 1) continue;
    anchor.x = i < HalfBeamAnchors ? xi - 90 : xi + 30;
    anchor.y = yi - 170;
  }

  DrawBeamPiece(n);

  if (n >= LaserCycle) LaserCounter = 0;

  if (IsKillFrame(LaserCounter)) KillUnderBeam();
}

REGISTER_CALLABLES(Laser, CALLABLE(UpdatePlayerLaser))
