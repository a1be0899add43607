/*
 * Sets up and tears down the system side of the game and keeps the cursor clip. Quit runs its
 * releases once, and together with CloseState and OnClose it makes the window close once,
 * whichever starts first. The clip calls keep CursorClipped in step with the platform.
 */
#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_input.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "layouts/layout.h"
#include "platform/cursor.h"
#include "platform/files.h"
#include "platform/instance.h"
#include "platform/window.h"

namespace oxSystem {

int Init() {
  for (WaitSlot& slot : WaitTable) slot.armed = 0;
  oxInput::EndTextInput();
  SetSysKeyMode(0);
  if (FullScreen) ClipCursorToWindow();
  return 1;
}

int Quit() {
  // A second call, such as OnClose's while CloseState is 1, returns at once, so nothing is
  // released twice.
  if (QuitDone) return 1;
  QuitDone = 1;
  ReleaseCursorClip();
  oxDraw::FreeFontBlock();
  oxSound::Release();
  oxDraw::Release();
  plat::ReleaseInstanceLock();
  InstanceMutex = 0;
  // Only a Quit not started by a close posts Close; CloseState 2 then makes OnClose just destroy
  // the window.
  if (CloseState == 0) plat::PostEvent({plat::EventType::Close, 0, 0});
  CloseState = 2;
  return 1;
}

const std::string& GetExeDir(int) {
  ExePath = plat::ProgramDir();
  return ExePath;
}

void EnableIme(int on) { plat::SetTextInput(on != 0); }

void SetSysKeyMode(int mode) { SysKeyMode = mode; }

void ClipCursorRect(int left, int top, int right, int bottom) {
  plat::ConfineCursor(left, top, right, bottom);
  CursorClipped = 1;
}

void ClipCursorToWindow() {
  if (FullScreen) {
    ClipCursorRect(0, 0, ScreenWidth, ScreenHeight);
  } else {
    // WindowX and WindowY come from Move events, so a windowed clip follows the window's last
    // position.
    ClipCursorRect(WindowX, WindowY, WindowX + ScreenWidth, WindowY + ScreenHeight);
  }
}

void UnclipCursor() {
  plat::ReleaseCursor();
  CursorClipped = 0;
}

void ReleaseCursorClip() { UnclipCursor(); }

int IsCursorClipped() { return CursorClipped; }

}  // namespace oxSystem
