#include "game/weapons/volley_cyclers.h"

#include "engine/state/callable.h"
#include "game/weapons/bombs.h"
#include "game/weapons/fire_shots.h"
#include "game/weapons/weapon_state.h"

namespace {

// Volley k fires when the advanced counter is k * spacing, k = 1 .. volleys;
// the last volley sets the counter back to 0. Volley 0 would need the
// advanced counter to be 0, so record 0 of every group is never armed.
// Returns the volley to fire, or 0.
int AdvanceCycler(int& counter, int spacing, int volleys) {
  const int n = ++counter;
  if (n <= 0 || n > spacing * volleys || n % spacing != 0) return 0;
  if (n == spacing * volleys) counter = 0;
  return n / spacing;
}

constexpr int BombGroups = 8;
constexpr int BombsPerGroup = 5;
constexpr int BombCycle = 48;

}  // namespace

void CycleShotVolleyA() {
  if (const int k = AdvanceCycler(VolleyCounterA, 3, 49)) FirePlayerShotA(k, 50 + k, 100 + k, 150 + k);
}

void CycleShotVolleyB() {
  if (const int k = AdvanceCycler(VolleyCounterB, 4, 25)) FirePlayerShotB(k, 26 + k, 52 + k);
}

void CycleShotVolleyC() {
  if (const int k = AdvanceCycler(VolleyCounterC, 4, 25)) {
    FirePlayerShotC(k, 26 + k, 52 + k, 78 + k, 104 + k, 130 + k);
  }
}

void CycleShotVolleyD() {
  if (const int k = AdvanceCycler(VolleyCounterD, 4, 25)) FirePlayerShotD(k, 26 + k, 52 + k);
}

// Group g fires at n = 3g and again at n = 24 + 3g: groups 1-7 once early in
// the cycle, then all eight; group 0 only at 24, since n = 0 is never reached.
void CycleBombVolley() {
  const int n = ++BombVolleyCounter;
  for (int g = 0; g < BombGroups; ++g) {
    if (n == 3 * g || n == 24 + 3 * g) {
      for (int b = 0; b < BombsPerGroup; ++b) FireBomb(BombsPerGroup * g + b);
    }
  }
  if (n == BombCycle) BombVolleyCounter = 0;
}

REGISTER_CALLABLES(VolleyCyclers, CALLABLE(CycleShotVolleyA), CALLABLE(CycleShotVolleyB),
                   CALLABLE(CycleShotVolleyC), CALLABLE(CycleShotVolleyD), CALLABLE(CycleBombVolley))
