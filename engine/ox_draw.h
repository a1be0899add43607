#pragma once

#include <cstdint>
#include <string>

#include "engine/rect.h"
#include "engine/state/record.h"
#include "platform/display.h"

// oxDraw: the screen, the table of images, blits, transitions and present.
// Surfaces are plain pixel buffers in the display's format (32-bit XRGB, or
// RGB565 on a 16-bit desktop); every draw goes into the back buffer, and the
// present hands the finished frame to the platform.

inline constexpr int DrawObjectCount = 500;   // objects 0-3 belong to the engine
inline constexpr int FirstLoadedObject = 4;
// Larger surfaces are refused, as a display would refuse them.
inline constexpr int MaxSurfaceSide = 32768;
inline constexpr std::int64_t MaxSurfacePixels = std::int64_t{64} << 20;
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
extern int DirectDrawObject;  // 1 from the moment the display device exists until Release
extern int DisplayReady;      // 1 only after oxDraw::Screen has succeeded completely, until Release
extern int HardwareDevice;    // a 3D-capable driver was taken; there is none here, so 0
extern Surface* BackSurface;  // every frame is drawn here
extern plat::PixelFormat SurfaceFormat;

// The colour key every object created or loaded gets (a COLORREF; black at
// start), and whether a new object's key is its own top-left pixel instead.
extern int LoadColorKey;
extern int LoadKeyFromPixel;

// Shifts of the screen's pixel format (see oxDraw::Screen).
extern int RedShift, GreenShift, BlueShift;
extern int RedLevelMask, GreenLevelMask, BlueLevelMask;
extern int RedPlaceShift, GreenPlaceShift, BluePlaceShift;

// The additive blit's tables, built only on a 16-bit display: the 5-bit
// levels of every pixel value, and per channel the saturated sum of two
// levels placed in that channel, indexed [channel][a][j][k] with a = 0 in use.
extern std::uint8_t PixelSplitTable[65536][3];
extern std::uint16_t AddTable[3][32][32][32];
extern int AddTablesBuilt;

// The image pack file oxDraw::SwapPack reads; empty in every layout, so the
// game never uses it.
extern std::string PackFilePath;

extern Rect ClipRect;
extern Rect PresentDestRect;  // where the back buffer goes on the screen
extern Rect PresentSrcRect;

#define TRANSITION_RECORD_FIELDS(FIELD)                          \
  FIELD(std::int32_t, TransitionType)                             \
  FIELD(std::int32_t, TransitionStep) /* 0 = no transition running */ \
  FIELD(std::int32_t, TransitionDirection) /* -1 while one runs */ \
  FIELD(std::int32_t, TransitionSteps)
STATE_RECORD(TransitionRecordType, TRANSITION_RECORD_FIELDS)

#define STATE_LIST "engine/transition_state.inc"
#include "engine/state/declare_list.h"

// Text state (a line is drawn by BeginText, SetTextColors, PutText, EndText).
struct LogFontBlock {  // the fields of a LOGFONTA, 60 bytes
  std::int32_t height;
  std::int32_t width;
  std::int32_t escapement;
  std::int32_t orientation;
  std::int32_t weight;
  std::uint8_t italic;
  std::uint8_t underline;
  std::uint8_t strikeOut;
  std::uint8_t charSet;
  std::uint8_t outPrecision;
  std::uint8_t clipPrecision;
  std::uint8_t quality;
  std::uint8_t pitchAndFamily;
  char faceName[32];
};
extern LogFontBlock* FontBlock;  // null until InitText and after FreeFontBlock
extern int FontHeight;
extern int TextFont;             // 1 between BeginText and EndText
extern int TextDC;               // 1 while the back buffer is open for text
extern int TextColor;            // COLORREFs
extern int TextBkColor;
extern int TextTransparent;
inline constexpr char MinchoFaceName[] = "標準明朝";
inline constexpr char GothicFaceName[] = "標準ゴシック";

