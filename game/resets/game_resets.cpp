#include "game/resets/game_resets.h"

#include <cstdint>
#include <initializer_list>

#include "engine/random.h"
#include "engine/state/callable.h"
#include "game/backgrounds/background_state.h"
#include "game/effects/effect_state.h"
#include "game/enemies/enemy_state.h"
#include "game/ending/ending_state.h"
#include "game/player/player_state.h"
#include "game/session/session_state.h"
#include "game/weapons/weapon_state.h"
#include "layouts/layout.h"
#include "platform/clock.h"
#include "projectiles/core/angles.h"
#include "projectiles/core/records.h"
#include "projectiles/core/shot_reset.h"

// The groups run in a fixed order. Only the order of the random draws shows
// from outside, but it decides which value lands in which record, so a
// recorded game replays only if it never changes.

namespace {

void ParkPowerCapsule() {
  Park(PowerCapsule);
  PowerCapsule.vy = 0.0f;
  PowerCapsule.Collected = 0;
}

// Only the first 20 curvers of each pool are written; the rest keep what
// they had.
void ResetEndingCurvers() {
  for (EndingCurverRecord* pool : {EndingCurverPoolA, EndingCurverPoolB}) {
    for (int i = 0; i < EndingCurversReset; ++i) {
      pool[i].x = -500.0f;
      pool[i].y = 2500.0f;
      pool[i].Speed = 0.0f;
      pool[i].Angle = HalfPi;
      pool[i].Active = 0;
    }
  }
  CurverTurnMarker.x = -500;
  CurverTurnMarker.y = 2550;
}

void ResetTimelineAndPlayer() {
  SceneFrameCounter = 0;
  PlayerVelX = 0.0f;
  PlayerVelY = 0.0f;
  LaserCounter = 0;
  VolleyCounterA = 0;
  VolleyCounterB = 0;
  VolleyCounterC = 0;
  VolleyCounterD = 0;
  PlayerInvincible = 0;
  InvincibleTimer = 0;
  ShipFrame = 3;
  BombVolleyCounter = 0;
  StageClock = 0.0f;
  PlayerAlive = 1;
  FlameFrame = 0;
  MuzzleFlashB = 0;
  MuzzleFlashC = 0;
  MuzzleFlashD = 0;
  Paused = 0;
  GameOverShown = 0;
}

void ResetBeamAnchors() {
  for (BeamAnchorRecord& anchor : BeamAnchorPool) ParkAt(anchor, RayParkX, RayParkY);
}

void ParkFragments(FragmentRecord* pool, int count) {
  for (int i = 0; i < count; ++i) ParkAt(pool[i], FragmentParkX, FragmentParkY);
}

void ResetDebrisAndSparks() {
  for (FragmentRecord* pool : {Stage1DebrisPoolA, SpareBoss1DebrisPoolA, Stage3DebrisPoolA,
                               SpareBoss2DebrisPoolA, Stage2DebrisPoolA, Stage1DebrisPoolB,
                               SpareBoss1DebrisPoolB, Stage3DebrisPoolB, SpareBoss2DebrisPoolB,
                               Stage2DebrisPoolB}) {
    ParkFragments(pool, DebrisCount);
  }
  for (FragmentRecord* pool : {Boss1SparkPool, SpareBoss1SparkPool, Boss3SparkPool,
                               SpareBoss2SparkPool, Boss2SparkPool}) {
    ParkFragments(pool, SparkCount);
  }
}

void ResetBombs() {
  for (BombRecord& bomb : PlayerBombPool) {
    ParkAt(bomb, RayParkX, RayParkY);
    bomb.Speed = 0;
    bomb.Angle = ParkAngle;
  }
}

// SideStep and Speed keep their values: every arming writes them anew.
void ParkPlayerShots(PlayerShotRecord* pool, int count) {
  for (int i = 0; i < count; ++i) ParkAt(pool[i], RayParkX, RayParkY);
}

// Pool A's path shots reset as the curving streams' rays do.
void ResetPlayerShots() {
  ParkPlayerShots(PlayerShotPoolC, PlayerShotCountC);
  ParkPlayerShots(PlayerShotPoolB, PlayerShotCountB);
  ParkPlayerShots(PlayerShotPoolD, PlayerShotCountD);
  for (RayShotRecord& shot : PlayerShotPoolA) ResetRayShot(shot);
}

// What the small and mid enemies share: one random draw for the variant,
// parked, still, neither dead nor destroyed, no explosion or engine frame.
template <typename Enemy>
void ParkEnemy(Enemy& enemy) {
  enemy.ExplosionCycle = 0;
  enemy.ExplosionFrame = 0;
  enemy.EngineFrame = 0;
  enemy.Variant = NextRandom() % 4;
  Park(enemy);
  enemy.vx = 0.0f;
  enemy.vy = 0.0f;
  enemy.Dead = 0;
  enemy.Destroyed = 0;
}

// Angle and Speed are left alone: the circling patterns carry their speed
// over from one run to the next.
void ResetSmallEnemies() {
  for (SmallEnemyRecord& enemy : SmallEnemyPool) {
    ParkEnemy(enemy);
    enemy.Timer = 0.0f;
  }
}

void ResetEnemyCoins() { ParkCoins(EnemyCoinPool, EnemyCoinCount); }

// As the aimed lines' records, but the phase is cleared too.
void ParkAimedShots(AimedShotRecord* pool, int count) {
  for (int i = 0; i < count; ++i) {
    ResetAimedShot(pool[i]);
    pool[i].Phase = 0.0f;
  }
}

void ResetMidEnemies() {
  for (MidEnemyRecord& enemy : MidEnemyPool) {
    ParkEnemy(enemy);
    enemy.Clock = 0.0f;
    enemy.HitPoints = 2000.0f;
  }
}

void ResetMidEnemyShots() {
  for (FanShotRecord& shot : MidEnemyShotPool) ResetFanShot(shot);
}

void ResetMidEnemySmoke() {
  for (SmokeRecord& smoke : MidEnemySmokePool) {
    smoke.Frame = 0;
    Park(smoke);
    smoke.vx = 0.0f;
    smoke.vy = 0.0f;
  }
}

// The same constants in every layout: stars start over a 1240-pixel band.
void ResetStars() {
  for (StarRecord& star : StarPool) {
    star.Colour = NextRandom() % 7;
    star.x = static_cast<float>(NextRandom() % 1240 - 400);
    star.y = static_cast<float>(NextRandom() % 480);
    star.vx = 0.0f;
    star.vy = static_cast<float>(NextRandom() % 100 + 100);
  }
}

void PlaceLayer(BackgroundStripRecord* layer, float x, float yOffset) {
  for (int i = 0; i < BackgroundStripCount; ++i) {
    layer[i].x = x;
    layer[i].y = static_cast<float>(-480 * i) + yOffset;
  }
}

}  // namespace

