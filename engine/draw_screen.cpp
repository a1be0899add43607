#include <bit>
#include <cstdint>
#include <cstdio>

#include "engine/app_frame.h"
#include "engine/error_messages.h"
#include "engine/ox_draw.h"
#include "engine/ox_input.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "engine/surface_memory.h"
#include "layouts/layout.h"
#include "platform/display.h"
#include "platform/faults.h"
#include "platform/window.h"

// There is no DirectDraw device, clipper or primary surface here, yet the
// screen keeps a flag for each and walks its steps in the same order: each
// step can fail on its own (a fault point in the tests), and which error box
// the player sees, and what is released after it, depends on how far the
// steps got.
int ScreenWidth = 0;
int ScreenHeight = 0;
int ScreenDepth = 32;
int DirectDrawObject = 0;
int DisplayReady = 0;
int HardwareDevice = 0;
int RedShift, GreenShift, BlueShift;
int RedLevelMask, GreenLevelMask, BlueLevelMask;
int RedPlaceShift, GreenPlaceShift, BluePlaceShift;

namespace {

int PrimarySurface = 0;  // 1 while the display is open
int Clipper = 0;         // 1 while the window's clipper exists

const char* const InternalObjectNames[FirstLoadedObject] = {"内部用１", "内部用２", "内部用３", "内部用４"};
const char* const InternalObjectErrors[FirstLoadedObject] = {err::NoBufferSprite, err::NoScreenSprite,
                                                             err::NoFontSprite, err::NoFontBufferSprite};

int ScreenFailed(const char* message) { return oxSystem::ShowError(err::OpScreen, message); }

void ResetSlot(DrawObject* slot) {
  slot->surface = nullptr;
  slot->name[0] = '\0';
  slot->fromPack = 0;
  slot->memoryKind = 2;
  slot->colorKey = 0;
  slot->width = 0;
  slot->height = 0;
}

// Drops every surface an earlier screen made, so that a second start on the
// same process (the tests) begins from an empty table.
void ForgetSurfaces() {
  for (int object = 0; object < DrawObjectCount; ++object) {
    oxDraw::FreeSurface(object);
    ResetSlot(&DrawObjectTable[object]);
  }
  oxDraw::FreeBackBuffer();
}

// Shift, level mask and placement shift of one channel mask; a 6-bit channel
// is placed one bit higher so that a 5-bit level fills its top five bits.
void DeriveChannel(std::uint32_t mask, int* shift, int* levelMask, int* placeShift) {
  *shift = mask == 0 ? 0 : std::countr_zero(mask);
  *levelMask = static_cast<int>(mask >> *shift);
  *placeShift = *levelMask == 63 ? *shift + 1 : *shift;
}

void DerivePixelFormat() {
  const bool rgb565 = SurfaceFormat == plat::PixelFormat::Rgb565;
  DeriveChannel(rgb565 ? 0xF800u : 0xFF0000u, &RedShift, &RedLevelMask, &RedPlaceShift);
  DeriveChannel(rgb565 ? 0x07E0u : 0x00FF00u, &GreenShift, &GreenLevelMask, &GreenPlaceShift);
  DeriveChannel(rgb565 ? 0x001Fu : 0x0000FFu, &BlueShift, &BlueLevelMask, &BluePlaceShift);
}

}  // namespace

