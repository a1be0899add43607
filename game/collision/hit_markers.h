#pragma once

// A hit or a pickup is only recorded here, on the target's own record; the
// target's update acts on it later in the frame or in the next one. The
// callers add the points.

void MarkSmallEnemyHit(int slot);
void MarkMidEnemyDestroyed(int slot);

void MarkBoss1Hit();
void MarkSpareBoss1Hit();
void MarkBoss3Hit();
void MarkSpareBoss2Hit();
void MarkBoss2Hit();

// Each pickup also plays the bomb sound.
void CollectPowerCapsule();
void CollectEnemyCoin(int coin);
void CollectStage1Coin(int coin);
void CollectStage2Coin(int coin);
void CollectStage3Coin(int coin);
