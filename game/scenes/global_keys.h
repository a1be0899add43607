#pragma once

// What the keys that work in every scene do to the game (the engine's key
// handler calls them through its hooks).

// S: pause or resume, unless the continue prompt is up.
void TogglePause();
// T, once the music has stopped: everything of the game put back, and the
// title.
void ReturnToTitle();
