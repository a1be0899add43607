#pragma once

#include <string>

#include "platform/window.h"

// The application frame: start-up, the main loop with its scene dispatch, the
// window procedure and the state they share.

inline constexpr char WindowTitle[] = "QUOLT VIRN SF SHOOTING GAME";
inline constexpr char WindowClassName[] = "DEFAULT";

#define STATE_LIST "engine/app_frame_state.inc"
#include "engine/state/declare_list.h"

// The scene functions by scene number, filled in by the game before WinMain;
// 0 and 5 have none.
using SceneFunction = void (*)();
inline constexpr int SceneTableSize = 7;
extern SceneFunction SceneTable[SceneTableSize];

// The window layouts' step of start-up: FullScreen 0 and their WindowFlags.
void SetWindowModeFromLayout();
// The whole program: start-up, the main loop, shutdown. Returns the exit status.
int WinMain();
// What the executable runs: the static start-up that comes before WinMain
// (without it the frame timer has no period and every idle turn runs a frame),
// WinMain, then the static exit. Returns WinMain's status.
int RunProgram();
// Start-up up to the main loop; false when the program is to end at once
// (a second instance, or no window).
bool StartUpProgram();
// One pass of the main loop: one event handled, or one idle turn. False once
// the quit message has been taken.
bool RunMainLoopTurn();
// Whether the last idle turn ran a scene frame.
bool LastTurnRanFrame();

void WndProc(const plat::Event& event);
void SetAppActive(int active);
