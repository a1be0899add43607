#include <cstdint>
#include <string>

#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_input.h"
#include "engine/ox_system.h"
#include "engine/random.h"
#include "engine/window_icon.h"
#include "engine/game_hooks.h"
#include "layouts/layout.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/faults.h"
#include "platform/instance.h"
#include "platform/window.h"

#define STATE_LIST "engine/app_frame_state.inc"
#include "engine/state/define_list.h"

GameHookTable GameHooks;
SceneFunction SceneTable[SceneTableSize] = {};

namespace {
bool lastTurnRanFrame = false;
bool joysticksAsked = false;
}

namespace oxSystem {

void InitGlobals() {
  ResetAppFrameToStart();
  FrameDelta = 0.0f;
  lastTurnRanFrame = false;
  joysticksAsked = false;
}

int CheckSingleInstance(const char* title) {
  MutexName = title;
  MutexName += ":OxMutex";
  // A lock that cannot be made at all does not stop the game: only a lock
  // held by another copy does.
  const plat::InstanceLock lock = plat::ShouldFail(plat::Fault::InstanceLock)
                                      ? plat::InstanceLock::Failed
                                      : plat::AcquireInstanceLock(MutexName.c_str());
  if (lock == plat::InstanceLock::AlreadyHeld) {
    plat::RaiseRunningInstance(MutexName.c_str());
    return 0;
  }
  InstanceMutex = lock == plat::InstanceLock::Acquired ? 1 : 0;
  return 1;
}

}  // namespace oxSystem

// The layout is a build setting; from here on the engine reads only the two
// globals.
void SetWindowModeFromLayout() {
  if (!layout::FullScreen) {
    WindowFlags = layout::WindowFlags;
    FullScreen = 0;
  }
}

bool StartUpProgram() {
  oxSystem::InitGlobals();
  if (!oxSystem::CheckSingleInstance(WindowTitle)) return false;

  SetWindowModeFromLayout();
  const plat::WindowIcon* icon = LoadWindowIcon();
  plat::WindowDesc desc;
  desc.title = WindowTitle;
  desc.clientWidth = layout::W;
  desc.clientHeight = layout::H;
  desc.fullScreen = FullScreen != 0;
  desc.icon = icon;
  if (plat::ShouldFail(plat::Fault::WindowCreate) || !plat::CreateMainWindow(desc)) return false;
  plat::ShowMainWindow();
  // The cursor is never seen over a full-screen game.
  if (FullScreen) plat::SetCursorVisible(false);

  SeedRandom(static_cast<std::uint32_t>(plat::CalendarTime()));
  oxSystem::EnableIme(0);
  oxSystem::GetExeDir(0);
  if (GameHooks.LoadAllAssets != nullptr) GameHooks.LoadAllAssets();
  oxSystem::ResetFrameClock();
  return true;
}

namespace {

int FramePeriodMs() {
  if (!UseCounter) return static_cast<int>(FramePeriod);
  return CounterFrequency > 0 ? static_cast<int>(FramePeriod * 1000 / CounterFrequency) : 0;
}

SceneFunction SceneFor(int scene) {
  if (scene < 0 || scene >= SceneTableSize) return nullptr;
  return SceneTable[scene];
}

// Window layouts hide the cursor while it is over the client area, whether the
// game is active or not.
void UpdateCursorOverClient() {
  int x = 0;
  int y = 0;
  plat::GetCursorScreenPosition(&x, &y);
  const bool inside = x >= WindowX && x < WindowX + layout::W && y >= WindowY && y < WindowY + layout::H;
  if (inside && CursorShown == 1) {
    plat::SetCursorVisible(false);
    CursorShown = 0;
  } else if (!inside && CursorShown == 0) {
    plat::SetCursorVisible(true);
    CursorShown = 1;
  }
}

}  // namespace

bool RunMainLoopTurn() {
  lastTurnRanFrame = false;
  plat::Event event;
  if (plat::PollEvent(&event)) {
    if (event.type == plat::EventType::Quit) return false;
    WndProc(event);
    return true;
  }

  if (AppActive == 0 && (WindowFlags & 2) == 0) {
    plat::WaitEvent();
    return true;
  }
  if (PreviousScene == 0 && SceneNumber != 0) {
    SceneChanged = 1;
    PreviousScene = SceneNumber;
  }
  const SceneFunction scene = SceneFor(SceneNumber);
  if (scene != nullptr && oxSystem::WaitFrame()) {
    scene();
    lastTurnRanFrame = true;
    // The last step of the screen's start, held back until the first frame
    // has been shown (see oxDraw::Screen).
    if (!joysticksAsked && DisplayReady == 1) {
      joysticksAsked = true;
      oxInput::InitJoystick();
    }
  }
  if (SceneNumber != PreviousScene) {
    SceneChanged = 1;
  } else if (lastTurnRanFrame) {
    SceneChanged = 0;
  }
  PreviousScene = SceneNumber;
  if (!FullScreen) UpdateCursorOverClient();

  // Rather than spin until the next frame is due, sleep until then or until an
  // event arrives, whichever is first. A scene number without a scene never
  // asks for a frame, so its last frame is long past: it waits a whole period,
  // as if a frame had just run, and an event still ends the wait at once.
  if (!lastTurnRanFrame) {
    int waitMs = oxSystem::MillisecondsUntilNextFrame();
    if (scene == nullptr && waitMs == 0) waitMs = FramePeriodMs();
    if (waitMs > 0) plat::WaitEventTimeout(waitMs);
  }
  return true;
}

bool LastTurnRanFrame() { return lastTurnRanFrame; }

int WinMain() {
  if (!StartUpProgram()) return 0;
  while (RunMainLoopTurn()) {
  }
  return ExitStatus;
}

int RunProgram() {
  oxSystem::StaticInit();
  const int status = WinMain();
  oxSystem::StaticExit();
  return status;
}
