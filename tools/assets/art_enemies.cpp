/*
 * Paints enemy craft sprites and two engine-flame strips. Each craft generator builds its picture
 * in a fixed order: mirrored polygons, capsules and circles shaded with MetalShader, then panel
 * lines, lights, turrets and an Eye, and finally Rim(kRimDark). LargeCraft takes a LargePlan and
 * derives its whole layout from the plan's height, engine position and coreY. FlameStrip builds
 * twenty frames, each from three nested tongues that noise makes wobble. AddEnemyArt pairs each
 * image path with its generator.
 */
#include <algorithm>
#include <cmath>

#include "tools/assets/art.h"
#include "tools/assets/art_pieces.h"
#include "tools/assets/noise.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;

// Enemies fly down the field: noses at the bottom, engines at the top, where
// the game draws their flames. Their colours (gunmetal, maroon, olive, with
// amber eyes) keep them apart from the player's white and blue ship.

Canvas Drone() {
  Canvas c(60, 60);
  std::vector<Pt> star;
  // Twelve points every 30°, offset 15° and alternating radius 27.5 and 17, form a six-pointed
  // star.
  for (int i = 0; i < 12; ++i) {
    float a = i * kPi / 6 + kPi / 12;
    float r = i % 2 ? 17.0f : 27.5f;
    star.push_back({30 + std::cos(a) * r, 30 + std::sin(a) * r});
  }
  Fill(c, Poly(star), MetalShader(Rgb(150, 150, 164), 3));
  // The body circle's radius of 17 equals the star's inner radius, so only the six spikes show
  // past it.
  Fill(c, Circle(30, 30, 17), MetalShader(Rgb(150, 44, 48), 3));
  Stroke(c, Circle(30, 30, 11), 1.2f, Rgb(80, 24, 30));
  Eye(c, 30, 31, 7, Rgb(255, 160, 40));
  c.Rim(kRimDark);
  return c;
}

Canvas Dart() {
  Canvas c(70, 80);
  // Only the left half of the outline is listed, with x 35 passed as the axis to Mirrored.
  Shape wings = Mirrored({{35, 16}, {7, 5}, {2, 11}, {4, 20}, {35, 46}}, 35);
  Fill(c, wings, MetalShader(Rgb(150, 40, 52), 3));
  PanelLines(c, wings, 13, Rgb(110, 30, 40));
  Shape body = Mirrored({{35, 2}, {29, 7}, {27, 30}, {28, 55}, {31, 70}, {35, 78}}, 35);
  Fill(c, body, MetalShader(Rgb(126, 130, 142), 3));
  // Two pods sit at x 13 and 57, placed symmetrically about the centre column at 35.
  for (float x : {13.0f, 57.0f}) Fill(c, Capsule(x, 14, x, 28, 2), MetalShader(Rgb(90, 94, 104), 1.5f));
  // The nozzle goes at the top (y 5), since these craft fly nose-down.
  Nozzle(c, 35, 5, 10);
  Eye(c, 35, 58, 4, Rgb(255, 180, 50), 8);
  c.Rim(kRimDark);
  return c;
}

Canvas Bomber() {
  Canvas c(80, 80);
  Shape wing = Mirrored({{40, 20}, {24, 14}, {8, 14}, {2, 28}, {9, 46}, {25, 62}, {34, 76}, {40, 79}}, 40);
  Fill(c, wing, MetalShader(Rgb(96, 124, 64), 3));
  PanelLines(c, wing, 15, Rgb(70, 92, 46));
  for (float x : {15.0f, 65.0f}) {
    // The capsule from y 12 with radius 6 reaches up to y 6, and the nozzle sits at y 9 within its
    // top.
    Fill(c, Capsule(x, 12, x, 38, 6), MetalShader(Rgb(140, 146, 130), 2.5f));
    Nozzle(c, x, 9, 11);
  }
  Fill(c, Mirrored({{40, 30}, {33, 40}, {33, 60}, {40, 70}}, 40), MetalShader(Rgb(70, 90, 48), 2));
  Eye(c, 40, 52, 5, Rgb(255, 70, 50), 9);
  c.Rim(kRimDark);
  return c;
}

