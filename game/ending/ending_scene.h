#pragma once

// The ending: a victory lap in which the ship still flies and fires, the
// ranking, the credits and two pictures, over falling stars and to its own
// music; then back to the title with a new game's state, or at once on Space.
// One call is one frame.
void UpdateEndingScene();

// The credits, one line each, top to bottom.
inline constexpr int CreditLineCount = 7;
extern const char* const CreditLines[CreditLineCount];
