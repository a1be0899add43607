#include <SDL.h>

#include <initializer_list>

#include "platform/common/screen_fit.h"
#include "platform/display.h"
#include "platform/sdl/sdl_backend.h"

namespace {

SDL_Renderer* renderer = nullptr;
SDL_Texture* frameTexture = nullptr;
int frameWidth = 0;
int frameHeight = 0;
bool frameFullScreen = false;
plat::PixelFormat frameFormat = plat::PixelFormat::Xrgb8888;
bool vsyncOn = false;
bool deviceLost = false;

// Full screen: where the frame goes on the renderer's output, and the frame
// scaled up by whole pixels on its way there, when that step is needed.
plat::ScreenFit fit;
int fitOutputWidth = 0;
int fitOutputHeight = 0;
SDL_Texture* wholePixelTexture = nullptr;

void DestroyWholePixelTexture() {
  if (wholePixelTexture != nullptr) SDL_DestroyTexture(wholePixelTexture);
  wholePixelTexture = nullptr;
}

void DestroyRenderer() {
  DestroyWholePixelTexture();
  if (frameTexture != nullptr) SDL_DestroyTexture(frameTexture);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  frameTexture = nullptr;
  renderer = nullptr;
  fitOutputWidth = 0;
  fitOutputHeight = 0;
}

// Fits the frame to the output as it is now: a window manager may still
// change the window's size after it is shown. Textures are made only when the
// size changes, never in an ordinary frame. Where the frame's size times the
// factor is the rectangle, or the rectangle is no larger than the frame, one
// copy does it all. A renderer without render targets gets the frame scaled
// by nearest pixels alone, crisp but with uneven pixels.
void FitToOutput() {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return;
  if (width == fitOutputWidth && height == fitOutputHeight) return;
  fitOutputWidth = width;
  fitOutputHeight = height;
  fit = plat::FitFrameToScreen(frameWidth, frameHeight, width, height);
  DestroyWholePixelTexture();
  const bool wholePixels = plat::FitIsWholePixels(fit);
  // At factor 1 the frame keeps its size or shrinks: the second step alone.
  SDL_SetTextureScaleMode(frameTexture,
                          !wholePixels && fit.factor == 1 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  if (wholePixels || fit.factor == 1) return;
  wholePixelTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                        frameWidth * fit.factor, frameHeight * fit.factor);
  if (wholePixelTexture != nullptr) SDL_SetTextureScaleMode(wholePixelTexture, SDL_ScaleModeLinear);
}

void CopyFrameToScreen() {
  if (!frameFullScreen) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, frameTexture, nullptr, nullptr);
    return;
  }
  FitToOutput();
  SDL_Texture* shown = frameTexture;
  if (wholePixelTexture != nullptr && SDL_SetRenderTarget(renderer, wholePixelTexture) == 0) {
    SDL_RenderCopy(renderer, frameTexture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    shown = wholePixelTexture;
  }
  const SDL_Rect place = {fit.x, fit.y, fit.width, fit.height};
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, shown, nullptr, &place);
}

bool CreateRenderer() {
  SDL_Window* window = sdlb::MainWindow();
  if (window == nullptr || !sdlb::VideoReachesAScreen()) return false;
  // A window shows the frame pixel for pixel: the software renderer puts it
  // on the screen in well under a millisecond and starts at once, where a GL
  // stack takes hundreds of milliseconds to start. Full screen scales the
  // frame up to the desktop, which is the graphics card's work. SDL's own
  // SDL_RENDER_DRIVER still chooses when it is set. Both draw into
  // textures, which full screen's first scaling step needs.
  const Uint32 preferred = frameFullScreen ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
  const Uint32 other = frameFullScreen ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  renderer = SDL_CreateRenderer(window, -1, preferred);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, other);
  if (renderer == nullptr) return false;
  const Uint32 format =
      frameFormat == plat::PixelFormat::Rgb565 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
  frameTexture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, frameWidth, frameHeight);
  if (frameTexture == nullptr) {
    DestroyRenderer();
    return false;
  }
  SDL_RenderSetVSync(renderer, vsyncOn ? 1 : 0);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  if (frameFullScreen) FitToOutput();
  return true;
}

}  // namespace

namespace sdlb {

void MarkDisplayLost() { deviceLost = true; }

// Finding no X server or Wayland compositor, SDL falls back to a driver that
// shows nothing, and the game would run unseen for good. Only a driver asked
// for by name is taken as it is.
bool VideoReachesAScreen() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && *asked != '\0') return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  for (const char* blind : {"offscreen", "dummy", "evdev"}) {
    if (SDL_strcmp(driver, blind) == 0) return false;
  }
  return true;
}

bool FullScreenFramePixel(int* x, int* y) {
  SDL_Window* window = MainWindow();
  if (renderer == nullptr || !frameFullScreen || window == nullptr) return false;
  // Mouse positions are in the window's own units, which a high-density
  // screen makes differ from the output's pixels; the fit is the same shape.
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  plat::ScreenToFramePixel(plat::FitFrameToScreen(frameWidth, frameHeight, width, height), x, y);
  return true;
}

}  // namespace sdlb

namespace plat {

int DesktopDepth() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 32;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 32;
  return SDL_BITSPERPIXEL(mode.format) == 16 ? 16 : 32;
}

bool OpenDisplay(int width, int height, bool fullScreen, PixelFormat format) {
  if (width <= 0 || height <= 0) return false;
  CloseDisplay();
  frameWidth = width;
  frameHeight = height;
  frameFullScreen = fullScreen;
  frameFormat = format;
  vsyncOn = false;
  deviceLost = false;
  return CreateRenderer();
}

void CloseDisplay() { DestroyRenderer(); }

bool PresentFrame(const void* pixels, int pitchBytes, bool waitVBlank) {
  if (deviceLost) {
    // Every texture went with the device: start over with a new renderer.
    // The frame in hand is dropped, as a lost surface drops the draw.
    deviceLost = false;
    DestroyRenderer();
    CreateRenderer();
    return false;
  }
  if (renderer == nullptr || pixels == nullptr) return false;
  if (waitVBlank != vsyncOn) {
    SDL_RenderSetVSync(renderer, waitVBlank ? 1 : 0);
    vsyncOn = waitVBlank;
  }
  SDL_UpdateTexture(frameTexture, nullptr, pixels, pitchBytes);
  CopyFrameToScreen();
  SDL_RenderPresent(renderer);
  return true;
}

// The box is a window of its own above the game's, so nothing is needed.
void ShowDesktopSurface() {}

}  // namespace plat
