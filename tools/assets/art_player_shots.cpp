#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assets/art.h"
#include "tools/assets/noise.h"

namespace art {
namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

// Each pool has its own colour, so a player learns which key fires what:
// B (V key) green waves, C (B / Ctrl) magenta lances, D (C / Shift) golden
// bolts, A (N) blue orbs.
constexpr Col kGreenHalo = Rgb(40, 200, 90), kGreenBody = Rgb(170, 255, 140);
constexpr Col kPinkHalo = Rgb(210, 40, 170), kPinkBody = Rgb(255, 150, 230);
constexpr Col kGoldHalo = Rgb(230, 120, 20), kGoldBody = Rgb(255, 220, 90);
constexpr Col kBlueHalo = Rgb(40, 110, 255), kBlueBody = Rgb(130, 210, 255);

Canvas Effect(int w, int h) {
  Canvas c(w, h);
  c.edge = Edge::kDither;
  return c;
}

Canvas Orb(int size, float radius) {
  Canvas c = Effect(size, size);
  DrawOrb(c, size / 2.0f, size / 2.0f, radius, kBlueHalo, kBlueBody);
  return c;
}

Canvas GoldBolt(float angleDeg) {
  Canvas c = Effect(60, 60);
  DrawBolt(c, 30, 30, angleDeg * kDeg, 50, 14, kGoldHalo, kGoldBody);
  return c;
}

// A crescent wave bulging forward, tilted by angle.
void Wave(Canvas& c, float cx, float cy, float radius, float thickness, float angleDeg) {
  // The part of an ellipse left when the same ellipse, moved down by t, is
  // cut away: thickest in the middle, tapering to points at the sides.
  auto crescent = [&](float r, float t) {
    Shape outer = Ellipse(cx, cy, r, r * 0.5f);
    Shape inner = Ellipse(cx, cy + t, r * 1.02f, r * 0.5f);
    return Rotated(Cut(outer, inner), cx, cy, angleDeg * kDeg);
  };
  GlowEllipse(c, cx, cy - radius * 0.3f, radius * 1.05f, radius * 0.55f, kGreenHalo, 0.5f, 1.5f);
  Fill(c, crescent(radius, thickness), kGreenHalo);
  Fill(c, crescent(radius * 0.94f, thickness * 0.6f), kGreenBody);
  Fill(c, crescent(radius * 0.88f, thickness * 0.25f), Rgb(250, 255, 235));
}

Canvas WideWave() {
  Canvas c = Effect(120, 60);
  Wave(c, 60, 38, 52, 13, 0);
  return c;
}

Canvas SideWave(float angleDeg) {
  Canvas c = Effect(60, 60);
  Wave(c, 30, 34, 24, 8, angleDeg);
  return c;
}

Canvas ForwardLances() {
  // Cells 0 and 1 are never cut; they hold the same lance at a slant.
  Canvas c = Effect(180, 60);
  DrawBolt(c, 30, 30, -8 * kDeg, 50, 12, kPinkHalo, kPinkBody);
  DrawBolt(c, 90, 30, 8 * kDeg, 50, 12, kPinkHalo, kPinkBody);
  DrawBolt(c, 150, 30, 0, 52, 13, kPinkHalo, kPinkBody);
  return c;
}

Canvas RearLances() {
  // Groups 1..5 fly down and to the left, ..., down and to the right.
  static constexpr float kSlant[5] = {11, 6, 0, -6, -11};
  Canvas c = Effect(300, 60);
  for (int g = 0; g < 5; ++g) DrawBolt(c, 30 + 60.0f * g, 30, (180 + kSlant[g]) * kDeg, 44, 11, kPinkHalo, kPinkBody);
  return c;
}

Canvas Bomb() {
  Canvas c = Effect(80, 80);
  Glow(c, 40, 40, 36, Rgb(170, 60, 255), 0.8f, 1.4f);
  Fill(c, Circle(40, 40, 17), [](const Sample& s) {
    float r = std::hypot(s.x - 40, s.y - 40) / 17;
    return Mix(Rgb(255, 230, 255), Rgb(170, 70, 240), std::clamp(r, 0.0f, 1.0f));
  });
  for (int i = 0; i < 3; ++i) {
    Shape ring = Rotated(Ellipse(40, 40, 27, 9), 40, 40, (i * 60 + 15) * kDeg);
    Stroke(c, Grow(ring, -1.5f), 2.0f, Rgb(230, 180, 255));
  }
  Fill(c, Circle(35, 35, 5), Rgb(255, 255, 255));
  return c;
}

// One of 16 frames of the ring laser: an energy ring grows out of the
// emitter (which sits at x 90..150, y 10..60 of the picture) and around the
// ship, with arcs of lightning to it. The game shows the left half and, 40
// frames later, the right half.
Canvas LaserFrame(int frame) {
  Canvas c = Effect(240, 280);
  float t = frame / 15.0f;
  float cx = 120, cy = 140;
  float rx = 34 + 82 * t, ry = 44 + 92 * t;
  float strength = frame < 12 ? 1.0f : 1.0f - (frame - 11) / 6.0f;
  Col halo = Rgb(30, 200, 220), body = Rgb(140, 255, 240);
  Shape ring = Ellipse(cx, cy, rx, ry);
  float width = 9 - 5 * t;
  Fill(c, Shape{[f = ring.sdf, width](float x, float y) { return std::fabs(f(x, y)) - width; },
                {cx - rx - 12, cy - ry - 12, cx + rx + 12, cy + ry + 12}},
       halo, strength);
  Fill(c, Shape{[f = ring.sdf, width](float x, float y) { return std::fabs(f(x, y)) - width * 0.5f; },
                {cx - rx - 12, cy - ry - 12, cx + rx + 12, cy + ry + 12}},
       body, strength);
  Fill(c, Shape{[f = ring.sdf](float x, float y) { return std::fabs(f(x, y)) - 1.2f; },
                {cx - rx - 12, cy - ry - 12, cx + rx + 12, cy + ry + 12}},
       Rgb(255, 255, 255), strength);

  Prng rng(0x1A5E + frame);
  for (int arc = 0; arc < 4; ++arc) {
    float a = (arc < 2 ? 200 : 290) * kDeg + rng.Range(-40, 40) * kDeg + (arc % 2) * 50 * kDeg;
    Pt from{120, 35}, to{cx + std::cos(a) * rx, cy + std::sin(a) * ry};
    Pt prev = from;
    for (int step = 1; step <= 7; ++step) {
      float k = step / 7.0f;
      Pt next{from.x + (to.x - from.x) * k + (step < 7 ? rng.Range(-7, 7) : 0),
              from.y + (to.y - from.y) * k + (step < 7 ? rng.Range(-7, 7) : 0)};
      Fill(c, Capsule(prev.x, prev.y, next.x, next.y, 1.6f), halo, strength);
      Fill(c, Capsule(prev.x, prev.y, next.x, next.y, 0.7f), Rgb(230, 255, 255), strength);
      prev = next;
    }
  }
  for (int i = 0; i < 10; ++i) {
    float a = rng.Range(0, 360) * kDeg;
    float k = rng.Range(0.9f, 1.08f);
    DrawSparkle(c, cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k, rng.Range(3, 6) * strength,
                Rgb(220, 255, 255));
  }
  return c;
}

void Starburst(Canvas& c, float cx, float cy, float size, int rays, Col halo, Col body, int seed) {
  Prng rng(seed);
  Glow(c, cx, cy, size * 0.9f, halo, 0.9f, 1.3f);
  for (int i = 0; i < rays; ++i) {
    float a = (360.0f / rays * i + rng.Range(-8, 8)) * kDeg;
    float len = size * rng.Range(0.55f, 1.0f);
    float w = size * 0.09f;
    Pt tip{cx + std::cos(a) * len, cy + std::sin(a) * len * 0.75f};
    Pt side{-std::sin(a) * w, std::cos(a) * w};
    Fill(c, Poly({{cx + side.x, cy + side.y}, tip, {cx - side.x, cy - side.y}}), body);
  }
  Fill(c, Ellipse(cx, cy, size * 0.3f, size * 0.24f), body);
  Fill(c, Ellipse(cx, cy, size * 0.17f, size * 0.13f), Rgb(255, 255, 255));
}

Canvas MuzzleFlashD() {
  Canvas c = Effect(70, 50);
  Starburst(c, 35, 17, 24, 9, kGoldHalo, kGoldBody, 12);
  return c;
}

Canvas MuzzleFlashBC() {
  Canvas c = Effect(70, 36);
  Starburst(c, 35, 16, 17, 8, Rgb(200, 230, 255), Rgb(255, 255, 230), 2);
  return c;
}

Canvas MuzzleFlashPowered() {
  Canvas c = Effect(124, 70);
  Stroke(c, Ellipse(62, 36, 52, 26), 3, Rgb(150, 230, 255));
  Starburst(c, 62, 36, 46, 14, Rgb(80, 160, 255), Rgb(210, 240, 255), 22);
  return c;
}

}  // namespace

