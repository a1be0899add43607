#include <iterator>

#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "engine/state/callable.h"
#include "game/bosses/bosses.h"
#include "layouts/layout.h"
#include "projectiles/core/records.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

// A path is a list of slices of the path clock. Every slice whose interval
// holds the clock acts, in list order: a clock on a bound that two slices
// share applies both, a clock in a gap applies none. The speeds are the same
// in every layout; only the fixed x positions follow X0, and the banner starts
// at the bottom edge H.

namespace {

enum class Step { ShowBanner, RaiseBanner, Place, Move };

// The lower end of a slice; every upper end is closed.
struct LowerBound {
  float value;
  bool open;
};
constexpr LowerBound From(float value) { return {value, false}; }
constexpr LowerBound Above(float value) { return {value, true}; }

// ShowBanner: the banner drawn, then set at (X0 + a, H) with speed b.
// RaiseBanner: the banner drawn, then at x = X0 + a rising at its speed.
// Place: the boss at (X0 + a, b). Move: y += b * dt, then x += a * dt.
struct StepAction {
  Step step;
  float a;
  float b;
};
constexpr StepAction ShowBanner(float xFromX0, float speed) { return {Step::ShowBanner, xFromX0, speed}; }
constexpr StepAction RaiseBanner(float xFromX0) { return {Step::RaiseBanner, xFromX0, 0.0f}; }
constexpr StepAction Place(float xFromX0, float y) { return {Step::Place, xFromX0, y}; }
constexpr StepAction Move(float vx, float vy) { return {Step::Move, vx, vy}; }

struct PathSlice {
  LowerBound low;
  float high;
  StepAction action;
};

constexpr PathSlice Boss1Path[] = {
    {From(0), 20, ShowBanner(-60, 400)},
    {Above(21), 59, RaiseBanner(-60)},
    {Above(60), 90, Place(-40, -360)},
    {From(91), 135, Move(0, 80)},
    {From(135), 162, Place(-40, 0)},
    {From(162), 171, Move(80, 0)},
    {From(172), 190, Move(-80, 0)},
    {From(191), 200, Move(80, 0)},
    {From(201), 210, Move(100, 50)},
    {From(211), 220, Move(-100, -50)},
    {From(221), 230, Move(-100, 50)},
    {From(231), 240, Move(100, -50)},
};

constexpr PathSlice Boss2Path[] = {
    {From(0), 13, ShowBanner(-70, 500)},
    {Above(14), 59, RaiseBanner(-70)},
    {Above(60), 90, Place(-70, -400)},
    {From(91), 135, Move(0, 93)},
    {From(135), 162, Place(-70, 0)},
    {From(162), 171, Move(80, 0)},
    {From(172), 190, Move(-80, 0)},
    {From(191), 200, Move(80, 0)},
    {From(201), 210, Move(100, 0)},
    {From(211), 220, Move(-100, 0)},
    {From(221), 230, Move(-100, 0)},
    {From(231), 240, Move(100, 0)},
    {From(241), 250, Place(-70, 0)},
    {From(251), 270, Move(100, 0)},
    {From(271), 290, Move(-100, 0)},
    {From(291), 310, Move(-100, 0)},
    {From(311), 330, Move(100, 0)},
};

constexpr PathSlice Boss3Path[] = {
    {Above(0), 30, Place(-40, -480)},
    {From(31), 75, Move(0, 104)},
    {From(75), 90, Place(-40, 0)},
    {From(91), 115, Move(0, 60)},
    {From(116), 140, Move(0, -60)},
    {From(141), 162, Place(-40, 0)},
    {From(162), 171, Move(80, 0)},
    {From(172), 190, Move(-80, 0)},
    {From(191), 200, Move(80, 0)},
    {From(201), 210, Move(100, 50)},
    {From(211), 220, Move(-100, -50)},
    {From(221), 230, Move(-100, 50)},
    {From(231), 240, Move(100, -50)},
    {From(240), 250, Place(-40, 0)},
    {From(250), 260, Move(150, 0)},
    {From(261), 280, Move(-150, 0)},
    {From(281), 290, Move(150, 0)},
    {From(291), 300, Move(200, 100)},
    {From(301), 310, Move(-200, -100)},
    {From(311), 320, Move(-200, 100)},
    {From(321), 330, Move(200, -100)},
};

struct Banner {
  BannerRecord* record;
  const int* image;
  int width;
  int height;
};

struct BossPath {
  BossRecord* boss;
  const PathSlice* slices;
  int sliceCount;
  float loopPoint;   // once the clock reaches it ...
  float loopTarget;  // ... it goes back to this
  Banner banner;
};

constexpr float BannerGoneAbove = -480.0f;

bool Holds(const PathSlice& slice, float c) {
  const bool aboveLow = slice.low.open ? c > slice.low.value : c >= slice.low.value;
  return aboveLow && c <= slice.high;
}

void DrawBanner(const Banner& banner) {
  if (banner.record == nullptr) return;
  oxDraw::Blt(static_cast<int>(banner.record->x), static_cast<int>(banner.record->y), *banner.image, 0, 0,
              banner.width, banner.height);
}

void Apply(const StepAction& action, BossRecord& boss, const Banner& banner) {
  const float x0 = static_cast<float>(layout::X0);
  switch (action.step) {
    case Step::ShowBanner:
      DrawBanner(banner);
      if (banner.record == nullptr) return;
      banner.record->x = x0 + action.a;
      banner.record->y = static_cast<float>(layout::H);
      banner.record->Speed = action.b;
      return;
    case Step::RaiseBanner:
      DrawBanner(banner);
      if (banner.record == nullptr) return;
      banner.record->x = x0 + action.a;
      banner.record->y -= banner.record->Speed * FrameDelta;
      if (banner.record->y < BannerGoneAbove) {
        banner.record->Speed = 0.0f;
        banner.record->x = ParkX;
        banner.record->y = ParkY;
      }
      return;
    case Step::Place:
      boss.x = x0 + action.a;
      boss.y = action.b;
      return;
    case Step::Move:
      if (action.b != 0.0f) boss.y += action.b * FrameDelta;
      if (action.a != 0.0f) boss.x += action.a * FrameDelta;
      return;
  }
}

void MoveBossOnPath(const BossPath& path) {
  BossRecord& boss = *path.boss;
  boss.PathClock += 10.0f * FrameDelta;
  const float c = boss.PathClock;
  for (int i = 0; i < path.sliceCount; ++i) {
    if (Holds(path.slices[i], c)) Apply(path.slices[i].action, boss, path.banner);
  }
  if (c >= path.loopPoint) boss.PathClock = path.loopTarget;
}

}  // namespace

// A boss's mover is one row: BOSS_PATH(Boss1, Boss1Path, 160, 138, banner)
// defines MoveBoss1(), which moves Boss1 along the slices of Boss1Path and
// sends its clock back to 138 once it reaches 160, and registers it as a
// callable.
#define BOSS_PATH(boss, slices, loopPoint, loopTarget, ...)                                                   \
  void Move##boss() {                                                                                         \
    static constexpr BossPath path{&boss, slices, static_cast<int>(std::size(slices)), loopPoint, loopTarget, \
                                   __VA_ARGS__};                                                              \
    MoveBossOnPath(path);                                                                                     \
  }                                                                                                           \
  REGISTER_CALLABLES(boss##Mover, CALLABLE(Move##boss))
//        boss   slices     loop point, target  banner: record, picture, width, height
BOSS_PATH(Boss1, Boss1Path, 160, 138,           {&Boss1Banner, &ImgBos111, 480, 480})
BOSS_PATH(Boss2, Boss2Path, 331, 145,           {&Boss2Banner, &ImgBoss71, 500, 400})
BOSS_PATH(Boss3, Boss3Path, 331, 80,            {})
#undef BOSS_PATH
