#include "engine/ox_draw.h"
#include "engine/ox_sound.h"
#include "engine/random.h"
#include "engine/state/callable.h"
#include "game/bosses/bosses.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

namespace {

// A band of hit points, low < HP <= high.
struct HitPointBand {
  float low;
  float high;
};
bool Holds(const HitPointBand& band, float hp) { return band.low < hp && hp <= band.high; }

// While the hit points pass through these, eight big explosions (and eight
// sounds) a frame burst over the boss. Every boss uses the stage-1 list and
// the same spread.
constexpr HitPointBand ExplodingBands[] = {{470, 530}, {270, 330}, {120, 180}};

// The body pictures of bosses 2 and 3 by hit points; above 1000 and at or
// below -100 no body is drawn.
constexpr HitPointBand BodyBands[] = {{500, 1000}, {300, 500}, {150, 300}, {-100, 150}};
constexpr int BodyCount = 4;

// Two flames while 0 < HP <= 90, two more while 0 < HP <= 70; each pair
// drawn nine times over in the same places.
struct FlamePair {
  HitPointBand band;
  int leftX;
  int rightX;
  int y;
  int yPerFrame;
};
constexpr int FlamePairCount = 2;
constexpr int FlameRepeats = 9;
constexpr int LastBossFlameFrame = 9;

struct BossLook {
  BossRecord* boss;
  const int* bodies[BodyCount];  // Boss1 has one picture for every hit point
  int width;
  int height;
  int* flameFrame;
  FlamePair flames[FlamePairCount];
  bool marksHits;  // only the stage-1 boss turns HitFlag into HitShown
  void (*clear)();
};

void BurstOverBoss(const BossRecord& boss) {
  for (ExplosionSlotRecord& blast : Stage1BigExplosions) {
    oxDraw::Blt(static_cast<int>(blast.x), static_cast<int>(blast.y), ImgBbak1b, 160 * blast.Frame, 0,
                160 * blast.Frame + 160, 160);
    blast.Frame += 1;
    if (blast.Frame > 3) blast.Frame = 0;
    blast.x = boss.x + static_cast<float>(NextRandom() % 440 - 100);
    blast.y = boss.y + static_cast<float>(NextRandom() % 360 - 100);
    oxSound::Play(SndBom, -1);
  }
}

// Null when no picture is drawn at these hit points.
const int* BodyPicture(const BossLook& look, float hp) {
  if (look.bodies[1] == nullptr) return look.bodies[0];
  for (int i = 0; i < BodyCount; ++i) {
    if (Holds(BodyBands[i], hp)) return look.bodies[i];
  }
  return nullptr;
}

void DrawFlames(const BossLook& look, int x, int y, float hp) {
  const int f = *look.flameFrame;
  for (const FlamePair& pair : look.flames) {
    if (!Holds(pair.band, hp)) continue;
    const int top = y + pair.y + pair.yPerFrame * f;
    for (int i = 0; i < FlameRepeats; ++i) {
      oxDraw::Blt(x + pair.leftX, top, ImgZbak3b, 80 * f, 0, 80 * f + 80, 80);
      oxDraw::Blt(x + pair.rightX, top, ImgZbak3b, 80 * f, 0, 80 * f + 80, 80);
    }
  }
}

void DrawBoss(const BossLook& look) {
  BossRecord& boss = *look.boss;
  const int x = static_cast<int>(boss.x);
  const int y = static_cast<int>(boss.y);
  const float hp = boss.HitPoints;

  for (const HitPointBand& band : ExplodingBands) {
    if (Holds(band, hp)) BurstOverBoss(boss);
  }
  if (const int* body = BodyPicture(look, hp)) oxDraw::Blt(x, y, *body, 0, 0, look.width, look.height);
  if (look.marksHits && boss.HitFlag > 0) {
    boss.HitFlag = 0;
    boss.HitShown = 1;
  }
  DrawFlames(look, x, y, hp);
  // The flame frame runs on whether flames show or not.
  *look.flameFrame += 1;
  if (*look.flameFrame > LastBossFlameFrame) *look.flameFrame = 0;
  look.clear();
}

}  // namespace

// A boss's drawer is one row: BOSS_LOOK(Boss1, bodies, width, height, flame
// frame, flames, marks hits, clear) defines DrawBoss1(), which draws Boss1
// with the row's looks and ends with the row's clear, and registers it as a
// callable.
#define BOSS_LOOK(boss, ...)                            \
  void Draw##boss() {                                   \
    static constexpr BossLook look{&boss, __VA_ARGS__}; \
    DrawBoss(look);                                     \
  }                                                     \
  REGISTER_CALLABLES(boss##Drawer, CALLABLE(Draw##boss))
BOSS_LOOK(Boss1, {&ImgBoss11, nullptr, nullptr, nullptr}, 440, 360, &Boss1FlameFrame,
          {{{0, 90}, 140, 220, 50, 28}, {{0, 70}, 60, 300, 100, 28}}, true, UpdateStage1Clear)
BOSS_LOOK(Boss2, {&ImgBoss71, &ImgBoss71_1, &ImgBoss71_2, &ImgBoss71_3}, 500, 400, &Boss2FlameFrame,
          {{{0, 90}, 150, 270, 70, 28}, {{0, 70}, 90, 330, 0, 28}}, false, UpdateStage2Clear)
BOSS_LOOK(Boss3, {&ImgBoss41, &ImgBoss41_1, &ImgBoss41_2, &ImgBoss41_3}, 440, 380, &Boss3FlameFrame,
          {{{0, 90}, 140, 220, 70, 28}, {{0, 70}, 60, 300, 150, 19}}, false, UpdateStage3Clear)
#undef BOSS_LOOK
