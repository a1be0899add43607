#include "game/backgrounds/backgrounds.h"

#include <cmath>
#include <iterator>

#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "engine/state/callable.h"
#include "game/backgrounds/background_state.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"

namespace {

constexpr int TileWidth = 360;
constexpr int TileHeight = 480;
constexpr int LastStrip = BackgroundStripCount - 1;

// Stage 3's speed by StageClock. The rows overlap on their bounds, and on a
// shared bound both rows move the tiles.
struct SpeedRow {
  float from;
  float to;
  float speed;  // px/s
};
constexpr SpeedRow Stage3Speeds[] = {
    {0.0f, 500.0f, 140.0f},     {500.0f, 530.0f, 150.0f},  {530.0f, 560.0f, 250.0f},
    {560.0f, 590.0f, 350.0f},   {590.0f, 620.0f, 450.0f},  {620.0f, 650.0f, 550.0f},
    {650.0f, 1000.0f, 650.0f},  {1000.0f, 1150.0f, 300.0f}, {1150.0f, INFINITY, 150.0f},
};
constexpr int MaxSteps = static_cast<int>(std::size(Stage3Speeds));

// Draws and moves every strip of a layer; each step is one speed times
// FrameDelta, added to y in turn. At most two strips meet the play field;
// the blits of the others, dropped whole by the clipping, are left out. The
// reset's x is replaced by X0 after the first draw. The wrap looks at the last strip, which no stage lasts long
// enough to bring onto the screen, so in play it never fires; it puts strips
// back without the reset's DY.
void ScrollLayer(BackgroundStripRecord* layer, int picture, const float* steps, int stepCount) {
  const float x0 = static_cast<float>(layout::X0);
  const RowsOffClip offClip = RowsOffClipFor(0, 0, TileHeight);
  for (int i = 0; i < BackgroundStripCount; ++i) {
    BackgroundStripRecord& strip = layer[i];
    if (!offClip.Hold(strip.y)) DrawShot(strip.x, strip.y, 0, 0, picture, 0, 0, TileWidth, TileHeight);
    strip.x = x0;
    for (int s = 0; s < stepCount; ++s) strip.y += steps[s];
    if (layer[LastStrip].y > 0.0f) {
      strip.y = static_cast<float>(-TileHeight * i);
      strip.x = x0;
    }
  }
}

void ScrollLayerAt(BackgroundStripRecord* layer, int picture, float speed) {
  const float step = speed * FrameDelta;
  ScrollLayer(layer, picture, &step, 1);
}

}  // namespace

void DrawBackground1() { ScrollLayerAt(BackgroundLayer1, ImgBback1s, 130.0f); }

void DrawBackground2() { ScrollLayerAt(BackgroundLayer3, ImgBback2s, 100.0f); }

void DrawBackground3() {
  const float c = StageClock;
  float steps[MaxSteps];
  int stepCount = 0;
  for (const SpeedRow& row : Stage3Speeds) {
    if (c >= row.from && c <= row.to) steps[stepCount++] = row.speed * FrameDelta;
  }
  ScrollLayer(BackgroundLayer4, ImgBback3s, steps, stepCount);
}

// The limit 650 and the park position are the same in every layout.
void DrawStage1Picture() {
  oxDraw::Blt(ScreenPixel(Stage1Picture.x), ScreenPixel(Stage1Picture.y), ImgKiti01, 0, 0, 360, 360);
  Stage1Picture.x = static_cast<float>(layout::X0);
  if (StageClock >= 140.0f && StageClock <= 1000.0f) Stage1Picture.y += 150.0f * FrameDelta;
  if (Stage1Picture.y > 650.0f) {
    Stage1Picture.x = -100.0f;
    Stage1Picture.y = 2550.0f;
  }
}

REGISTER_CALLABLES(Backgrounds, CALLABLE(DrawBackground1), CALLABLE(DrawBackground2), CALLABLE(DrawBackground3),
                   CALLABLE(DrawStage1Picture))
