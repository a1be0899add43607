#pragma once

// The three stage bosses: their paths, their drawing by hit points and the
// clear sequence that ends each stage. The stage frame calls the mover and
// the drawer once per frame of its boss phase; the drawer ends with the
// stage's clear, which does nothing while the boss has hit points left. The
// spare bosses are never moved or drawn.

void MoveBoss1();
void MoveBoss2();
void MoveBoss3();

void DrawBoss1();
void DrawBoss2();
void DrawBoss3();

void UpdateStage1Clear();
void UpdateStage2Clear();
void UpdateStage3Clear();
