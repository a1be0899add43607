#pragma once

// Scene 1: the title picture, the control mode and the start of a game.
// One frame; FinishTitleFrame is its second half, after the present.
void UpdateTitleScene();
void FinishTitleFrame();
