#pragma once

// The score, the high score and the stock along the top of the play field;
// every stage frame draws it, and the ending's victory lap.
void DrawScorePanel();
