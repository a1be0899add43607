#pragma once

// What belongs to the whole game rather than to one object: the timeline,
// the score, pause and the title's counter.

extern float StageClock;       // stage timeline: +20, +18, +16 per second (ending +18)
extern int SceneFrameCounter;  // frames of stage 1 and of the ending; 1 starts their music
extern int Paused;             // S, or the continue prompt
extern int GameOverShown;      // 1 while the continue prompt is up
extern int Score;              // at most 999,999,999
extern int HighScore;          // 500 at start-up, never saved
extern int TitleCounter;       // frames of the title, 0 on its first frame
