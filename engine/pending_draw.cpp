// Stand-ins for the drawing engine until it is written; each goes away as the
// real function arrives.
#include "engine/ox_draw.h"

DrawObject DrawObjectTable[DrawObjectCount];
int ScreenWidth = 0;
int ScreenHeight = 0;
int ScreenDepth = 32;
int DisplayReady = 0;
Surface* BackSurface = nullptr;
int RedShift, GreenShift, BlueShift;
int RedLevelMask, GreenLevelMask, BlueLevelMask;
int RedPlaceShift, GreenPlaceShift, BluePlaceShift;
Rect ClipRect;
Rect PresentDestRect;
Rect PresentSrcRect;
int VSyncWait = 0;
TransitionRecordType TransitionRecord;
int TransitionTileObject = 0;

namespace oxDraw {
// Reports a display, so that start-up goes on to its loads as it will on a
// real screen.
int Screen(int, int, int) {
  DisplayReady = 1;
  return 1;
}
int LoadObject(const char*, int) { return 0; }
int SwapObject(const char*, int, int) { return 0; }
int CreateObject(int, int, int) { return 0; }
void ReleaseObject(int) {}
int RestoreSurfaces() { return 0; }
void Release() {}
int GetScreenDepth() { return 32; }
void SetLoadColorKey(int) {}
void SetClipRect(int, int, int, int) {}
void Blt(int, int, int, int, int, int, int) {}
void BltOpaque(int, int, int, int, int, int, int) {}
int BltAdd(int, int, int, int, int, int, int) { return 0; }
int ClearScreen() { return 0; }
void CaptureToObject(int, int, int, int, int) {}
void SetVSyncWait(int on) { VSyncWait = on; }
int Present() { return 0; }
void OnSurfacesLost() {}
void InitText() {}
void BeginText(int, int, int, int, int, int) {}
void SetTextColors(int, int, int) {}
void PutText(int, int, const char*) {}
void EndText() {}
void FreeFontBlock() {}
}  // namespace oxDraw
