#pragma once

// Fragments thrown from the player's path shots when one of them hits a boss,
// and the debris pools that the stage frames move and draw but nothing fills.
// A stage frame calls each drawer and then its mover.

// Up to 3 idle fragments of every path shot's group become active at that
// shot's position, whichever shot made the hit.
void EmitBoss1Sparks();
void EmitBoss2Sparks();
void EmitBoss3Sparks();
void EmitSpareBoss1Sparks();
void EmitSpareBoss2Sparks();

// The fragments tremble and sink; below the boss's floor (its y + 320 and a
// random part) they are parked.
void MoveBoss1Sparks();
void MoveBoss2Sparks();
void MoveBoss3Sparks();
void DrawBoss1Sparks();
void DrawBoss2Sparks();
void DrawBoss3Sparks();

void MoveStage1DebrisA();
void MoveStage1DebrisB();
void MoveStage2DebrisA();
void MoveStage2DebrisB();
void MoveStage3DebrisA();
void MoveStage3DebrisB();
void DrawStage1DebrisA();
void DrawStage1DebrisB();
void DrawStage2DebrisA();
void DrawStage2DebrisB();
void DrawStage3DebrisA();
void DrawStage3DebrisB();
