// Opens a 360x480 window on the real backend and hands every input event to
// the engine's window procedure, printing one line per event with the mouse
// and key globals as they stand after it. Escape, a close request or a minute
// without end ends it. Nothing is drawn: only the globals matter here.
#include <chrono>
#include <cstdio>

#include "engine/app_frame.h"
#include "engine/ox_input.h"
#include "layouts/layout.h"
#include "platform/clock.h"
#include "platform/window.h"

namespace {

constexpr char ProbeTitle[] = "quoltvirn input probe";
constexpr auto RunLimit = std::chrono::seconds(60);

const char* EventName(plat::EventType type) {
  switch (type) {
    case plat::EventType::Activate: return "Activate";
    case plat::EventType::Move: return "Move";
    case plat::EventType::KeyDown: return "KeyDown";
    case plat::EventType::KeyUp: return "KeyUp";
    case plat::EventType::SysKeyDown: return "SysKeyDown";
    case plat::EventType::SysKeyUp: return "SysKeyUp";
    case plat::EventType::MouseMove: return "MouseMove";
    case plat::EventType::LeftButtonDown: return "LeftButtonDown";
    case plat::EventType::LeftButtonUp: return "LeftButtonUp";
    case plat::EventType::RightButtonDown: return "RightButtonDown";
    case plat::EventType::RightButtonUp: return "RightButtonUp";
    case plat::EventType::LeftDoubleClick: return "LeftDoubleClick";
    case plat::EventType::RightDoubleClick: return "RightDoubleClick";
    case plat::EventType::Close: return "Close";
    default: return "Other";
  }
}

// Only the input events reach the window procedure: the rest would ask for
// the screen, the sound and the shutdown that the probe never starts.
bool IsInput(plat::EventType type) {
  switch (type) {
    case plat::EventType::KeyDown:
    case plat::EventType::KeyUp:
    case plat::EventType::SysKeyDown:
    case plat::EventType::SysKeyUp:
    case plat::EventType::MouseMove:
    case plat::EventType::LeftButtonDown:
    case plat::EventType::LeftButtonUp:
    case plat::EventType::RightButtonDown:
    case plat::EventType::RightButtonUp:
    case plat::EventType::LeftDoubleClick:
    case plat::EventType::RightDoubleClick:
      return true;
    default:
      return false;
  }
}

}  // namespace

int main() {
  plat::WindowDesc desc;
  desc.title = ProbeTitle;
  desc.clientWidth = layout::W;
  desc.clientHeight = layout::H;
  if (!plat::CreateMainWindow(desc)) {
    std::fprintf(stderr, "input probe: no window\n");
    return 1;
  }
  plat::ShowMainWindow();
  std::printf("ready\n");
  std::fflush(stdout);

  // It polls instead of waiting: while SDL waits on X11 it answers each event
  // with a wake-up message over a second connection, which can reach the
  // server after the window is gone when the probe closes at once.
  const auto end = std::chrono::steady_clock::now() + RunLimit;
  while (std::chrono::steady_clock::now() < end) {
    plat::SleepMs(2);
    plat::Event event;
    while (plat::PollEvent(&event)) {
      if (event.type == plat::EventType::Close ||
          (event.type == plat::EventType::KeyDown && event.a == plat::vk::Escape)) {
        plat::DestroyMainWindow();
        std::printf("end\n");
        return 0;
      }
      if (IsInput(event.type)) WndProc(event);
      std::printf("%s a=%d b=%d MouseX=%d MouseY=%d MouseLeftHeld=%d MouseRightHeld=%d LastKey=%d\n",
                  EventName(event.type), event.a, event.b, MouseX, MouseY, MouseLeftHeld, MouseRightHeld,
                  LastKey);
      std::fflush(stdout);
    }
  }
  plat::DestroyMainWindow();
  std::printf("time limit\n");
  return 1;
}
