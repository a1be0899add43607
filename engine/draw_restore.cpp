#include <cstdio>
#include <cstring>

#include "engine/ox_draw.h"

// A display that loses its contents (a mode switch, a device reset) leaves
// every surface lost until it is restored. Our surfaces keep their pixels in
// main memory, so restoring only clears the mark; the images are read again
// from their files all the same, as the game expects after a loss.

namespace oxDraw {

void OnSurfacesLost() {
  if (BackSurface != nullptr) BackSurface->lost = 1;
  for (DrawObject& slot : DrawObjectTable) {
    if (slot.surface != nullptr) slot.surface->lost = 1;
  }
}

// Reloads go through SwapObject (or SwapPack), which shows the usual box when
// a file has vanished meanwhile and leaves that object without a surface.
int RestoreSurfaces() {
  if (BackSurface != nullptr) BackSurface->lost = 0;
  for (int object = 0; object < FirstLoadedObject; ++object) {
    Surface* surface = DrawObjectTable[object].surface;
    if (surface != nullptr) surface->lost = 0;
  }
  for (int object = FirstLoadedObject; object < DrawObjectCount; ++object) {
    DrawObject& slot = DrawObjectTable[object];
    if (slot.name[0] == '\0' || slot.surface == nullptr || slot.surface->lost == 0) continue;
    slot.surface->lost = 0;
    if (std::strcmp(slot.name, "*") == 0) continue;
    SetLoadColorKey(slot.colorKey);
    char name[ObjectNameSize];
    std::snprintf(name, sizeof name, "%s", slot.name);
    if (slot.fromPack == 1) {
      SwapPack(name, object, slot.memoryKind);
    } else {
      SwapObject(name, object, slot.memoryKind);
    }
  }
  return 1;
}

}  // namespace oxDraw
