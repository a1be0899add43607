/*
 * Paints the title screen and the two ending pictures, each 360 x 480, and AddTitleArt registers
 * them by file name. Backgrounds, stars, planets and explosions come from noise and a Prng with
 * fixed seeds. Stars and Planet are the shared helpers; the ship and flame come from
 * DrawPlayerShip and DrawPlayerFlame, and the text from DrawLettering.
 */
#include <algorithm>
#include <cmath>

#include "tools/assets/art.h"
#include "tools/assets/lettering.h"
#include "tools/assets/noise.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;

void Stars(Canvas& c, int count, int seed, float brightness) {
  Prng rng(seed);
  for (int i = 0; i < count; ++i) {
    // About 5 stars in 100 become sparkles and the rest single pixels, each tinted from white
    // toward blue or warm by a random amount.
    float x = rng.Range(0, c.width()), y = rng.Range(0, c.height());
    float b = rng.Range(0.3f, 1.0f) * brightness;
    Col tint = Mix(Rgb(255, 255, 255), rng.Unit() < 0.5f ? Rgb(160, 200, 255) : Rgb(255, 220, 170), rng.Unit());
    if (rng.Unit() < 0.05f) {
      DrawSparkle(c, x, y, rng.Range(3, 6), tint);
    } else {
      // Truncation picks the pixel; brightness scales the colour, not the alpha, so dim stars are
      // darker but fully opaque.
      c.Over(static_cast<int>(x), static_cast<int>(y), tint * b, 1);
    }
  }
}

// A planet lit from the upper left, with an atmosphere rim.
void Planet(Canvas& c, float cx, float cy, float r, Col sea, Col land, int seed) {
  Glow(c, cx, cy, r + 26, Rgb(90, 160, 255), 0.5f, 2.5f);
  Fill(c, Circle(cx, cy, r), [&](const Sample& s) {
    // Noise above 0.52 is land, darkened as n rises, reaching the full darker tint at n 0.77.
    float n = Fbm((s.x - cx) / r * 3 + 10, (s.y - cy) / r * 3 + 10, seed, 5);
    Col col = n > 0.52f ? Mix(land, Tint(land, -0.3f), (n - 0.52f) * 4) : sea;
    // Sampled at 5 across and 9 down, so clouds form flat horizontal streaks; they start at 0.56
    // and are fully white by about 0.73.
    float clouds = Fbm((s.x - cx) / r * 5 + 30, (s.y - cy) / r * 9 + 30, seed + 7, 4);
    if (clouds > 0.56f) col = Mix(col, Rgb(235, 240, 250), std::min(1.0f, (clouds - 0.56f) * 6));
    // Light peaks at a point 0.45 radius left of and 0.55 radius above the centre (1.25 there,
    // clamped to 1.1); at the centre it is 1.25 - 0.71*0.75, about 0.72.
    float lx = (s.x - cx) / r + 0.45f, ly = (s.y - cy) / r + 0.55f;
    float light = std::clamp(1.25f - std::sqrt(lx * lx + ly * ly) * 0.75f, 0.12f, 1.1f);
    // rim is 1 where s.d is 0 and falls to 0 at s.d -10, blending in up to 60% atmosphere blue.
    float rim = std::clamp(1 + s.d / 10, 0.0f, 1.0f);
    return Mix(col * light, Rgb(120, 190, 255), rim * 0.6f);
  });
}

