/*
 * Paints the three bosses, damaged versions of two of them and the stage-1 warning banner, and
 * registers them under their asset paths. Each boss function fills layered shapes with metal
 * shaders, adds turrets, eyes and lights, and ends with a dark rim. Damaged runs a boss painter,
 * then Damage for a level and fixed seed, then rims the result again. AddBossArt lists Boss1, then
 * Boss3 and its three damage levels with seed 41, Boss2 and its levels with seed 71, and the
 * banner last.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assets/art.h"
#include "tools/assets/art_pieces.h"
#include "tools/assets/lettering.h"
#include "tools/assets/noise.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;

// Stage 1: a manta-shaped carrier, wide maroon wings over a grey spine.
// Columns 40..400 are on screen once it settles; its hit box is x 80..300,
// y 10..200.
Canvas Boss1() {
  Canvas c(440, 360);
  const float cx = 220;
  Shape wings = Mirrored({{cx, 30}, {150, 26}, {70, 40}, {22, 84}, {10, 140}, {26, 186}, {70, 196},
                          {110, 226}, {150, 270}, {cx, 290}}, cx);
  // Shading falls from 1.05 at the top row to 0.85 at row 360, darkening the wings downward.
  Fill(c, wings, [&](const Sample& s) { return Metal(Rgb(132, 50, 56), s, 5) * (1.05f - 0.2f * s.y / 360); });
  PanelLines(c, wings, 22, Rgb(90, 30, 36));
  // Each feature is placed at cx − offset and cx + offset; for example the pods sit at 220 ± 132,
  // at x 88 and 352.
  for (float side : {-1.0f, 1.0f}) {
    Fill(c, Poly({{cx + side * 40, 60}, {cx + side * 190, 110}, {cx + side * 196, 122}, {cx + side * 40, 76}}),
         Rgb(220, 180, 70));
    float podX = cx + side * 132;
    Fill(c, Capsule(podX, 86, podX, 200, 16), MetalShader(Rgb(120, 124, 138), 4));
    Fill(c, Capsule(podX, 196, podX, 236, 5), MetalShader(Rgb(80, 80, 92), 2));
    // Five lights per pod, at y 104, 124, 144, 164 and 184.
    for (float y = 104; y < 186; y += 20) Light(c, podX, y, Rgb(255, 200, 60));
    for (float x : {cx + side * 60, cx + side * 104}) Nozzle(c, x, 32, 24);
    Turret(c, cx + side * 80, 150, 13, kPi, Rgb(170, 140, 70));
    Turret(c, cx + side * 45, 250, 10, kPi, Rgb(170, 140, 70));
  }
  Shape spine = Mirrored({{cx, 4}, {186, 10}, {166, 50}, {158, 130}, {166, 230}, {186, 310}, {204, 346}, {cx, 354}}, cx);
  // The spine fades from 1.08 at the top to 0.83 at the bottom.
  Fill(c, spine, [&](const Sample& s) { return Metal(Rgb(128, 132, 146), s, 6) * (1.08f - 0.25f * s.y / 360); });
  PanelLines(c, spine, 18, Rgb(84, 88, 100));
  Fill(c, Mirrored({{cx, 120}, {190, 130}, {184, 200}, {cx, 214}}, cx), MetalShader(Rgb(70, 72, 84), 4));
  Eye(c, cx, 166, 24, Rgb(255, 60, 50), 44);
  for (float y = 236; y < 330; y += 22) Light(c, cx, y, Rgb(255, 80, 60));
  Turret(c, cx, 80, 14, kPi, Rgb(170, 140, 70));
  c.Rim(kRimDark);
  return c;
}

// Stage 2: a heavy fortress with two brass pincer arms, guns at the top
// (x 185 and 285 of the picture launch its chains).
Canvas Boss2() {
  Canvas c(500, 400);
  const float cx = 235;
  for (float side : {-1.0f, 1.0f}) {
    // Each arm's outer edge runs down to y 384 and its inner edge comes back up, closing at cx ±
    // 80, y 150. Every x is multiplied by side, so one list serves both arms.
    std::vector<Pt> arm = {{cx + side * 80, 70},  {cx + side * 190, 96},  {cx + side * 222, 170},
                           {cx + side * 214, 300}, {cx + side * 176, 384}, {cx + side * 160, 372},
                           {cx + side * 176, 300}, {cx + side * 170, 190}, {cx + side * 80, 150}};
    Shape armShape = Poly(arm);
    Fill(c, armShape, MetalShader(Rgb(156, 136, 92), 5));
    PanelLines(c, armShape, 20, Rgb(104, 88, 56));
    // The turret's angle is tilted 0.3 rad away from kPi, in opposite directions on the two sides.
    Turret(c, cx + side * 196, 220, 14, kPi + side * 0.3f, Rgb(90, 140, 150));
    for (float y = 120; y < 300; y += 36) Light(c, cx + side * 190, y, Rgb(120, 255, 150));
  }
  Shape hull = Mirrored({{cx, 8}, {176, 12}, {130, 40}, {112, 110}, {116, 220}, {140, 290}, {186, 330}, {cx, 340}}, cx);
  Fill(c, hull, [&](const Sample& s) { return Metal(Rgb(78, 118, 128), s, 6) * (1.08f - 0.25f * s.y / 400); });
  PanelLines(c, hull, 20, Rgb(50, 80, 88));
  // 185 and 285 are cx − 50 and cx + 50.
  for (float x : {185.0f, 285.0f}) {
    Fill(c, Rect(x - 16, 14, x + 16, 52, 5), MetalShader(Rgb(110, 116, 130), 3));
    Eye(c, x, 34, 8, Rgb(255, 120, 60), 16);
  }
  Fill(c, Mirrored({{cx, 110}, {196, 124}, {190, 230}, {cx, 246}}, cx), MetalShader(Rgb(50, 74, 82), 4));
  Eye(c, cx, 176, 28, Rgb(90, 255, 130), 50);
  for (float side : {-1.0f, 1.0f}) {
    Turret(c, cx + side * 80, 270, 12, kPi, Rgb(156, 136, 92));
    Turret(c, cx + side * 90, 90, 11, kPi, Rgb(156, 136, 92));
  }
  for (float y = 260; y < 330; y += 18) Light(c, cx, y, Rgb(120, 255, 150));
  c.Rim(kRimDark);
  return c;
}

// Stage 3: the last fortress, a violet sphere in a golden crown of blades,
// centred on x 205 where its chains and streams come from.
Canvas Boss3() {
  Canvas c(440, 380);
  const float cx = 205, cy = 150;
  // Eight blades, 45° apart and offset by 22.5°; odd-numbered blades are 150 long and even ones
  // 190, so the lengths alternate round the crown.
  for (int i = 0; i < 8; ++i) {
    float a = i * kPi / 4 + kPi / 8;
    float len = i % 2 ? 150.0f : 190.0f;
    // Each blade is laid out along +x from the origin, rotated by a, moved to the centre, and
    // stretched 1.1 times vertically.
    std::vector<Pt> blade = {{0, -16}, {len * 0.6f, -22}, {len, 0}, {len * 0.6f, 22}, {0, 16}};
    for (Pt& p : blade) {
      Pt r = Rotate({p.x, p.y}, {0, 0}, a);
      p = {cx + r.x, cy + r.y * 1.1f};
    }
    Fill(c, Poly(blade), MetalShader(Rgb(200, 160, 70), 4));
  }
  Shape ring = Circle(cx, cy, 118);
  // Cutting the inner circle leaves a band from radius 96 to 118; the lights below sit at 107,
  // mid-band.
  Fill(c, Cut(ring, Circle(cx, cy, 96)), MetalShader(Rgb(120, 96, 150), 5));
  for (int i = 0; i < 16; ++i) {
    float a = i * kPi / 8;
    Light(c, cx + std::cos(a) * 107, cy + std::sin(a) * 107, Rgb(255, 220, 120));
  }
  Shape sphere = Circle(cx, cy, 92);
  Fill(c, sphere, [&](const Sample& s) {
    // The shade depends on the distance from a point 30 px up and left of the centre, divided by
    // 150 and clamped, so the upper left is lightest.
    float r = std::hypot(s.x - (cx - 30), s.y - (cy - 30)) / 150;
    return Metal(Mix(Rgb(170, 120, 200), Rgb(60, 36, 80), std::clamp(r, 0.0f, 1.0f)), s, 6);
  });
  PanelLines(c, sphere, 22, Rgb(60, 36, 80));
  for (float x : {135.0f, 275.0f}) {
    Fill(c, Circle(x, 135, 18), MetalShader(Rgb(200, 160, 70), 4));
    Eye(c, x, 135, 9, Rgb(255, 90, 200), 18);
  }
  Fill(c, Rect(cx - 22, 6, cx + 22, 46, 8), MetalShader(Rgb(200, 160, 70), 4));
  Eye(c, cx, 26, 9, Rgb(255, 90, 200), 16);
  Eye(c, cx, cy + 6, 34, Rgb(255, 70, 160), 60);
  // The stem runs from y 210 to 370, near the canvas's 380-row bottom; its lights fall at cy +
  // 120, 144, 168, 192 and 216.
  Fill(c, Rect(cx - 8, cy + 60, cx + 8, cy + 220, 4), MetalShader(Rgb(130, 110, 160), 3));
  for (float y = cy + 120; y < cy + 220; y += 24) Light(c, cx, y, Rgb(255, 120, 220));
  c.Rim(kRimDark);
  return c;
}

// Battle damage, cumulative with level 1..3: scorching, glowing cracks,
// then torn-out holes and fires. The same seed keeps earlier damage in place.
void Damage(Canvas& c, int level, int seed) {
  // Every random draw comes from this one generator, and the stage loop always starts at 1. A
  // higher level therefore repeats each lower level's draws in the same order before adding its
  // own.
  Prng rng(seed);
  // Counts only pixels inside the canvas with alpha above 0.9, so damage lands on the hull and not
  // the transparent surround.
  auto opaque = [&](float x, float y) {
    int ix = static_cast<int>(x), iy = static_cast<int>(y);
    return c.Inside(ix, iy) && c.At(ix, iy).a > 0.9f;
  };
  // Up to 200 random tries within the margin; if none hits the hull, falls back to half width and
  // a third of the height.
  auto spot = [&](float margin) {
    for (int tries = 0; tries < 200; ++tries) {
      Pt p{rng.Range(margin, c.width() - margin), rng.Range(margin, c.height() - margin)};
      if (opaque(p.x, p.y)) return p;
    }
    return Pt{c.width() / 2.0f, c.height() / 3.0f};
  };
  for (int stage = 1; stage <= level; ++stage) {
    // Scorch marks: seven per stage, radius 14 to 30. Noise makes each edge ragged, and colour is
    // scaled from 0.45 at the centre to 1 at the edge, with alpha left as it is.
    for (int i = 0; i < 7; ++i) {
      Pt p = spot(20);
      float r = rng.Range(14, 30);
      for (int y = static_cast<int>(p.y - r); y <= p.y + r; ++y) {
        for (int x = static_cast<int>(p.x - r); x <= p.x + r; ++x) {
          if (!c.Inside(x, y)) continue;
          float d = std::hypot(x - p.x, y - p.y) / r + (ValueNoise(x * 0.2f, y * 0.2f, seed + i) - 0.5f);
          if (d >= 1) continue;
          Pixel& px = c.At(x, y);
          float k = 0.45f + 0.55f * d;
          px.r *= k;
          px.g *= k;
          px.b *= k;
        }
      }
    }
    // Cracks: 3 + stage of them, so 4, 5, then 6. Each has up to six 9-px segments that turn up to
    // ±0.7 rad per step, and it stops once the next point leaves the hull. A dark wide stroke lies
    // under an orange core.
    for (int i = 0; i < 3 + stage; ++i) {
      Pt p = spot(30);
      float a = rng.Range(0, 2 * kPi);
      for (int step = 0; step < 6; ++step) {
        a += rng.Range(-0.7f, 0.7f);
        Pt q{p.x + std::cos(a) * 9, p.y + std::sin(a) * 9};
        if (!opaque(q.x, q.y)) break;
        Fill(c, Capsule(p.x, p.y, q.x, q.y, 1.6f), Rgb(50, 30, 28));
        Fill(c, Capsule(p.x, p.y, q.x, q.y, 0.7f), Rgb(255, 140, 40));
        p = q;
      }
    }
    if (stage >= 2) {
      // Holes start at stage 2: 2·stage − 1 of them, 3 at stage 2 and 5 at stage 3, with radius
      // from 8 up to 22 or 28.
      for (int i = 0; i < 2 * stage - 1; ++i) {
        Pt p = spot(30);
        float r = rng.Range(8, 10.0f + 6 * stage);
        int holeSeed = rng.Below(1000);
        // The hole's distance function is the distance from p minus a radius that varies with
        // angle through noise. Its bounds are a box of 2r around p.
        Shape hole{[=](float x, float y) {
                     float n = ValueNoise(std::atan2(y - p.y, x - p.x) * 2 + 7, 3, holeSeed) - 0.5f;
                     return std::hypot(x - p.x, y - p.y) - r * (1 + n * 0.8f);
                   },
                   {p.x - 2 * r, p.y - 2 * r, p.x + 2 * r, p.y + 2 * r}};
        // Dark and glowing rings are filled first and the inside is erased after, sampling each
        // pixel's centre. This leaves a charred, glowing lip round a see-through hole.
        Fill(c, Grow(hole, 3), Rgb(60, 36, 30));
        Fill(c, Grow(hole, 1.2f), Rgb(255, 120, 40));
        for (int y = static_cast<int>(p.y - 2 * r); y <= p.y + 2 * r; ++y) {
          for (int x = static_cast<int>(p.x - 2 * r); x <= p.x + 2 * r; ++x) {
            if (hole.sdf(x + 0.5f, y + 0.5f) < 0) c.Erase(x, y, 1);
          }
        }
      }
    }
    if (stage == 3) {
      for (int i = 0; i < 5; ++i) {
        Pt p = spot(30);
        // Five fireballs per level-3 picture, each fixed at t 0.25 with radius 9 to 15.
        DrawFireball(c, p.x, p.y, rng.Range(9, 15), 0.25f, seed + i);
      }
    }
  }
}

Canvas Damaged(Canvas (*boss)(), int level, int seed) {
  Canvas c = boss();
  Damage(c, level, seed);
  // The rim is applied again after Damage, whose holes change the outline.
  c.Rim(kRimDark);
  return c;
}

// The stage-1 boss's entry banner, rising through the field; only columns
// 60..420 are ever on screen.
Canvas Banner() {
  Canvas c(480, 480);
  for (float top : {150.0f, 300.0f}) {
    // Two bars, at y 150..180 and 300..330, frame the red field filled between them.
    Shape bar = Rect(60, top, 420, top + 30);
    Fill(c, bar, Rgb(30, 26, 20));
    for (float x = 40; x < 440; x += 28) {
      // Diagonal stripes every 28 px, clipped to the bar shrunk by 3 px so they stay inside it.
      Fill(c, Intersect(Poly({{x, top + 30}, {x + 14, top + 30}, {x + 28, top}, {x + 14, top}}), Grow(bar, -3)),
           Rgb(250, 200, 30));
    }
  }
  Fill(c, Rect(60, 180, 420, 300), Rgb(60, 16, 20), 1.0f);
  Mask word = RenderText("WARNING", Face::kGothic, 64, true);
  // The scale only ever shrinks the word, to at most 330 px wide. The text is stretched 1.2 times
  // vertically, and wy centres that stretched height on y 240.
  float scale = std::min(1.0f, 330.0f / word.width);
  float wx = 240 - word.width * scale / 2, wy = 240 - word.height * 0.5f * 1.2f;
  Shape text = TextShape(word, wx, wy, scale, 1.2f);
  Stroke(c, text, 3, Rgb(40, 10, 10));
  Fill(c, text, [&](const Sample& s) { return Mix(Rgb(255, 240, 200), Rgb(255, 60, 40), (s.y - wy) / 80); });
  Mask line = RenderText("A HUGE WARSHIP IS APPROACHING", Face::kGothic, 14, true);
  Fill(c, TextShape(line, 240 - line.width / 2.0f, 276), Rgb(255, 210, 120));
  return c;
}

}  // namespace

// The loops capture level by value, so each painter draws its own level when called later.
void AddBossArt(Paintings& out) {
  out.push_back({"IMAGE/BOSS/BOSS11.BMP", Boss1});
  out.push_back({"IMAGE/BOSS/BOSS41.BMP", Boss3});
  for (int level = 1; level <= 3; ++level) {
    out.push_back({"IMAGE/BOSS/BOSS41_" + std::to_string(level) + ".BMP",
                   [level] { return Damaged(Boss3, level, 41); }});
  }
  out.push_back({"IMAGE/BOSS/BOSS71.BMP", Boss2});
  for (int level = 1; level <= 3; ++level) {
    out.push_back({"IMAGE/BOSS/BOSS71_" + std::to_string(level) + ".BMP",
                   [level] { return Damaged(Boss2, level, 71); }});
  }
  out.push_back({"IMAGE/BOSS/BOS111.BMP", Banner});
}

}  // namespace art
