#include <algorithm>
#include <cmath>

#include "tools/assets/art.h"
#include "tools/assets/art_pieces.h"
#include "tools/assets/lettering.h"
#include "tools/assets/noise.h"

namespace art {
namespace {

// The tiles are stacked in a column and scroll down, so every noise used
// here wraps vertically with the tile's 480 rows. They stay dark and muted
// so that ships and shots stand out on them.
constexpr int kTileW = 360, kTileH = 480;

float Terrain(float x, float y, int seed, int octaves = 6) {
  constexpr int kPeriod = 5;
  return Fbm(x / kTileH * kPeriod, y / kTileH * kPeriod, seed, octaves, 0, kPeriod);
}

// Light from the upper left on a height field.
float HillShade(float (*height)(float, float), float x, float y, float relief) {
  float dx = height(x + 1, y) - height(x - 1, y);
  float dy = height(x, y + 1) - height(x, y - 1);
  return std::clamp(1.0f - (dx * 0.6f + dy * 0.8f) * relief, 0.55f, 1.4f);
}

float LandHeight(float x, float y) { return Terrain(x, y, 11); }

Canvas Countryside() {
  Canvas c(kTileW, kTileH);
  for (int y = 0; y < kTileH; ++y) {
    for (int x = 0; x < kTileW; ++x) {
      float h = LandHeight(x, y);
      Col col;
      if (h < 0.40f) {
        col = Mix(Rgb(18, 36, 80), Rgb(34, 80, 120), std::clamp((h - 0.25f) / 0.15f, 0.0f, 1.0f));
        float ripple = ValueNoise(x * 0.25f, y * 30.0f / kTileH, 5, 0, 30) - 0.5f;
        col = col * (1 + ripple * 0.25f);
      } else if (h < 0.425f) {
        col = Rgb(150, 140, 100);
      } else {
        float forest = Terrain(x + 900, y, 23, 4);
        col = Mix(Rgb(70, 110, 52), Rgb(36, 74, 40), std::clamp((forest - 0.4f) * 4, 0.0f, 1.0f));
        if (h > 0.6f) col = Mix(col, Rgb(104, 92, 70), std::clamp((h - 0.6f) * 8, 0.0f, 1.0f));
        if (h > 0.7f) col = Mix(col, Rgb(170, 170, 170), std::clamp((h - 0.7f) * 10, 0.0f, 1.0f));
        col = col * HillShade(LandHeight, x, y, 30);
      }
      c.Over(x, y, col * 0.68f, 1);
    }
  }
  // Fields: a patchwork of lighter squares on the low land.
  for (int by = 0; by < kTileH; by += 24) {
    for (int bx = 0; bx < kTileW; bx += 30) {
      if (Hash(bx, by, 3) > 0.35f) continue;
      float h = LandHeight(bx + 15, by + 12);
      if (h < 0.45f || h > 0.55f) continue;
      Col tint = Hash(bx, by, 4) > 0.5f ? Rgb(140, 130, 70) : Rgb(90, 130, 60);
      Fill(c, Rect(bx + 2.0f, by + 2.0f, bx + 28.0f, by + 22.0f), tint * 0.65f, 0.35f);
    }
  }
  // A road running the length of the tile, so it joins with the next one.
  for (int y = 0; y < kTileH; ++y) {
    float x = 240 + 40 * std::sin(y * 2 * 3.14159265f / kTileH) + 14 * std::sin(y * 6 * 3.14159265f / kTileH);
    for (int dx = -3; dx <= 3; ++dx) {
      int px = static_cast<int>(x) + dx;
      if (LandHeight(px, y) < 0.42f) continue;
      c.Over(px, y, std::abs(dx) == 3 ? Rgb(52, 50, 44) : Rgb(100, 96, 84), 1);
    }
  }
  return c;
}

float CloudDensity(float x, float y) { return Terrain(x * 1.3f, y, 31); }

Canvas CloudSea() {
  Canvas c(kTileW, kTileH);
  for (int y = 0; y < kTileH; ++y) {
    for (int x = 0; x < kTileW; ++x) {
      float wave = ValueNoise(x * 0.08f, y * 0.3f, 41, 0, kTileH * 3 / 10);
      Col sea = Mix(Rgb(14, 26, 54), Rgb(26, 48, 84), wave) * (0.9f + 0.2f * Terrain(x, y, 7, 3));
      float d = CloudDensity(x, y);
      float cover = std::clamp((d - 0.5f) * 7, 0.0f, 1.0f);
      Col cloud = Mix(Rgb(120, 134, 160), Rgb(214, 222, 236), std::clamp((d - 0.5f) * 3, 0.0f, 1.0f));
      cloud = cloud * HillShade(CloudDensity, x, y, 14);
      // The clouds' shadow falls down and to the right on the sea.
      float shadow = std::clamp((CloudDensity(x - 10, y - 14) - 0.5f) * 7, 0.0f, 1.0f);
      sea = sea * (1 - 0.45f * shadow);
      c.Over(x, y, Mix(sea, cloud * 0.72f, cover), 1);
    }
  }
  return c;
}

Canvas Fortress() {
  Canvas c(kTileW, kTileH);
  c.FillOpaque(Rgb(28, 32, 44));
  constexpr int kPlate = 60;
  for (int row = 0; row < kTileH / kPlate; ++row) {
    for (int col = 0; col < kTileW / kPlate; ++col) {
      float x0 = col * kPlate, y0 = row * kPlate;
      float shade = 0.8f + 0.4f * Hash(col, row, 51);
      Shape plate = Rect(x0 + 2, y0 + 2, x0 + kPlate - 2, y0 + kPlate - 2, 3);
      Fill(c, plate, [&](const Sample& s) { return Metal(Rgb(50, 57, 74) * shade, s, 3); });
      float kind = Hash(col, row, 52);
      if (kind < 0.25f) {
        for (int i = 0; i < 4; ++i) {
          float y = y0 + 12 + i * 11;
          Fill(c, Rect(x0 + 10, y, x0 + kPlate - 10, y + 4, 1), Rgb(30, 34, 46));
        }
      } else if (kind < 0.45f) {
        Fill(c, Circle(x0 + 30, y0 + 30, 17), MetalShader(Rgb(76, 84, 104), 4));
        Fill(c, Circle(x0 + 30, y0 + 30, 7), Rgb(36, 40, 52));
        Light(c, x0 + 30, y0 + 30, Hash(col, row, 53) > 0.5f ? Rgb(255, 90, 80) : Rgb(90, 200, 255));
      } else if (kind < 0.6f) {
        Fill(c, Rect(x0 + 14, y0 + 8, x0 + 46, y0 + 52, 4), MetalShader(Rgb(48, 54, 72), 3));
      }
      for (float bx : {x0 + 7, x0 + kPlate - 7}) {
        for (float by : {y0 + 7, y0 + kPlate - 7}) Fill(c, Circle(bx, by, 1.5f), Rgb(100, 110, 130));
      }
    }
  }
  // Pipes and a lit trench run the whole height, which shows the speed.
  for (float px : {88.0f, 272.0f}) {
    Fill(c, Rect(px - 9, 0, px + 9, kTileH), [&](const Sample& s) {
      float k = 1 - std::fabs(s.x - px) / 9;
      return Mix(Rgb(40, 44, 56), Rgb(120, 128, 146), k * k);
    });
    for (float y = 20; y < kTileH; y += 80) Fill(c, Rect(px - 11, y, px + 11, y + 6, 1), Rgb(70, 76, 92));
  }
  Fill(c, Rect(166, 0, 194, kTileH), Rgb(20, 22, 32));
  // Dim guide lights: nothing in the background may look like a shot.
  for (float y = 10; y < kTileH; y += 40) {
    Fill(c, Rect(177, y, 183, y + 16, 2), Rgb(60, 110, 120));
  }
  return c;
}

// The base the player takes off from: a pad with a runway, hangars and
// lights, sitting on the stage-1 countryside (its black surround shows the
// ground beneath).
Canvas Base() {
  Canvas c(360, 360);
  Shape pad = Poly({{70, 20}, {290, 20}, {345, 100}, {345, 270}, {290, 345}, {70, 345}, {15, 270}, {15, 100}});
  Fill(c, pad, [](const Sample& s) {
    float n = Fbm(s.x * 0.05f, s.y * 0.05f, 61, 3);
    return Metal(Mix(Rgb(120, 122, 118), Rgb(96, 98, 96), n), s, 6);
  });
  for (float y = 60; y < 340; y += 40) Fill(c, Intersect(Rect(15, y, 345, y + 1), Grow(pad, -6)), Rgb(84, 86, 84));
  Fill(c, Rect(150, 20, 210, 345), Rgb(60, 62, 66));
  for (float y = 40; y < 230; y += 36) Fill(c, Rect(177, y, 183, y + 18), Rgb(236, 236, 220));
  for (float y = 30; y < 345; y += 24) {
    Light(c, 146, y, Rgb(255, 210, 80));
    Light(c, 214, y, Rgb(255, 210, 80));
  }
  Mask label = RenderText("01", Face::kPropGothic, 40, true, 2);
  Fill(c, TextShape(label, 180 - label.width / 2.0f, 262), Rgb(236, 236, 220));
  for (float side : {-1.0f, 1.0f}) {
    float hx = 180 + side * 100;
    Fill(c, Rect(hx - 42, 70, hx + 42, 140, 10), MetalShader(Rgb(90, 110, 140), 5));
    for (float x = hx - 34; x < hx + 36; x += 10) Fill(c, Rect(x, 78, x + 2, 132), Rgb(70, 86, 112));
    Fill(c, Rect(hx - 30, 186, hx + 30, 246, 30), MetalShader(Rgb(140, 140, 130), 5));
    Fill(c, Circle(hx, 216, 18), Rgb(70, 72, 70));
    Mask h = RenderText("H", Face::kGothic, 24, true, 1);
    Fill(c, TextShape(h, hx - h.width / 2.0f, 216 - h.height / 2.0f), Rgb(250, 210, 60));
    Light(c, hx - 36, 300, Rgb(90, 255, 120));
    Light(c, hx + 36, 300, Rgb(255, 80, 80));
  }
  c.Rim(Rgb(40, 40, 36));
  return c;
}

}  // namespace

void AddBackgroundArt(Paintings& out) {
  out.push_back({"IMAGE/BACK/Kiti01.BMP", Base});
  out.push_back({"IMAGE/BACK/BBACK1S.BMP", Countryside});
  out.push_back({"IMAGE/BACK/BBACK2S.BMP", CloudSea});
  out.push_back({"IMAGE/BACK/BBACK3S.BMP", Fortress});
}

}  // namespace art
