#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_input.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "platform/cursor.h"
#include "platform/window.h"

namespace {

// A window position arrives as two 16-bit words; a client origin left of or
// above the screen's origin is negative.
int SignedWord(int value) {
  const int word = value & 0xFFFF;
  return word >= 0x8000 ? word - 0x10000 : word;
}

void DestroyMainWindow() {
  plat::DestroyMainWindow();
  WndProc({plat::EventType::Destroy, 0, 0});
}

void OnClose() {
  if (CloseState == 0) {
    CloseState = 1;
    oxSystem::Quit();
  } else if (CloseState == 1) {
    oxSystem::Quit();
  }
  DestroyMainWindow();
}

void OnSysKeyDown(int virtualKey) {
  // Mode 0, the one in force, swallows Alt, F10 and everything pressed with Alt.
  if (SysKeyMode == 0) return;
  if (SysKeyMode == 2 && virtualKey == plat::vk::Menu) return;
  OnKeyDown(virtualKey);
}

}  // namespace

void SetAppActive(int active) { AppActive = active; }

void WndProc(const plat::Event& event) {
  switch (event.type) {
    case plat::EventType::Destroy:
      // The window is gone: the loop ends when it takes the quit message.
      plat::PostEvent({plat::EventType::Quit, 0, 0});
      break;
    case plat::EventType::Move:
      WindowX = SignedWord(event.a);
      WindowY = SignedWord(event.b);
      PresentDestRect = {WindowX, WindowY, WindowX + ScreenWidth, WindowY + ScreenHeight};
      break;
    case plat::EventType::Close:
      OnClose();
      break;
    case plat::EventType::Activate:
      if (event.a) {
        SetAppActive(1);
        oxSystem::ResetFrameClock();
      } else {
        SetAppActive(0);
        if (CursorShown == 0) {
          plat::SetCursorVisible(true);
          CursorShown = 1;
        }
      }
      break;
    case plat::EventType::KeyDown:
      OnKeyDown(event.a);
      break;
    case plat::EventType::KeyUp:
      if (LastKey == event.a) LastKey = 0;
      break;
    case plat::EventType::SysKeyDown:
      OnSysKeyDown(event.a);
      break;
    case plat::EventType::MouseMove:
      MouseX = event.a & 0xFFFF;
      MouseY = event.b & 0xFFFF;
      break;
    case plat::EventType::LeftButtonDown:
      MouseLeftHeld = 1;
      break;
    case plat::EventType::LeftButtonUp:
      MouseLeftHeld = 0;
      break;
    case plat::EventType::RightButtonDown:
      MouseRightHeld = 1;
      break;
    case plat::EventType::RightButtonUp:
      MouseRightHeld = 0;
      break;
    case plat::EventType::MusicNotice:
      oxSound::HandleMidiNotice(event.a);
      break;
    case plat::EventType::SurfacesLost:
      oxDraw::OnSurfacesLost();
      break;
    // The second press of a double click sets no held flag; the screen saver
    // is refused; system-key releases and the rest need nothing.
    default:
      break;
  }
}
