#pragma once

// Puts back everything a stage leaves behind: the bosses with their attack
// counters and flame frames, the stage coin pools, the entry banners and the
// clear explosions (and the projectile kinds' pools and clocks). Always runs
// right after ResetPlayerAndEnemies.
void ResetObjectPools();