Canvas Gunship() {
  Canvas c(80, 80);
  for (float x : {22.0f, 58.0f}) {
    // The engine pods are drawn before the hull, which starts at y 22.
    Fill(c, Capsule(x, 24, x, 44, 6.5f), MetalShader(Rgb(140, 150, 170), 2.5f));
    Nozzle(c, x, 23, 11);
  }
  Shape hull = Mirrored({{40, 22}, {28, 24}, {14, 34}, {7, 50}, {13, 64}, {28, 74}, {40, 77}}, 40);
  Fill(c, hull, MetalShader(Rgb(98, 114, 140), 3.5f));
  PanelLines(c, hull, 15, Rgb(70, 82, 106));
  for (float x : {17.0f, 63.0f}) Light(c, x, 56, Rgb(255, 150, 40));
  Turret(c, 40, 50, 11, kPi, Rgb(200, 110, 40));
  c.Rim(kRimDark);
  return c;
}

Canvas Crab() {
  Canvas c(80, 80);
  for (float x : {22.0f, 58.0f}) {
    Fill(c, Capsule(x, 24, x, 40, 6), MetalShader(Rgb(130, 120, 150), 2.5f));
    Nozzle(c, x, 23, 10);
  }
  for (int side = -1; side <= 1; side += 2) {
    std::vector<Pt> claw;
    // The outer arc (22 across, 32 down) is followed by the inner arc (15, 24) walked in reverse,
    // closing into one crescent. Angles run from 0.95π to 0.40π, sweeping from beside the body to
    // below it.
    for (int i = 0; i <= 8; ++i) {
      float a = kPi * (0.95f - 0.55f * i / 8);
      claw.push_back({40 + side * (8 + std::cos(a) * -22), 44 + std::sin(a) * 32});
    }
    for (int i = 8; i >= 0; --i) {
      float a = kPi * (0.95f - 0.55f * i / 8);
      claw.push_back({40 + side * (8 + std::cos(a) * -15), 44 + std::sin(a) * 24});
    }
    Fill(c, Poly(claw), MetalShader(Rgb(150, 90, 170), 2.5f));
  }
  Shape body = Ellipse(40, 44, 21, 19);
  Fill(c, body, MetalShader(Rgb(112, 74, 140), 3.5f));
  PanelLines(c, body, 13, Rgb(84, 54, 106));
  Eye(c, 32, 52, 3.5f, Rgb(120, 255, 90));
  Eye(c, 48, 52, 3.5f, Rgb(120, 255, 90));
  c.Rim(kRimDark);
  return c;
}

Canvas Spinner() {
  Canvas c(80, 80);
  for (int i = 0; i < 4; ++i) {
    float a = i * kPi / 2;
    std::vector<Pt> blade = {{0, -8}, {26, -14}, {37, -4}, {30, 6}, {0, 8}};
    // The blade is listed relative to the centre, then moved to (40, 40) and turned by a further
    // 90° for each copy.
    for (Pt& p : blade) p = Rotate({40 + p.x, 40 + p.y}, {40, 40}, a);
    Fill(c, Poly(blade), MetalShader(Rgb(50, 150, 160), 2.5f));
  }
  Fill(c, Circle(40, 40, 18), MetalShader(Rgb(140, 150, 160), 3));
  Stroke(c, Circle(40, 40, 13), 1.5f, Rgb(70, 80, 90));
  Eye(c, 40, 40, 8, Rgb(80, 230, 255));
  c.Rim(kRimDark);
  return c;
}

// A hovering gun fortress: no engines, a ring of armour and four heavy guns
// round a domed core over the hit box (picture centre x 120, y 150).
Canvas GunFortress() {
  Canvas c(240, 300);
  const float cx = 120, cy = 150;
  // Eight fins every 45°, offset 22.5°, reach 118 px from the centre and are drawn first, so the
  // disc covers their roots.
  for (int i = 0; i < 8; ++i) {
    float a = i * kPi / 4 + kPi / 8;
    std::vector<Pt> fin = {{0, -12}, {112, -7}, {118, 0}, {112, 7}, {0, 12}};
    for (Pt& p : fin) p = Rotate({cx + p.x, cy + p.y}, {cx, cy}, a);
    Fill(c, Poly(fin), MetalShader(Rgb(128, 52, 52), 3));
  }
  Shape disc = Circle(cx, cy, 96);
  // Brightness runs from 1.08 at y 54, the disc's top (cy − 96), down to 0.78 at y 246, the disc's
  // bottom (54 + 192).
  Fill(c, disc, [&](const Sample& s) { return Metal(Rgb(92, 98, 116), s, 6) * (1.08f - 0.3f * (s.y - 54) / 192); });
  PanelLines(c, disc, 16, Rgb(64, 68, 82));
  Stroke(c, Circle(cx, cy, 60), 3, Rgb(60, 64, 76));
  for (int i = 0; i < 4; ++i) {
    float a = i * kPi / 2 + kPi / 4;
    // Four turrets sit on the diagonals at radius 72, between the armour ring at 60 and the lights
    // at 88.
    Turret(c, cx + std::cos(a) * 72, cy + std::sin(a) * 72, 14, kPi, Rgb(150, 60, 56));
  }
  for (int i = 0; i < 12; ++i) {
    float a = i * kPi / 6;
    // Twelve lights are spaced every 30° at radius 88.
    Light(c, cx + std::cos(a) * 88, cy + std::sin(a) * 88, Rgb(255, 80, 60));
  }
  Fill(c, Circle(cx, cy, 40), MetalShader(Rgb(70, 72, 86), 5));
  Eye(c, cx, cy, 24, Rgb(255, 70, 60), 40);
  c.Rim(kRimDark);
  return c;
}

