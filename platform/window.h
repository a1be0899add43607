#pragma once

#include <cstdint>

// The game window and its event queue. The engine's window procedure sees the
// same kinds of events a desktop window receives; the backend translates its
// own into these, and the keys into the virtual-key numbers the game compares
// against (Enter 13, Escape 27, Space 32, arrows 37-40, letters upper-case ASCII).
namespace plat {

enum class EventType : std::uint8_t {
  None,
  Quit,             // the loop's quit message: the program ends
  Close,            // the window is asked to close (close box, window manager, our own post)
  Destroy,          // the window has been destroyed (sent by the engine to itself)
  Activate,         // a = 1 when the application becomes active, 0 when it loses activation
  Move,             // a, b = screen position of the client area's top-left corner (signed)
  KeyDown,          // a = virtual key; b = 1 for an auto-repeat
  KeyUp,            // a = virtual key
  SysKeyDown,       // a = virtual key pressed with Alt held, or Alt/F10 alone
  SysKeyUp,         // a = virtual key
  MouseMove,        // a, b = client pixels
  LeftButtonDown,
  LeftButtonUp,
  RightButtonDown,
  RightButtonUp,
  LeftDoubleClick,  // the second press of a double click, in place of its button-down
  RightDoubleClick,
  ScreenSaver,      // the system wants to start the screen saver
  MusicNotice,      // a = one of the MusicNotice codes (music.h)
  SurfacesLost,     // the display lost its contents (mode switch, device reset)
};

struct Event {
  EventType type = EventType::None;
  int a = 0;
  int b = 0;
};

// Virtual-key numbers the engine and the game use.
namespace vk {
inline constexpr int Back = 8;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18;  // Alt
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int F4 = 115;
inline constexpr int F10 = 121;
inline constexpr int Unassigned = 255;  // a key the keyboard gives no code of its own
}  // namespace vk

struct WindowIcon {
  const std::uint32_t* argb = nullptr;  // width x height pixels, rows from the top
  int width = 0;
  int height = 0;
};

struct WindowDesc {
  const char* title = "";
  int clientWidth = 0;
  int clientHeight = 0;
  bool fullScreen = false;  // desktop full screen; otherwise a centred captioned window
  const WindowIcon* icon = nullptr;
};

// Creates the window (hidden until ShowMainWindow). False when it cannot be made.
bool CreateMainWindow(const WindowDesc& desc);
void ShowMainWindow();
void DestroyMainWindow();
void MinimizeMainWindow();
void RaiseMainWindow();
bool HasMainWindow();

// Removes the oldest event; false when the queue is empty.
bool PollEvent(Event* out);
// Blocks until an event is queued (it is not removed).
void WaitEvent();
// Blocks until an event is queued or timeoutMs has passed (nothing is removed).
void WaitEventTimeout(int timeoutMs);
// Appends an event to the queue, as a posted message.
void PostEvent(const Event& event);

// Whether the key is down as of the events removed so far.
bool IsKeyDown(int virtualKey);
// Text input (the input method) on or off.
void SetTextInput(bool on);

}  // namespace plat
