#pragma once

#include <cstdint>
#include <string>

#include "engine/rect.h"

// oxDraw: the screen, the table of images, blits, transitions and present.
// Surfaces are plain pixel buffers in the display's format (32-bit XRGB, or
// RGB565 on a 16-bit desktop); every draw goes into the back buffer, and the
// present hands the finished frame to the platform.

inline constexpr int DrawObjectCount = 500;   // objects 0-3 belong to the engine
inline constexpr int FirstLoadedObject = 4;
inline constexpr int ObjectNameSize = 31;     // at most 30 characters and a NUL

// A surface: pixels in the screen's format, rows of `pitch` pixels.
struct Surface {
  std::uint32_t* pixels32 = nullptr;  // 32-bit format
  std::uint16_t* pixels16 = nullptr;  // 16-bit format
  int width = 0;
  int height = 0;
  int pitch = 0;          // pixels per row
  int lost = 0;           // 1 after the display lost its contents, until restored
  std::uint32_t colorKey = 0;
  int hasColorKey = 0;
};

struct DrawObject {
  Surface* surface = nullptr;       // null when none
  char name[ObjectNameSize] = {};   // "" free, "*" a blank surface
  int fromPack = 0;
  int memoryKind = 2;
  int colorKey = 0;                 // COLORREF of the key, or -1 for the top-left pixel
  std::uint16_t width = 0;
  std::uint16_t height = 0;
};

extern DrawObject DrawObjectTable[DrawObjectCount];

extern int ScreenWidth;
extern int ScreenHeight;
extern int ScreenDepth;       // bits per pixel of the display: 32 or 16
extern int DisplayReady;      // 1 while the display exists (the DirectDraw object of old)
extern Surface* BackSurface;  // every frame is drawn here

// Shifts of the screen's pixel format (see oxDraw::Screen).
extern int RedShift, GreenShift, BlueShift;
extern int RedLevelMask, GreenLevelMask, BlueLevelMask;
extern int RedPlaceShift, GreenPlaceShift, BluePlaceShift;

extern Rect ClipRect;
extern Rect PresentDestRect;  // where the back buffer goes on the screen
extern Rect PresentSrcRect;
extern int VSyncWait;

// The image pack file oxDraw::SwapPack reads; empty in every layout, so the
// game never uses it.
extern std::string PackFilePath;

struct TransitionRecordType {
  int TransitionType = 0;
  int TransitionStep = 0;       // 0 = no transition running
  int TransitionDirection = 0;  // -1 while one runs
  int TransitionSteps = 0;
};
extern TransitionRecordType TransitionRecord;
extern int TransitionTileObject;

namespace oxDraw {

int Screen(int width, int height, int mode);
int LoadObject(const char* name, int memoryKind);
int SwapObject(const char* name, int object, int memoryKind);
int SwapPack(const char* name, int object, int memoryKind);
int CreateObject(int width, int height, int memoryKind);
void ReleaseObject(int object);
int RestoreSurfaces();
void Release();
int GetScreenDepth();
void SetLoadColorKey(int colorRef);

void SetClipRect(int left, int top, int right, int bottom);
void Blt(int x, int y, int object, int left, int top, int right, int bottom);
void BltOpaque(int x, int y, int object, int left, int top, int right, int bottom);
int BltAdd(int x, int y, int object, int left, int top, int right, int bottom);
int ClearScreen();
void CaptureToObject(int object, int left, int top, int right, int bottom);
void SetVSyncWait(int on);
int Present();

// Every surface reports lost from now on until restored (the display lost
// its contents).
void OnSurfacesLost();

// Text on the back buffer: BeginText, SetTextColors, PutText, EndText.
void InitText();
void BeginText(int face, int height, int angle, int bold, int italic, int underline);
void SetTextColors(int textColorRef, int backgroundColorRef, int transparent);
void PutText(int x, int y, const char* text);
void EndText();
void FreeFontBlock();

}  // namespace oxDraw

// A COLORREF: 0x00BBGGRR.
constexpr int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
