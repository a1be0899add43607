#include <SDL.h>

#include "platform/display.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/window.h"

namespace {

SDL_Window* mainWindow = nullptr;
Uint32 firstEventType = 0;  // posted events, then music endings

void SetIcon(SDL_Window* window, const plat::WindowIcon& icon) {
  if (icon.argb == nullptr || icon.width <= 0 || icon.height <= 0) return;
  // SDL only reads the pixels while it copies them into the window's icon.
  SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(const_cast<std::uint32_t*>(icon.argb), icon.width,
                                                  icon.height, 32, icon.width * 4, 0x00FF0000,
                                                  0x0000FF00, 0x000000FF, 0xFF000000);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

namespace sdlb {

SDL_Window* MainWindow() { return mainWindow; }

bool StartEvents() {
  TakeOverTerminationSignals();
  if (SDL_WasInit(SDL_INIT_EVENTS) != 0) return true;
  ShutDownSdlAtExit();
  // The close box only asks the window to close; the game decides, as it does
  // for any close request. Without this SDL would add a quit of its own.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Windows drawn in memory (the software renderer's, the error box) go to
  // the X server as they are; by default SDL would start a GL stack to show
  // them as a texture, which takes longer than everything else at start-up.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
  // The queue is read with SDL_PeepEvents, which never takes the poll
  // sentinel out; left on, one would sit in the queue for good.
  SDL_EventState(SDL_POLLSENTINEL, SDL_IGNORE);
  if (firstEventType == 0) {
    const Uint32 first = SDL_RegisterEvents(2);
    if (first == static_cast<Uint32>(-1)) return false;
    firstEventType = first;
  }
  return true;
}

Uint32 PostedEventType() { return firstEventType; }

Uint32 MusicEndedEventType() { return firstEventType + 1; }

}  // namespace sdlb

namespace plat {

bool CreateMainWindow(const WindowDesc& desc) {
  if (mainWindow != nullptr) return false;
  if (!sdlb::StartEvents() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  sdlb::WatchDisplayConnection();
  Uint32 flags = SDL_WINDOW_HIDDEN;
  int width = desc.clientWidth;
  int height = desc.clientHeight;
  if (desc.fullScreen) {
    // The desktop keeps its mode; the renderer scales the frame up to it.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    // A window manager makes the window cover the desktop; an X server with
    // none leaves it at the size it was made, with the frame scaled for the
    // whole desktop inside it. Made at the desktop's size, it covers the
    // desktop either way.
    SDL_Rect desktop;
    if (SDL_GetDisplayBounds(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
      width = desktop.w;
      height = desktop.h;
    }
  }
  mainWindow = SDL_CreateWindow(desc.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, flags);
  if (mainWindow == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  if (desc.icon != nullptr) SetIcon(mainWindow, *desc.icon);
  sdlb::ApplyTextInput();
  // A desktop window hears where it is as it is created; the engine keeps
  // the client position from that first notice.
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(mainWindow, &x, &y);
  PostEvent({EventType::Move, x, y});
  return true;
}

void ShowMainWindow() {
  if (mainWindow == nullptr) return;
  SDL_ShowWindow(mainWindow);
  SDL_RaiseWindow(mainWindow);
}

void DestroyMainWindow() {
  if (mainWindow == nullptr) return;
  CloseDisplay();
  SDL_DestroyWindow(mainWindow);
  mainWindow = nullptr;
}

void MinimizeMainWindow() {
  if (mainWindow != nullptr) SDL_MinimizeWindow(mainWindow);
}

void RaiseMainWindow() {
  if (mainWindow == nullptr) return;
  if ((SDL_GetWindowFlags(mainWindow) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(mainWindow);
  SDL_RaiseWindow(mainWindow);
}

bool HasMainWindow() { return mainWindow != nullptr; }

}  // namespace plat