namespace oxDraw {

int GetScreenDepth() { return plat::DesktopDepth(); }

// Each failure shows its box and returns 0 at once, keeping what exists so far
// (Release frees it); DisplayReady stays 0, so nothing is loaded into a screen
// that is not there.
int Screen(int width, int height, int mode) {
  (void)mode;  // memory placement: every surface here lives in main memory
  DisplayReady = 0;
  DirectDrawObject = 0;
  PrimarySurface = 0;
  Clipper = 0;
  ForgetSurfaces();
  AddTablesBuilt = 0;
  ScreenWidth = width;
  ScreenHeight = height;
  SetClipRect(0, 0, width, height);

  // No driver enumeration here: the display is the default device.
  HardwareDevice = 0;
  if (plat::ShouldFail(plat::Fault::DisplayDriver)) return ScreenFailed(err::NoDirectDraw);
  DirectDrawObject = 1;
  if (plat::ShouldFail(plat::Fault::CooperativeLevel)) return ScreenFailed(err::NoFullScreen);

  ScreenDepth = GetScreenDepth();
  SurfaceFormat = ScreenDepth == 16 ? plat::PixelFormat::Rgb565 : plat::PixelFormat::Xrgb8888;
  const bool fullScreen = FullScreen != 0;
  if (fullScreen && plat::ShouldFail(plat::Fault::DisplayMode)) return ScreenFailed(err::NoDisplayMode);

  if (plat::ShouldFail(plat::Fault::PrimarySurface) || !plat::OpenDisplay(width, height, fullScreen, SurfaceFormat))
    return ScreenFailed(err::NoPrimarySurface);
  PrimarySurface = 1;

  // The region of pixel memory is taken with the back buffer, the first
  // surface that needs it; without it there is no back buffer either.
  if (plat::ShouldFail(plat::Fault::BackBuffer) || !surface_memory::Prepare(width, height) ||
      CreateBackBuffer(width, height) == nullptr)
    return ScreenFailed(err::NoBackBuffer);

  if (!fullScreen) {
    if (plat::ShouldFail(plat::Fault::ClipperCreate)) return ScreenFailed(err::NoClipper);
    Clipper = 1;
    if (plat::ShouldFail(plat::Fault::ClipperSetWindow)) return ScreenFailed(err::NoClipperWindow);
    if (plat::ShouldFail(plat::Fault::ClipperAttach)) return ScreenFailed(err::NoClipperAttach);
  }

  for (int object = 0; object < FirstLoadedObject; ++object) {
    Surface* surface = nullptr;
    if (!plat::ShouldFail(plat::Fault::SurfaceCreate)) surface = CreateSurface(object, width, height);
    if (surface == nullptr) return ScreenFailed(InternalObjectErrors[object]);
    SetSurfaceColorKey(surface, 0);
    DrawObject& slot = DrawObjectTable[object];
    std::snprintf(slot.name, sizeof slot.name, "%s", InternalObjectNames[object]);
    slot.fromPack = 0;
    slot.memoryKind = 2;
    slot.colorKey = 0;
    slot.width = static_cast<std::uint16_t>(width);
    slot.height = static_cast<std::uint16_t>(height);
  }

  if (plat::ShouldFail(plat::Fault::PixelFormat)) return ScreenFailed(err::NoPixelFormat);
  DerivePixelFormat();
  if (GetScreenDepth() == 16) BuildAddTables();

  for (int object = FirstLoadedObject; object < DrawObjectCount; ++object) ResetSlot(&DrawObjectTable[object]);

  PresentDestRect = {WindowX, WindowY, WindowX + width, WindowY + height};
  PresentSrcRect = {0, 0, width, height};

  oxSound::Init();
  oxSound::ResetTables();
  oxSound::InitMidi();
  oxSystem::Init();
  InitText();
  // The joysticks are asked after the first frame is on the screen (the main
  // loop does it): they take no part in control and never show a box, so a
  // player cannot tell, and the title comes up that much sooner.
  DisplayReady = 1;
  return 1;
}

void Release() {
  if (DirectDrawObject) {
    for (int object = 0; object < DrawObjectCount; ++object) {
      if (DrawObjectTable[object].surface == nullptr) continue;
      FreeSurface(object);
      ResetSlot(&DrawObjectTable[object]);
    }
    Clipper = 0;
    if (PrimarySurface) plat::CloseDisplay();
    PrimarySurface = 0;
    FreeBackBuffer();
    DirectDrawObject = 0;
  }
  DisplayReady = 0;
  AddTablesBuilt = 0;
  // The full-screen window is minimised before it is destroyed.
  if (FullScreen) plat::MinimizeMainWindow();
}

}  // namespace oxDraw
