#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/ox_draw.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "engine/random.h"
#include "game/enemies/enemy_state.h"
#include "game/resets/game_resets.h"
#include "platform/headless/headless.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/support/program_fixture.h"
#include "tools/harness/program_harness.h"

// The enemies as a stage finds them: the program booted, a new game's resets
// run, the title's explosion style, a fixed seed and a frame time of 1/16 s,
// whose products with the game's speeds are exact.
class EnemyTest : public ProgramTest {
 protected:
  static constexpr float Dt = 0.0625f;
  static constexpr std::uint32_t Seed = 20240611;

  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    ResetPlayerAndEnemies();
    ResetObjectPools();
    ExplosionStyle = 1;
    FrameDelta = Dt;
    SeedRandom(Seed);
  }

  // The next n numbers of the sequence, which is then put back where it was.
  static std::vector<int> PeekRandom(int n) {
    const std::uint32_t saved = RandomNext;
    std::vector<int> numbers;
    for (int i = 0; i < n; ++i) numbers.push_back(NextRandom());
    RandomNext = saved;
    return numbers;
  }

  // How many plays of `sound` the backend has logged since the last ClearLog.
  static int PlaysOf(int sound) {
    int plays = 0;
    for (const headless::LogEntry& entry : headless::LogOf(headless::LogKind::SoundPlay)) {
      for (int b = 0; b < SoundMixMax; ++b) {
        if (SoundBufferTable[sound][b] != EmptySoundBuffer && entry.a == SoundBufferTable[sound][b]) ++plays;
      }
    }
    return plays;
  }

  // The back buffer's hash after clearing it and drawing.
  static std::uint64_t Drawn(const std::function<void()>& draw) {
    oxDraw::ClearScreen();
    draw();
    return harness::BackBufferHash();
  }

  static std::uint64_t Blank() {
    return Drawn([] {});
  }
};

// One blit as the game lays it out: picture, destination, source rectangle.
struct Blit {
  int picture;
  int x, y;
  int left, top, right, bottom;
};

inline void DrawBlits(std::initializer_list<Blit> blits) {
  for (const Blit& b : blits) oxDraw::Blt(b.x, b.y, b.picture, b.left, b.top, b.right, b.bottom);
}

inline void DrawBlits(const std::vector<Blit>& blits) {
  for (const Blit& b : blits) oxDraw::Blt(b.x, b.y, b.picture, b.left, b.top, b.right, b.bottom);
}
