#include "engine/game_hooks.h"
#include "engine/ox_input.h"
#include "platform/window.h"

FireCyclerTable FireCyclers;

namespace {

struct PolledKey {
  int virtualKey;
  GameKey entry;
};

// The poll order differs from the table's order.
constexpr PolledKey PollOrder[GameKeyCount] = {
    {plat::vk::Left, GameKeyLeft},  {plat::vk::Right, GameKeyRight}, {plat::vk::Up, GameKeyUp},
    {plat::vk::Down, GameKeyDown},  {'C', GameKeyC},                 {'V', GameKeyV},
    {'B', GameKeyB},                {'N', GameKeyN},                 {'M', GameKeyM},
    {plat::vk::Shift, GameKeyShift}, {plat::vk::Control, GameKeyCtrl},
};

bool Held(GameKey key) { return KeyStateTable[key] == KeyHeld; }

void Fire(void (*cycler)()) {
  if (cycler != nullptr) cycler();
}

}  // namespace

// Only held keys act: a key's first frame down neither steers nor fires.
// The later of two opposite arrows wins.
void ReadGameKeys() {
  for (const PolledKey& key : PollOrder) oxInput::ReadKey(key.virtualKey, &KeyStateTable[key.entry]);

  if (GameHooks.ShipVelX != nullptr && GameHooks.ShipVelY != nullptr) {
    if (Held(GameKeyLeft)) *GameHooks.ShipVelX = -ShipSpeed;
    if (Held(GameKeyRight)) *GameHooks.ShipVelX = ShipSpeed;
    if (Held(GameKeyUp)) *GameHooks.ShipVelY = -ShipSpeed;
    if (Held(GameKeyDown)) *GameHooks.ShipVelY = ShipSpeed;
  }

  // Two keys on one cycler advance it twice; the mouse buttons fire in either
  // control mode.
  if (Held(GameKeyShift) || MouseLeftHeld != 0) Fire(FireCyclers.CycleShotVolleyD);
  if (Held(GameKeyCtrl) || MouseRightHeld != 0) Fire(FireCyclers.CycleShotVolleyC);
  if (Held(GameKeyC)) Fire(FireCyclers.CycleShotVolleyD);
  if (Held(GameKeyV)) Fire(FireCyclers.CycleShotVolleyB);
  if (Held(GameKeyB)) Fire(FireCyclers.CycleShotVolleyC);
  if (Held(GameKeyN)) Fire(FireCyclers.CycleShotVolleyA);
  if (Held(GameKeyM)) Fire(FireCyclers.CycleBombVolley);
}
