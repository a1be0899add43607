#pragma once

#include <array>
#include <iterator>

#include "engine/state/callable.h"

// A boss attacks through a frame counter of its own and a table of windows on
// it. The counter steps by one on every frame the stage lets the boss attack;
// every window that holds the new value calls its spawners, in the row's
// order, so a spawner named by two open windows runs twice that frame.

using Spawner = void (*)();

// The longest row names fourteen spawners; the rest of a row stays empty.
inline constexpr int MostSpawnersInAWindow = 14;

// Open while from <= n <= to, n being the counter after this frame's step.
struct AttackWindow {
  int from;
  int to;
  std::array<Spawner, MostSpawnersInAWindow> spawners;
};

// counter += 1; every open window in table order; then a counter at or past
// wrap goes back to 0, so windows ending at wrap still run on that frame.
void RunAttackScript(int& counter, const AttackWindow* windows, int count, int wrap);

// The three bosses' scripts.
inline constexpr int Boss1AttackWrap = 4300;
inline constexpr int Boss2AttackWrap = 2300;
inline constexpr int Boss3AttackWrap = 4900;
extern const AttackWindow Boss1AttackWindows[21];
extern const AttackWindow Boss2AttackWindows[19];
extern const AttackWindow Boss3AttackWindows[36];

void RunBoss1AttackScript();
void RunBoss2AttackScript();
void RunBoss3AttackScript();

// Each of them is the row at the end of its stage's attack_script.cpp:
//   ATTACK_SCRIPT(Boss1, Boss1AttackCounter, Boss1AttackWindows, Boss1AttackWrap)
// defines RunBoss1AttackScript(), RunAttackScript over the row's counter,
// windows and wrap, and registers it as a callable.
#define ATTACK_SCRIPT(boss, counter, windows, wrap)                                \
  void Run##boss##AttackScript() {                                                 \
    RunAttackScript(counter, windows, static_cast<int>(std::size(windows)), wrap); \
  }                                                                                \
  REGISTER_CALLABLES(boss##Attack, CALLABLE(Run##boss##AttackScript))
