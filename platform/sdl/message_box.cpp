#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/message_box.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int WidestBox = 600;
constexpr int PollSliceMs = 10;

// After a request to end the program, a box would only hold up the shutdown.
bool endRequested = false;

// What reaches the queue while the box is up and belongs to the game, in order.
constexpr int HeldBackCapacity = 64;
SDL_Event heldBack[HeldBackCapacity];
int heldBackCount = 0;

bool BoxesSuppressed() {
  const char* value = std::getenv("QUOLTVIRN_NO_MESSAGE_BOX");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

// The screen area the box must stay inside: the game window's display.
SDL_Rect UsableArea() {
  SDL_Window* game = sdlb::MainWindow();
  int display = game != nullptr ? SDL_GetWindowDisplayIndex(game) : 0;
  if (display < 0) display = 0;
  SDL_Rect area = {0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &area) != 0 || area.w <= 0 || area.h <= 0) {
    if (SDL_GetDisplayBounds(display, &area) != 0) area = {0, 0, 640, 480};
  }
  return area;
}

// Centred on the game window, or on the screen before there is one, then
// moved wholly onto the screen, its frame included once the frame is known.
void PlaceBox(SDL_Window* box, const SDL_Rect& area, int width, int height) {
  int centreX = area.x + area.w / 2;
  int centreY = area.y + area.h / 2;
  if (SDL_Window* game = sdlb::MainWindow()) {
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(game, &x, &y);
    SDL_GetWindowSize(game, &w, &h);
    centreX = x + w / 2;
    centreY = y + h / 2;
  }
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(box, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  const int x = std::max(area.x + left, std::min(centreX - width / 2, area.x + area.w - width - right));
  const int y = std::max(area.y + top, std::min(centreY - height / 2, area.y + area.h - height - bottom));
  SDL_SetWindowPosition(box, x, y);
}

Uint32 WindowOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT: return event.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID;
    case SDL_TEXTINPUT: return event.text.windowID;
    case SDL_TEXTEDITING: return event.edit.windowID;
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    case SDL_MOUSEWHEEL: return event.wheel.windowID;
    default: return 0;
  }
}

// The game window is disabled under a modal box: what would start something
// there goes nowhere. Releases still arrive, so no key or button stays down.
bool StartsInputElsewhere(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL: return true;
    default: return false;
  }
}

void HoldBack(const SDL_Event& event) {
  if (heldBackCount < HeldBackCapacity) heldBack[heldBackCount++] = event;
}

void ReturnHeldBack() {
  for (int i = 0; i < heldBackCount; ++i) SDL_PushEvent(&heldBack[i]);
  heldBackCount = 0;
}

bool OnButton(const sdlb::MessageBoxFace& face, int x, int y) {
  const SDL_Point point = {x, y};
  return SDL_PointInRect(&point, &face.button) == SDL_TRUE;
}

void Paint(SDL_Window* box, const sdlb::MessageBoxFace& face, bool pressed) {
  SDL_Surface* surface = SDL_GetWindowSurface(box);
  if (surface == nullptr) return;
  sdlb::PaintMessageBoxFace(face, surface, pressed);
  SDL_UpdateWindowSurface(box);
}

// Until the button is clicked, Enter, Space or Escape is pressed or the box is
// closed. True when the program was asked to end meanwhile (a termination
// signal, or a quit SDL queued).
bool RunBox(SDL_Window* box, const sdlb::MessageBoxFace& face) {
  const Uint32 id = SDL_GetWindowID(box);
  bool armed = false;    // the button went down on the button
  bool pressed = false;  // and the pointer is still on it
  bool repaint = true;
  for (;;) {
    if (sdlb::TakeTerminationRequest()) return true;
    if (repaint) Paint(box, face, pressed);
    repaint = false;
    SDL_Event event;
    // Polled, not waited for: while SDL waits it lets other threads (the
    // music's end notice) wake it by sending an X event to the waiting
    // window, and one sent just before the box is destroyed reaches a window
    // that is gone, which Xlib answers by ending the program.
    if (SDL_PollEvent(&event) == 0) {
      SDL_Delay(PollSliceMs);
      continue;
    }
    repaint = true;
    if (event.type == SDL_QUIT) return true;
    if (WindowOf(event) != id) {
      if (!StartsInputElsewhere(event)) HoldBack(event);
      continue;
    }
    switch (event.type) {
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
        break;
      case SDL_KEYDOWN: {
        // A key already held when the box came up repeats; that is no answer.
        const SDL_Keycode key = event.key.keysym.sym;
        if (event.key.repeat == 0 &&
            (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE))
          return false;
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && OnButton(face, event.button.x, event.button.y)) {
          armed = pressed = true;
        }
        break;
      case SDL_MOUSEMOTION:
        if (armed) pressed = OnButton(face, event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && armed) {
          if (OnButton(face, event.button.x, event.button.y)) return false;
          armed = pressed = false;
        }
        break;
      default:
        break;
    }
  }
}

// The box of our own making: SDL's simple box finds no font for Japanese on
// many X servers, or no way to show itself at all. False when it cannot be
// made (no font, no window).
bool ShowOwnBox(const char* caption, const char* text) {
  const SDL_Rect area = UsableArea();
  sdlb::MessageBoxFace face;
  if (!sdlb::MakeMessageBoxFace(text, std::min(area.w, WidestBox), &face)) return false;
  SDL_Window* box = SDL_CreateWindow(caption, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, face.width,
                                     face.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALWAYS_ON_TOP);
  if (box == nullptr) {
    sdlb::FreeMessageBoxFace(&face);
    return false;
  }
  PlaceBox(box, area, face.width, face.height);
  SDL_ShowWindow(box);
  PlaceBox(box, area, face.width, face.height);
  // Set once the box is mapped: showing it may reset the hint.
  SDL_Window* game = sdlb::MainWindow();
  if (game != nullptr) SDL_SetWindowModalFor(box, game);
  SDL_RaiseWindow(box);
  SDL_SetWindowInputFocus(box);

  const bool endAsked = RunBox(box, face);
  SDL_DestroyWindow(box);
  sdlb::FreeMessageBoxFace(&face);
  ReturnHeldBack();
  if (game != nullptr && (SDL_GetWindowFlags(game) & SDL_WINDOW_SHOWN) != 0) {
    SDL_RaiseWindow(game);
    SDL_SetWindowInputFocus(game);
  }
  if (endAsked) {
    // The game's own loop hears the request and shuts down as it always does.
    endRequested = true;
    SDL_Event quit;
    SDL_zero(quit);
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
  return true;
}

}  // namespace

namespace plat {

// The line on stderr keeps the report when no one is there to read the box.
void ShowMessageBox(const char* caption, const char* text) {
  std::fprintf(stderr, "%s: %s\n", caption, text);
  std::fflush(stderr);
  if (BoxesSuppressed() || endRequested || !sdlb::StartEvents()) return;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  sdlb::WatchDisplayConnection();
  if (!sdlb::VideoReachesAScreen()) return;
  if (!ShowOwnBox(caption, text)) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption, text, sdlb::MainWindow());
  }
}

// The desktop has no simple bell of its own to ring here, and the box that
// follows every beep is what the player notices.
void Beep() {}

}  // namespace plat
