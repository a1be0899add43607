#include "game/collision/shot_motion.h"

#include "engine/ox_system.h"
#include "layouts/layout.h"

namespace {

// Speed and SideStep are magnitudes; the group gives the signs.
struct ShotCourse {
  int vertical;  // -1 up, +1 down
  int sideways;  // -1 left, +1 right, 0 straight
};

// Group 0 is the forward shot; pool C's groups 1 to 5 are its rear shots.
constexpr ShotCourse CoursesC[] = {{-1, 0}, {+1, -1}, {+1, -1}, {+1, 0}, {+1, +1}, {+1, +1}};
constexpr ShotCourse CoursesB[] = {{-1, 0}, {-1, -1}, {-1, +1}};
constexpr ShotCourse CoursesD[] = {{-1, 0}, {-1, -1}, {-1, +1}};

constexpr int TopExit = -60;

void Step(PlayerShotRecord& shot, const ShotCourse& course) {
  shot.y += course.vertical * shot.Speed;
  shot.x += course.sideways * shot.SideStep;
}

// Inclusive windows of the path timer. Between two windows the shot stands
// still for the frame; past the last one it stops for good.
struct PathStep {
  float from;
  float to;
  int dx;  // groups 0 and 2; groups 1 and 3 step the other way
  int dy;
};

// Groups 0 and 1 swing out and curve back across the field.
constexpr PathStep WidePath[] = {
    {0, 3, -6, 0},   {4, 6, -6, -3},  {7, 9, -6, -6},  {10, 12, -3, -6}, {13, 15, 0, -6},
    {16, 18, 1, -6}, {19, 21, 2, -6}, {22, 24, 3, -6}, {25, 27, 4, -6},  {28, 200, 5, -6},
};
// Groups 2 and 3 curve back less.
constexpr PathStep NarrowPath[] = {
    {0, 3, -6, 0},   {4, 6, -6, -3},  {7, 9, -6, -6},   {10, 12, -3, -6},
    {13, 15, 0, -6}, {16, 18, 1, -6}, {19, 21, 2, -6}, {22, 250, 3, -6},
};

template <int N>
void StepAlongPath(RayShotRecord& shot, const PathStep (&path)[N], int mirror) {
  const float t = shot.PathTimer;
  for (const PathStep& step : path) {
    if (step.from <= t && t <= step.to) {
      shot.x += mirror * step.dx;
      shot.y += step.dy;
      return;
    }
  }
}

}  // namespace

void RetireShot(PlayerShotRecord& shot) {
  shot.Active = 0;
  shot.x = RetiredShotPosition;
  shot.y = RetiredShotPosition;
}

void RetirePathShot(RayShotRecord& shot) {
  shot.Active = 0;
  shot.x = RetiredShotPosition;
  shot.y = RetiredShotPosition;
  shot.PathTimer = 0.0f;
}

void MoveShotC(PlayerShotRecord& shot, int group) {
  Step(shot, CoursesC[group]);
  if (shot.y < TopExit || shot.y > layout::H) RetireShot(shot);
}

void MoveShotB(PlayerShotRecord& shot, int group) {
  Step(shot, CoursesB[group]);
  if (shot.y < TopExit) RetireShot(shot);
}

void MoveShotD(PlayerShotRecord& shot, int group) {
  Step(shot, CoursesD[group]);
  if (shot.y < TopExit) RetireShot(shot);
}

void MovePathShot(RayShotRecord& shot, int group) {
  shot.PathTimer += 20.0f * FrameDelta;
  const int mirror = group % 2 == 0 ? +1 : -1;
  if (group < 2) {
    StepAlongPath(shot, WidePath, mirror);
  } else {
    StepAlongPath(shot, NarrowPath, mirror);
  }
  if (shot.y < TopExit) RetirePathShot(shot);
}
