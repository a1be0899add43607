#include "engine/ox_draw.h"
#include "platform/display.h"

Rect PresentDestRect;
Rect PresentSrcRect;

namespace oxDraw {

void SetVSyncWait(int on) { VSyncWait = on; }

// A frame lost on its way to the display is not shown; the display's loss
// notice follows as an event, marks every surface lost, and the next draw that
// meets one restores them.
int Present() {
  TransitionRecordType& t = TransitionRecord;
  if (t.TransitionStep != 0) {
    DrawTransition();
    t.TransitionStep += t.TransitionDirection;
    if (t.TransitionDirection == -1 && t.TransitionStep < 1) {
      t.TransitionStep = 0;
      t.TransitionDirection = 0;
    }
  }
  if (BackSurface == nullptr || DirectDrawObject == 0) return 0;
  if (BackSurface->lost) return RestoreSurfaces();
  const void* pixels = BackSurface->pixels32 != nullptr ? static_cast<const void*>(BackSurface->pixels32)
                                                        : static_cast<const void*>(BackSurface->pixels16);
  const int bytesPerPixel = BackSurface->pixels32 != nullptr ? 4 : 2;
  return plat::PresentFrame(pixels, BackSurface->pitch * bytesPerPixel, VSyncWait == 1) ? 1 : 0;
}

}  // namespace oxDraw
