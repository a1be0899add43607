#include "game/ending/ending_curvers.h"

#include "engine/state/callable.h"
#include "game/ending/ending_state.h"
#include "projectiles/core/shot_algorithms.h"

namespace {

constexpr float TurnStep = 0.10471976f;     // 6 degrees
constexpr float AngleAfterTurnA = 4.8869219f;  // 280 degrees
constexpr float AngleNearMarkerB = 4.5378561f;  // 260 degrees
constexpr float MarkerDistance = 30.0f;
constexpr float TopLimit = -20.0f;

void RetireAboveTop(EndingCurverRecord& c) {
  if (c.y < TopLimit) {
    c.x = 0.0f;
    c.y = 0.0f;
    c.Active = 0;
  }
}

}  // namespace

// A turns clockwise on the screen until it points straight up, then holds
// 280 degrees (up, a little to the right).
void MoveEndingCurversA() {
  for (EndingCurverRecord& c : EndingCurverPoolA) {
    if (c.Active == 0) continue;
    MoveAlongHeading(c);
    c.Angle += TurnStep;
    if (c.Angle >= ThreeHalvesPi) c.Angle = AngleAfterTurnA;
    RetireAboveTop(c);
  }
}

// B turns the other way, and is pointed at 260 degrees whenever it is less
// than 30 pixels below the turn marker.
void MoveEndingCurversB() {
  for (EndingCurverRecord& c : EndingCurverPoolB) {
    if (c.Active == 0) continue;
    MoveAlongHeading(c);
    c.Angle -= TurnStep;
    if (c.y < static_cast<float>(CurverTurnMarker.y) + MarkerDistance) c.Angle = AngleNearMarkerB;
    RetireAboveTop(c);
  }
}

REGISTER_CALLABLES(EndingCurvers, CALLABLE(MoveEndingCurversA), CALLABLE(MoveEndingCurversB))
