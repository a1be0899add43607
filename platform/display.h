#pragma once

#include <cstdint>

// The screen. The engine draws every frame into its own back buffer; the
// display only shows a finished W x H frame.
namespace plat {

enum class PixelFormat : std::uint8_t {
  Xrgb8888,  // 32-bit: 0x00RRGGBB
  Rgb565,    // 16-bit: red 11-15, green 5-10, blue 0-4
};

// Bits per pixel of the desktop: 32 or 16.
int DesktopDepth();

// Takes the display for a width x height frame: the whole desktop, the frame
// scaled to fill it with its shape kept (platform/common/screen_fit.h), or the
// window's client area.
bool OpenDisplay(int width, int height, bool fullScreen, PixelFormat format);
void CloseDisplay();

// Shows a finished frame. With waitVBlank the copy waits for the vertical blank.
// False when the display's contents were lost on the way (SurfacesLost follows).
bool PresentFrame(const void* pixels, int pitchBytes, bool waitVBlank);

// Makes the desktop visible for a message box over a full-screen display.
void ShowDesktopSurface();

}  // namespace plat
