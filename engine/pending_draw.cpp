// Stand-ins for the drawing engine until it is written; each goes away as the
// real function arrives.
#include "engine/ox_draw.h"

Rect PresentDestRect;
Rect PresentSrcRect;
int DisplayReady = 0;

namespace oxDraw {
void SetVSyncWait(int) {}
void OnSurfacesLost() {}
void Release() {}
void FreeFontBlock() {}
}  // namespace oxDraw