void ResetPlayerAndEnemies() {
  // Every reset reseeds, so the enemy variants and stars differ run to run.
  SeedRandom(static_cast<std::uint32_t>(plat::CalendarTime()));
  ParkPowerCapsule();
  ResetEndingCurvers();
  ResetTimelineAndPlayer();
  ResetBeamAnchors();
  ParkDeathBurstPool();
  ResetDebrisAndSparks();
  ResetBombs();
  ResetPlayerShots();
  ResetSmallEnemies();
  ResetEnemyCoins();
  ParkAimedShots(SmallEnemyAimedShotPool, SmallEnemyAimedShotCount);
  ParkAimedShots(SmallEnemyLineShotPool, SmallEnemyLineShotCount);
  ResetMidEnemies();
  ResetMidEnemyShots();
  ResetMidEnemySmoke();
  ResetStars();
}

void ResetBackgroundAndSession() {
  const float x0 = static_cast<float>(layout::X0);
  const float dy = static_cast<float>(layout::DY);
  Stage1Picture.x = x0 - 40.0f;
  Stage1Picture.y = 120.0f + dy;

  PlaceLayer(BackgroundLayer1, x0 - 40.0f, dy);
  PlaceLayer(BackgroundLayer2, -500.0f, 0.0f);
  PlaceLayer(BackgroundLayer3, x0 - 40.0f, dy);
  PlaceLayer(BackgroundLayer4, x0 - 40.0f, dy);
  PlaceLayer(BackgroundLayer5, x0 - 40.0f, dy);
  PlaceLayer(BackgroundLayer6, x0 - 40.0f, dy);
  PlaceLayer(BackgroundLayer7, x0 - 140.0f, dy);
  PlaceLayer(BackgroundLayer8, x0 - 140.0f, dy);
  PlaceLayer(BackgroundLayer9, -500.0f, dy);

  Score = 0;
  PlayerStock = layout::NewGameStock;
  PlayerX = x0 + 150.0f;
  PlayerY = static_cast<float>(layout::H - 80);

  ParkPowerCapsule();
  SpecialWeaponOn = 0;
  ShotLevelUp = 0;
}

REGISTER_CALLABLES(GameResets, CALLABLE(ResetPlayerAndEnemies), CALLABLE(ResetBackgroundAndSession),
                   CALLABLE(ParkDeathBurstPool))