namespace oxDraw {

// 1, or 0 after an error box. The game calls it once, with W, H and mode 1.
int Screen(int width, int height, int mode);
// The object number 4..499, or 0 after an error box.
int LoadObject(const char* name, int memoryKind);
int SwapObject(const char* name, int object, int memoryKind);
int SwapPack(const char* name, int object, int memoryKind);
int CreateObject(int width, int height, int memoryKind);
void ReleaseObject(int object);
int RestoreSurfaces();
void Release();
int GetScreenDepth();
void SetLoadColorKey(int colorRef);
void SetSurfaceColorKey(Surface* surface, int colorRef);
// The raw pixel value a COLORREF has on the surface (-1: its top-left pixel).
std::uint32_t GetColorValue(const Surface* surface, int colorRef);

void SetClipRect(int left, int top, int right, int bottom);
void Blt(int x, int y, int object, int left, int top, int right, int bottom);
void BltOpaque(int x, int y, int object, int left, int top, int right, int bottom);

// Whether Blt or BltOpaque would drop this blit whole at its clipping to
// ClipRect: clipped, the rectangle is narrower or shorter than nothing. Such
// a blit stops before it looks at an object or a surface, so it draws
// nothing, restores no lost surface and shows no box; leaving the call out
// changes nothing but the blit trace. A blit that only touches an edge of
// the clip (nothing left of it, but not less) is not dropped here: the copy
// then meets a lost surface as any other does. The clipping treats columns
// and rows apart, so each can be asked on its own.
inline bool ColumnsClippedAway(int x, int left, int right) {
  const Rect& clip = ClipRect;
  const std::int64_t width = std::int64_t{right} - left;
  return width < 0 || x > clip.right || x + width < clip.left || clip.right < clip.left;
}
inline bool RowsClippedAway(int y, int top, int bottom) {
  const Rect& clip = ClipRect;
  const std::int64_t height = std::int64_t{bottom} - top;
  return height < 0 || y > clip.bottom || y + height < clip.top || clip.bottom < clip.top;
}
inline bool ClippedAway(int x, int y, int left, int top, int right, int bottom) {
  return RowsClippedAway(y, top, bottom) || ColumnsClippedAway(x, left, right);
}

// Blt for the drawers that walk whole pools every frame, most of whose
// records are parked or far off the play field.
inline void BltUnlessClippedAway(int x, int y, int object, int left, int top, int right, int bottom) {
  if (!ClippedAway(x, y, left, top, right, bottom)) Blt(x, y, object, left, top, right, bottom);
}
// 1, or 0 when it cannot draw: a surface cannot be locked, there are no
// tables (a 32-bit display), or the source is not inside its object.
int BltAdd(int x, int y, int object, int left, int top, int right, int bottom);
// 0 (the display's "no error") when the back buffer was filled with black.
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

// Shared by the drawing files and the pack reader.
// A surface of width x height in the screen's format for the object's slot,
// replacing any it had; null when the display cannot make it.
Surface* CreateSurface(int object, int width, int height);
// The same with pixels left as they are, for a caller that writes every one
// of them before anything reads the surface (or frees it).
Surface* CreateSurfaceToFill(int object, int width, int height);
void FreeSurface(int object);
// The running transition over the frame, from the snapshot in object 1.
void DrawTransition();
// The additive blit's tables from the pixel format (oxDraw::Screen, 16 bits).
void BuildAddTables();
Surface* CreateBackBuffer(int width, int height);  // sets BackSurface
void FreeBackBuffer();
// A 0x00RRGGBB colour in the screen's format.
std::uint32_t PixelFromRgb(std::uint32_t xrgb);
std::uint32_t RgbFromPixel(std::uint32_t pixel);
// The object's surface, or null for a number outside the table or a slot
// without one.
Surface* ObjectSurface(int object);

}  // namespace oxDraw

// A COLORREF: 0x00BBGGRR.
constexpr int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
