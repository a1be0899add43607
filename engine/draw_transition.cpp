#include "engine/ox_draw.h"
#include "engine/random.h"

#define STATE_LIST "engine/transition_state.inc"
#include "engine/state/define_list.h"

namespace {

constexpr int SnapshotObject = 1;

// The sideways jitter of a line for types 3 and 4, from -(N - s) - 1 to N - s.
int JitterX(int s, int n, int range) { return NextRandom() % range - n + s - 1; }

}  // namespace

namespace oxDraw {

// Each piece is an ordinary blit, so it is clipped to ClipRect like any other.
// Step counts that would divide by zero, or step through the rows without
// moving, draw nothing.
void DrawTransition() {
  const int w = ScreenWidth, h = ScreenHeight;
  const int s = TransitionRecord.TransitionStep;
  const int n = TransitionRecord.TransitionSteps;
  const int type = TransitionRecord.TransitionType;
  if (type != 0 && type != 1 && type != 3 && n <= 0) return;
  const int k = n - s + 1;
  switch (type) {
    case 0:
      for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) Blt(64 * i, 48 * j, TransitionTileObject, 64 * s - 64, 0, 64 * s, 48);
      break;
    case 1:
      for (int y = 0; y < h; ++y)
        if (y % s != 0) BltOpaque(0, y, SnapshotObject, 0, y, w, y + 1);
      break;
    case 2:
      for (int y = 0; y < h; y += n) BltOpaque(0, y, SnapshotObject, 0, y, w, y + s + 1);
      break;
    case 3: {
      const int range = 2 * (n - s) + 2;
      if (range == 0) break;
      for (int y = 0; y < h; ++y)
        if (y % s != 0) BltOpaque(JitterX(s, n, range), y, SnapshotObject, 0, y, w, y + 1);
      break;
    }
    case 4: {
      const int range = 2 * (n - s) + 2;
      if (range == 0) break;
      for (int y = 0; y < h; y += n) BltOpaque(JitterX(s, n, range), y, SnapshotObject, 0, y, w, y + s + 1);
      break;
    }
    case 5:
      BltOpaque(0, -k * (h / n), SnapshotObject, 0, 0, w, h);
      break;
    case 6:
      BltOpaque(0, k * (h / n), SnapshotObject, 0, 0, w, h);
      break;
    case 7:
      BltOpaque(-k * (w / n), 0, SnapshotObject, 0, 0, w, h);
      break;
    case 8:
      BltOpaque(k * (w / n), 0, SnapshotObject, 0, 0, w, h);
      break;
    case 9:
      BltOpaque(0, (-(h / 2) / n) * k, SnapshotObject, 0, 0, w, h / 2);
      BltOpaque(0, ((h / 2) / n) * k + h / 2, SnapshotObject, 0, h / 2, w, h);
      break;
    case 10:
      BltOpaque((-(w / 2) / n) * k, 0, SnapshotObject, 0, 0, w / 2, h);
      BltOpaque(((w / 2) / n) * k + w / 2, 0, SnapshotObject, w / 2, 0, w, h);
      break;
    case 11:
      BltOpaque(0, 0, SnapshotObject, 0, 0, (w / n) * s, h);
      break;
    case 12: {
      const int x = k * (w / n);
      BltOpaque(x, 0, SnapshotObject, x, 0, w, h);
      break;
    }
    default:
      break;
  }
}

}  // namespace oxDraw
