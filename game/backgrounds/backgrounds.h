#pragma once

// The stage backgrounds: one column of 360 x 480 tiles per stage, drawn first
// in its frame and scrolled down the play field, and the picture stage 1
// opens over. Each draws and moves every strip of its layer on every call.

// Stage 1: BackgroundLayer1 at 130 px/s.
void DrawBackground1();
// Stage 2: BackgroundLayer3 at 100 px/s.
void DrawBackground2();
// Stage 3: BackgroundLayer4 at a speed that follows StageClock.
void DrawBackground3();
// Holds until StageClock 140, scrolls away and stays parked until the next
// ResetBackgroundAndSession.
void DrawStage1Picture();
