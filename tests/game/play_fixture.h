#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/ox_draw.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "game/player/player_state.h"
#include "game/resets/game_resets.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/shared/boss_state.h"
#include "projectiles/shared/ship_state.h"
#include "tests/support/program_fixture.h"

// The real program booted on the headless backend, with a new game set up as
// the title starts one (everything parked, the ship in play), but no stage
// frame running: a test calls the game's functions itself, with a frame time
// of its choosing.
class PlayTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    ResetBackgroundAndSession();
    ResetPlayerAndEnemies();
    ResetObjectPools();
    ShipType = 1;
    Score = 0;
    HighScore = 500;
    FrameDelta = 0.016f;
    PlaceShip(150.5f, 300.75f);
    headless::ClearLog();
  }

 public:
  // The ship at field pixel (x, y): X0 is added, so the same case works in
  // every layout.
  static void PlaceShip(float x, float y) {
    PlayerX = static_cast<float>(layout::X0) + x;
    PlayerY = y;
  }
  static int ShipX() { return static_cast<int>(PlayerX); }
  static int ShipY() { return static_cast<int>(PlayerY); }

  static void PlaceBoss(BossRecord& boss, float x, float y, float hitPoints = 1000.0f) {
    boss.x = x;
    boss.y = y;
    boss.HitPoints = hitPoints;
    boss.HitFlag = 0;
  }

  // How many times a sound has been played since the log was last cleared.
  static int Plays(int sound) {
    int plays = 0;
    for (const headless::LogEntry& entry : headless::LogOf(headless::LogKind::SoundPlay)) {
      for (int b = 0; b < SoundMixCount[sound]; ++b) {
        if (entry.a == SoundBufferTable[sound][b]) ++plays;
      }
    }
    return plays;
  }

  static std::uint32_t RawPixel(const Surface* s, int x, int y) {
    return s->pixels32 != nullptr ? s->pixels32[y * s->pitch + x] : s->pixels16[y * s->pitch + x];
  }

  // Whether the back buffer shows the source cell (left, top, right, bottom)
  // of object at (x, y): every opaque pixel of the cell that falls inside the
  // clip rectangle is there. Counts the opaque pixels seen in *shown.
  static ::testing::AssertionResult ShowsSprite(int x, int y, int object, int left, int top, int right, int bottom,
                                                 int* shown = nullptr) {
    const Surface* src = DrawObjectTable[object].surface;
    if (src == nullptr) return ::testing::AssertionFailure() << "object " << object << " has no surface";
    int seen = 0;
    for (int sy = top; sy < bottom; ++sy) {
      for (int sx = left; sx < right; ++sx) {
        const std::uint32_t value = RawPixel(src, sx, sy);
        if (value == 0) continue;
        const int dx = x + sx - left;
        const int dy = y + sy - top;
        if (dx < ClipRect.left || dx >= ClipRect.right || dy < ClipRect.top || dy >= ClipRect.bottom) continue;
        if (RawPixel(BackSurface, dx, dy) != value) {
          return ::testing::AssertionFailure() << "object " << object << " pixel (" << sx << ", " << sy
                                               << ") is not at (" << dx << ", " << dy << ")";
        }
        ++seen;
      }
    }
    if (shown != nullptr) *shown = seen;
    return ::testing::AssertionSuccess();
  }

  // Non-black pixels of the back buffer outside the rectangle [x, x + w) x [y, y + h).
  static int LitPixelsOutside(int x, int y, int w, int h) {
    int lit = 0;
    for (int py = 0; py < BackSurface->height; ++py) {
      for (int px = 0; px < BackSurface->width; ++px) {
        if (px >= x && px < x + w && py >= y && py < y + h) continue;
        if (RawPixel(BackSurface, px, py) != 0) ++lit;
      }
    }
    return lit;
  }

  static int LitPixels() { return LitPixelsOutside(0, 0, 0, 0); }
};