// The large craft share a plan: engines at the top where the game hangs their
// flames, the 80 x 80 hit box in the middle of the picture.
struct LargePlan {
  // This is the canvas height; the width is always 240, and the hull's tail ends 6 px above this
  // height.
  int height;
  // hull colours the body, side pods and core plate; trim colours the engine housings, wings and
  // turrets; eye colours the eye and lights.
  Col hull, trim, eye;
  float engineX, engineY;  // engines at 120 -/+ engineX, nozzles at engineY
  float coreY;             // centre of the hit box
};

Canvas LargeCraft(const LargePlan& p) {
  Canvas c(240, p.height);
  float h = static_cast<float>(p.height);
  // bottom is the lowest point of the hull outline.
  float bottom = h - 6;
  for (float side : {-1.0f, 1.0f}) {
    float x = 120 + side * p.engineX;
    // Each housing is a rounded box 34 wide, running from 4 above the nozzle line to 44 below it.
    Fill(c, Rect(x - 17, p.engineY - 4, x + 17, p.engineY + 44, 6), MetalShader(Tint(p.trim, 0.2f), 3));
    Nozzle(c, x, p.engineY, 20);
  }
  float mid = p.coreY;
  // The wing outline is given relative to the core, so moving coreY moves the wings with it.
  Shape wings = Mirrored({{120, mid - 60}, {60, mid - 40}, {8, mid - 10}, {4, mid + 22}, {40, mid + 30},
                          {80, mid + 50}, {120, mid + 56}}, 120);
  Fill(c, wings, MetalShader(p.trim, 4));
  PanelLines(c, wings, 16, Tint(p.trim, -0.3f));
  for (float side : {-1.0f, 1.0f}) {
    // The side pods sit 88 px either side of centre, each with a thin barrel below and a light
    // near its top.
    float x = 120 + side * 88;
    Fill(c, Capsule(x, mid - 20, x, mid + 34, 9), MetalShader(Tint(p.hull, 0.15f), 3));
    Fill(c, Capsule(x, mid + 30, x, mid + 52, 3), MetalShader(Rgb(70, 70, 80), 1.5f));
    Light(c, x, mid - 12, p.eye);
  }
  Shape hull = Mirrored({{120, p.engineY + 2}, {96, p.engineY + 10}, {82, p.engineY + 40}, {70, mid - 40},
                         {62, mid + 40}, {74, bottom - 50}, {96, bottom - 14}, {120, bottom}}, 120);
  // Brightness falls from 1.05 at the top of the canvas to 0.8 at its bottom.
  Fill(c, hull, [&](const Sample& s) { return Metal(p.hull, s, 5) * (1.05f - 0.25f * s.y / h); });
  PanelLines(c, hull, 14, Tint(p.hull, -0.35f));
  Fill(c, Mirrored({{120, mid - 36}, {100, mid - 26}, {96, mid + 26}, {120, mid + 38}}, 120),
       MetalShader(Tint(p.hull, -0.25f), 3));
  Eye(c, 120, mid, 15, p.eye, 22);
  // Spine turrets go every 34 px from 60 below the nozzles while above coreY − 40. With engineY 60
  // and coreY 150 the loop starts at 120, already past 110, and draws none; coreY 220 gives
  // turrets at 120 and 154.
  for (float y = p.engineY + 60; y < mid - 40; y += 34) Turret(c, 120, y, 10, kPi, p.trim);
  // Rear turret pairs go every 40 px from 56 below the core while above bottom − 40; height 300
  // with coreY 150 gives y 206 and 246.
  for (float y = mid + 56; y < bottom - 40; y += 40) {
    Turret(c, 96, y, 8, kPi * 0.9f, p.trim);
    Turret(c, 144, y, 8, kPi * 1.1f, p.trim);
  }
  // Light pairs go every 22 px from 60 below the core while above bottom − 20; height 300 with
  // coreY 150 gives y 210, 232 and 254.
  for (float y = mid + 60; y < bottom - 20; y += 22) {
    Light(c, 104, y, p.eye);
    Light(c, 136, y, p.eye);
  }
  c.Rim(kRimDark);
  return c;
}

