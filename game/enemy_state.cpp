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