Canvas Title() {
  Canvas c(360, 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 360; ++x) {
      // Sky is a vertical gradient; the nebula shows where this noise exceeds 0.5, capped at 80%
      // (n 0.7 gives a mix of 0.44).
      float n = Fbm(x / 120.0f, y / 120.0f, 91, 5);
      Col sky = Mix(Rgb(8, 10, 30), Rgb(26, 14, 52), y / 480.0f);
      Col nebula = Mix(Rgb(70, 30, 120), Rgb(30, 90, 160), Fbm(x / 60.0f + 5, y / 60.0f, 92, 3));
      c.Over(x, y, Mix(sky, nebula, std::clamp((n - 0.5f) * 2.2f, 0.0f, 0.8f)), 1);
    }
  }
  Stars(c, 260, 93, 1.0f);
  // Centred at y 700 with radius 330, the planet starts at y 370, so only its top shows.
  Planet(c, 200, 700, 330, Rgb(24, 60, 130), Rgb(60, 120, 70), 94);
  // 180 - 30*2.4 puts the design's centre line x 30 on the canvas middle; the flame goes first so
  // the ship covers its root.
  DrawPlayerFlame(c, 180 - 30 * 2.4f, 168, 2.4f, 0);
  DrawPlayerShip(c, 180 - 30 * 2.4f, 168, 2.4f, 0);

  TextStyle title{Rgb(255, 255, 255), Rgb(90, 170, 255)};
  title.outlineWidth = 3;
  title.outline = Rgb(16, 20, 60);
  title.slant = 0.2f;
  GlowEllipse(c, 180, 80, 170, 50, Rgb(80, 140, 255), 0.35f, 2);
  DrawLettering(c, "QUOLT VIRN", 180, 52, 50, title, 336);
  // A 3-pixel rule under the title, shading blue to pink from x 40 to 320.
  Fill(c, Rect(40, 116, 320, 119, 1), [](const Sample& s) {
    return Mix(Rgb(90, 170, 255), Rgb(255, 120, 200), std::clamp((s.x - 40) / 280, 0.0f, 1.0f));
  });

  TextStyle prompt{Rgb(255, 250, 200), Rgb(255, 190, 60)};
  DrawLettering(c, "PRESS ENTER", 180, 392, 20, prompt);
  TextStyle small{Rgb(220, 230, 255), Rgb(160, 190, 240)};
  small.outlineWidth = 1.5f;
  DrawLettering(c, "M : MOUSE      K : KEYBOARD", 180, 428, 11, small);
  return c;
}

// Ending picture 1, over the falling stars (black lets them through): the
// last fortress bursting in the distance as the ship flies clear.
Canvas Victory() {
  Canvas c(360, 480);
  // kDither breaks soft streak and fireball edges into dots instead of cutting them at one alpha.
  c.edge = Edge::kDither;
  Prng rng(101);
  for (int i = 0; i < 26; ++i) {
    // Each streak starts at 0.4 of its length d from the blast centre, leaving the middle to the
    // fireball.
    float a = rng.Range(0, 2 * kPi), d = rng.Range(20, 150);
    Pt from{170 + std::cos(a) * d * 0.4f, 150 + std::sin(a) * d * 0.4f};
    Pt to{170 + std::cos(a) * d, 150 + std::sin(a) * d};
    Fill(c, Capsule(from.x, from.y, to.x, to.y, rng.Range(0.8f, 2.0f)), Rgb(255, 200, 120), 0.8f);
  }
  DrawFireball(c, 170, 150, 80, 0.2f, 7);
  // Seven smaller fireballs land 50..100 out, squashed to 0.8 vertically, with seeds 20..26.
  for (int i = 0; i < 7; ++i) {
    float a = rng.Range(0, 2 * kPi), d = rng.Range(50, 100);
    DrawFireball(c, 170 + std::cos(a) * d, 150 + std::sin(a) * d * 0.8f, rng.Range(16, 30), rng.Range(0.1f, 0.5f),
                 20 + i);
  }
  DrawPlayerFlame(c, 200, 270, 1.7f, 2);
  DrawPlayerShip(c, 200, 270, 1.7f, 0.4f);
  TextStyle text{Rgb(255, 255, 255), Rgb(150, 210, 255)};
  DrawLettering(c, "MISSION COMPLETE", 180, 430, 24, text, 330);
  return c;
}

// Ending picture 2: home, a blue world at sunrise.
Canvas Homecoming() {
  Canvas c(360, 480);
  // The planet's top edge is at y 260; the sunrise glow at (60, 268) sits just outside its upper
  // left edge.
  Planet(c, 180, 560, 300, Rgb(26, 70, 150), Rgb(70, 130, 70), 111);
  Glow(c, 60, 268, 80, Rgb(255, 230, 170), 1.0f, 3);
  DrawSparkle(c, 60, 268, 40, Rgb(255, 250, 220));
  DrawPlayerFlame(c, 150, 150, 0.8f, 1);
  DrawPlayerShip(c, 150, 150, 0.8f, 0);
  TextStyle end{Rgb(255, 255, 255), Rgb(255, 200, 90)};
  end.outlineWidth = 3;
  end.slant = 0.15f;
  DrawLettering(c, "THE END", 180, 40, 44, end, 300);
  TextStyle thanks{Rgb(220, 235, 255), Rgb(150, 190, 255)};
  DrawLettering(c, "THANK YOU FOR PLAYING", 180, 100, 16, thanks, 300);
  return c;
}

}  // namespace

void AddTitleArt(Paintings& out) {
  out.push_back({"IMAGE/TITLEC.BMP", Title});
  out.push_back({"IMAGE/QXCG1.BMP", Victory});
  out.push_back({"IMAGE/QXCG2.BMP", Homecoming});
}

}  // namespace art
