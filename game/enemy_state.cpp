/*
 * Defines the zero-filled storage for the enemies, their shots, smoke and coins and the power
 * capsule; ParkCoins returns a coin pool to rest.
 */
#include "game/enemy_state.h"

SmallEnemyRecord SmallEnemyPool[SmallEnemyCount];
CoinRecord EnemyCoinPool[EnemyCoinCount];
CoinRecord Stage1CoinPool[StageCoinCount];
CoinRecord Stage2CoinPool[StageCoinCount];
CoinRecord Stage3CoinPool[StageCoinCount];
MidEnemyRecord MidEnemyPool[MidEnemyCount];
SmokeRecord MidEnemySmokePool[MidEnemySmokeCount];
PowerCapsuleRecord PowerCapsule;
AimedShotRecord SmallEnemyAimedShotPool[SmallEnemyAimedShotCount];
AimedShotRecord SmallEnemyLineShotPool[SmallEnemyLineShotCount];
FanShotRecord MidEnemyShotPool[MidEnemyShotCount];
int ExplosionStyle = 0;

// Only the first count records are written, so a count of zero or less writes nothing.
void ParkCoins(CoinRecord* pool, int count) {
  for (int i = 0; i < count; ++i) {
    CoinRecord& coin = pool[i];
    coin.x = ParkX;
    coin.y = ParkY;
    coin.vy = 0.0f;
    coin.Gone = 0;
    coin.Falling = 0;
    coin.Collected = 0;
    coin.BurstLoops = 0;
    coin.BurstFrame = 0;
  }
}
