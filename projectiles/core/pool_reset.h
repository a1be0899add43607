#pragma once

// Puts back everything a stage leaves behind: every projectile kind's pool
// and clock, the bosses with their attack counters and flame frames, the
// stage coin pools, the entry banners and the clear explosions. Always runs
// right after ResetPlayerAndEnemies, which resets the enemy-shot pools.
void ResetObjectPools();
