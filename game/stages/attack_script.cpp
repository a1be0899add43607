/*
 * Steps a boss counter, calls each open window's spawners, then wraps the counter.
 */
#include "game/stages/attack_script.h"

void RunAttackScript(int& counter, const AttackWindow* windows, int count, int wrap) {
  counter += 1;
  const int n = counter;
  for (int i = 0; i < count; ++i) {
    const AttackWindow& window = windows[i];
    if (n < window.from || n > window.to) continue;
    for (Spawner spawn : window.spawners) {
      // An empty slot ends the row, since entries the table leaves unnamed are null.
      if (spawn == nullptr) break;
      spawn();
    }
  }
  if (counter >= wrap) counter = 0;
}
