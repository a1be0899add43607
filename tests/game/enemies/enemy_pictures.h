/*
 * Lays out, as plain blits, how the game draws a small enemy of kind 0 to 10, for tests to draw
 * and compare hashes against. Engine flames are 20-pixel-wide columns of a flame strip picked by
 * f, so f = 3 reads columns 60 to 80. Most kinds draw flames before the body so the body covers
 * them. Kinds 5 and 6 share one flameless body; any other kind gives an empty list.
 */
#pragma once

#include <vector>

#include "projectiles/shared/asset_handles.h"
#include "tests/game/enemies/enemy_fixture.h"

// A small enemy's body of each kind at (X, Y) with engine frame f, as the game
// lays it out.
inline std::vector<Blit> BodyAsLaidOut(int kind, int X, int Y, int f) {
  // The flame column spans l to r, one 20 px cell per engine frame.
  const int l = 20 * f, r = 20 * f + 20;
  switch (kind) {
    case 0: return {{ImgSzak1, X + 5, Y + 10, 0, 0, 60, 60}};
    case 1: return {{ImgZfire1, X + 25, Y - 40, l, 0, r, 70}, {ImgSzak2, X, Y, 0, 0, 70, 80}};
    case 2:
      return {{ImgZfire2, X + 5, Y - 54, l, 0, r, 70}, {ImgZfire2, X + 55, Y - 54, l, 0, r, 70},
              {ImgSzak3, X, Y, 0, 0, 80, 80}};
    case 3:
      return {{ImgZfire2, X + 17, Y - 38, l, 0, r, 70}, {ImgZfire2, X + 43, Y - 38, l, 0, r, 70},
              {ImgSzak4, X, Y, 0, 0, 80, 80}};
    case 4:
      return {{ImgZfire2, X + 12, Y - 42, l, 0, r, 70}, {ImgZfire2, X + 48, Y - 42, l, 0, r, 70},
              {ImgSzak5, X, Y, 0, 0, 80, 80}};
    case 5:
    case 6: return {{ImgSzak6, X, Y, 0, 0, 80, 80}};
    // The large kinds are drawn 80 px left and 110 or more px up of the enemy's position.
    case 7: return {{ImgSzak7, X - 80, Y - 110, 0, 0, 240, 300}};
    case 8:
      return {{ImgZfire2, X, Y - 115, l, 0, r, 70}, {ImgZfire2, X + 60, Y - 115, l, 0, r, 70},
              {ImgSzak8, X - 80, Y - 110, 0, 0, 240, 300}};
    case 9:
      return {{ImgZfire2, X, Y - 115, l, 0, r, 70}, {ImgZfire2, X + 60, Y - 115, l, 0, r, 70},
              {ImgSzak9, X - 80, Y - 110, 0, 0, 240, 300}};
    case 10:
      return {{ImgZfire2, X - 10, Y - 185, l, 0, r, 70}, {ImgZfire2, X + 70, Y - 185, l, 0, r, 70},
              {ImgSzak10, X - 80, Y - 180, 0, 0, 240, 440}};
    default: return {};
  }
}