void AddPlayerShotArt(Paintings& out) {
  out.push_back({"IMAGE/RAY1.BMP", [] { return Orb(30, 9); }});
  out.push_back({"IMAGE/RAY2.BMP", [] { return Orb(20, 6); }});
  out.push_back({"IMAGE/SFLH6.BMP", [] { return GoldBolt(0); }});
  out.push_back({"IMAGE/SFLH7.BMP", [] { return GoldBolt(-11); }});
  out.push_back({"IMAGE/SFLH8.BMP", [] { return GoldBolt(11); }});
  out.push_back({"IMAGE/FLW1_3.BMP", WideWave});
  out.push_back({"IMAGE/FLW2_1.BMP", [] { return SideWave(-17); }});
  out.push_back({"IMAGE/FLW3_2.BMP", [] { return SideWave(17); }});
  out.push_back({"IMAGE/SFLHV1.BMP", ForwardLances});
  out.push_back({"IMAGE/SFLHV2.BMP", RearLances});
  out.push_back({"IMAGE/FBOM1.BMP", Bomb});
  out.push_back({"IMAGE/FLHST12.BMP", MuzzleFlashD});
  out.push_back({"IMAGE/FLHST2.BMP", MuzzleFlashBC});
  out.push_back({"IMAGE/FLHST22.BMP", MuzzleFlashPowered});
  for (int i = 0; i < 16; ++i) {
    out.push_back({"IMAGE/MYRCL" + std::to_string(51 + i) + "G.BMP", [i] { return LaserFrame(i); }});
  }
}

}  // namespace art