// Twenty frames of an engine flame 20 px wide, burning up from its root at
// the bottom of the cell (the bottom part hides under the body).
Canvas FlameStrip(Col outer, Col middle, float width, int seed) {
  // There are twenty 20 x 70 frames in one row.
  Canvas c(400, 70);
  c.edge = Edge::kDither;
  for (int f = 0; f < 20; ++f) {
    float phase = f / 20.0f * 2 * kPi;
    // The phase makes one full turn over 20 frames and the sine frequencies are whole numbers, so
    // the sine part of the length repeats cleanly. Hash then adds up to ±2.5 px of per-frame
    // jitter.
    float length = 50 + 9 * std::sin(phase * 3) + 6 * std::sin(phase * 7 + 1) + 5 * (Hash(f, 0, seed) - 0.5f);
    float cx = f * 20 + 10.0f;
    auto tongue = [&](float w, float len, int layer) {
      return Shape{[=](float x, float y) {
                     // k is the fraction of the tongue's length measured up from the cell's bottom
                     // (y 70), capped at 1.2.
                     float k = std::clamp((70 - y) / len, 0.0f, 1.2f);
                     // Sideways wobble grows with k, so the root stays steady and the tip
                     // flickers; layer shifts the noise so each tongue moves differently.
                     float wobble = (ValueNoise(y * 0.15f, f * 0.7f + layer, seed) - 0.5f) * 4 * k;
                     // The half-width is w + 0.4 at the root and narrows toward the tip; at k 0.75
                     // it is about 0.19 w + 0.4, and at k 1 it is 0.4.
                     float half = w * (1 - k) * (0.55f + 0.45f * std::sqrt(std::max(0.0f, 1 - k)) ) + 0.4f;
                     // For k ≥ 1 the distance gains 50, which keeps every point above the tip
                     // outside the shape.
                     return std::fabs(x - cx - wobble) - half + (k >= 1 ? 50.0f : 0.0f);
                   },
                   {cx - 10, 0, cx + 10, 70}};
    };
    // The three tongues use widths 1, 0.66 and 0.33 and lengths 1, 0.72 and 0.42 of the base,
    // giving a hot core inside a cooler outer flame.
    Fill(c, tongue(width, length, 0), outer, 0.9f);
    Fill(c, tongue(width * 0.66f, length * 0.72f, 1), middle);
    Fill(c, tongue(width * 0.33f, length * 0.42f, 2), Rgb(255, 252, 225));
  }
  return c;
}

}  // namespace

void AddEnemyArt(Paintings& out) {
  out.push_back({"IMAGE/ZAKU/SZAK1.BMP", Drone});
  out.push_back({"IMAGE/ZAKU/SZAK2.BMP", Dart});
  out.push_back({"IMAGE/ZAKU/SZAK3.BMP", Bomber});
  out.push_back({"IMAGE/ZAKU/SZAK4.BMP", Gunship});
  out.push_back({"IMAGE/ZAKU/SZAK5.BMP", Crab});
  out.push_back({"IMAGE/ZAKU/SZAK6.BMP", Spinner});
  out.push_back({"IMAGE/ZAKU/SZAK7.BMP", GunFortress});
  out.push_back({"IMAGE/ZAKU/SZAK8.BMP", [] {
                   return LargeCraft({300, Rgb(120, 70, 70), Rgb(90, 90, 100), Rgb(255, 200, 60), 30, 60, 150});
                 }});
  out.push_back({"IMAGE/ZAKU/SZAK9.BMP", [] {
                   return LargeCraft({300, Rgb(124, 118, 84), Rgb(84, 100, 70), Rgb(255, 150, 40), 30, 60, 150});
                 }});
  out.push_back({"IMAGE/ZAKU/SZAK10.BMP", [] {
                   return LargeCraft({440, Rgb(86, 104, 130), Rgb(120, 90, 60), Rgb(90, 240, 255), 40, 60, 220});
                 }});
  out.push_back({"IMAGE/ZFIRE1.BMP", [] { return FlameStrip(Rgb(255, 90, 30), Rgb(255, 200, 60), 8, 1); }});
  out.push_back({"IMAGE/ZFIRE2.BMP", [] { return FlameStrip(Rgb(240, 60, 80), Rgb(255, 170, 90), 7, 2); }});
}

}  // namespace art
