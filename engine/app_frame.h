#pragma once

#include <string>

#include "platform/window.h"

// The application frame: start-up, the main loop with its scene dispatch, the
// window procedure and the state they share.

inline constexpr char WindowTitle[] = "QUOLT VIRN SF SHOOTING GAME";
inline constexpr char WindowClassName[] = "DEFAULT";

extern int AppActive;       // 1 while the application is active
extern int FullScreen;      // 1 in the full-screen layouts
extern int WindowFlags;     // bit 0: not topmost; bit 1: frames run while inactive
extern int WindowX;         // screen position of the client area's top-left corner
extern int WindowY;
extern int CloseState;      // 0 running, 1 close seen before shutdown, 2 shut down
extern int QuitDone;        // oxSystem::Quit has run
extern int InstanceMutex;   // 1 while this program holds the single-instance lock
extern std::string MutexName;
extern std::string ExePath;  // the program's folder with a trailing '/'
extern int CursorShown;     // 1 while our own calls leave the cursor shown
extern int CursorClipped;   // 1 while our own confinement is in force
extern int SysKeyMode;      // handling of system keys: 0 swallows them
extern int SceneNumber;     // 1 title, 2 stage 1, 3 stage 2, 6 stage 3, 4 ending
extern int PreviousScene;   // the scene of the previous turn; a switcher writes 0
extern int SceneChanged;    // 1 during the first frame of a newly entered scene
extern int ExitStatus;      // what the program returns when its loop ends

// The scene functions by scene number; 0 and 5 have none.
using SceneFunction = void (*)();
inline constexpr int SceneTableSize = 7;
extern SceneFunction SceneTable[SceneTableSize];

// The whole program: start-up, the main loop, shutdown. Returns the exit status.
int WinMain();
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
