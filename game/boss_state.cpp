/*
 * Defines the storage for the bosses, their counters, flame frames, entry banners and stage
 * explosion lists.
 */
#include "game/boss_state.h"

// Each record has static storage and no initializer, so it starts with every field zero.
BossRecord Boss1;
BossRecord Boss2;
BossRecord Boss3;
BossRecord SpareBoss1;
BossRecord SpareBoss2;

int Boss1AttackCounter = 0;
int Boss2AttackCounter = 0;
int Boss3AttackCounter = 0;

int Boss1FlameFrame = 0;
int Boss2FlameFrame = 0;
int Boss3FlameFrame = 0;

// Boss3 has no banner: its path is given an empty one.
BannerRecord Boss1Banner;
BannerRecord Boss2Banner;

ExplosionSlotRecord Stage1BigExplosions[BigExplosionCount];
ExplosionSlotRecord Stage1SmallExplosions[SmallExplosionCount];
ExplosionSlotRecord Stage2BigExplosions[BigExplosionCount];
ExplosionSlotRecord Stage2SmallExplosions[SmallExplosionCount];
ExplosionSlotRecord Stage3BigExplosions[BigExplosionCount];
ExplosionSlotRecord Stage3SmallExplosions[SmallExplosionCount];
