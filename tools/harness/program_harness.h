#pragma once

#include <cstdint>

#include "platform/headless/headless.h"

// Runs the real program on the headless backend: the static start-up, the
// start-up of WinMain, then the main loop turn by turn, with the fake clock
// moved to a fixed frame schedule and events delivered between frames.
namespace harness {

inline constexpr double FrameMs60 = 1000.0 / 60.0;

// Resets the backend with the given configuration and runs the static start-up,
// as the executable's RunProgram does before WinMain.
void ResetPlatform(const headless::Config& config = headless::Config());

// WinMain's start-up; false when the program ended at once. With activate the
// backend then reports the window active, as a desktop does when it shows it.
bool StartProgram(bool activate = true);

// Handles every pending event, one turn each; false once the loop has ended.
bool DrainEvents();

// Moves the clock frameMs past the previous frame's due time (never backwards)
// and runs turns until a scene frame has run. False when no frame ran within
// maxTurns turns or the loop ended.
bool RunFrame(double frameMs = FrameMs60, int maxTurns = 256);
// RunFrame n times; returns how many frames ran.
int RunFrames(int n, double frameMs = FrameMs60);

// Runs up to maxTurns idle turns without moving the clock; returns how many
// scene frames ran.
int RunIdleTurns(int maxTurns);

// Boots the program and brings it into `scene` as a player gets there: the
// title itself, or a game started with O (the ship cannot die, so nothing
// ends it early), which leads to stage 1; any other scene is then switched to
// straight away, the way T switches to the title. False when the scene has no
// function in the game (not written yet) or the program did not start.
bool EnterScene(int scene, const headless::Config& config = headless::Config());

// Whether the main loop has taken the quit message, and the status WinMain
// would return.
bool Ended();
int ExitCode();

// Key presses and releases, queued for the next turns.
void PressKey(int virtualKey);
void ReleaseKey(int virtualKey);

// A 64-bit FNV-1a hash of the back buffer's visible pixels (0 without one).
std::uint64_t BackBufferHash();

}  // namespace harness
