/*
 * Paints the enemy bullet sprites, where each generator builds a Canvas, draws shots into it with
 * Fill calls, and in most cases ends with Rim(kRimDark). Bullet is the shared painter for round
 * shots. Single centres one shot, Animated lays a strip of square frames with a phase that
 * advances per frame, and BigRow and Link reuse Bullet at fixed sizes. Plasma and Meteor set
 * Edge::kDither instead and never call Rim. AddBulletArt pairs each image path with a generator,
 * which is stored there and not run.
 */
#include <algorithm>
#include <cmath>

#include "tools/assets/art.h"
#include "tools/assets/noise.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;

// Enemy shots must read at a glance over any background: a white-hot centre,
// a saturated ring and a dark rim. Animated strips turn and pulse.
void Bullet(Canvas& c, float cx, float cy, float r, Col colour, float phase = 0, int notches = 0) {
  // Shading uses the normalised distance d, which is 0 at the centre and 1 at the edge. The blend
  // factor from Tint(colour, 0.15f) toward Tint(colour, -0.25f) stays 0 up to d 0.55 and then
  // ramps to 1 at the rim; for example, d 0.775 gives 0.5.
  Fill(c, Circle(cx, cy, r), [&](const Sample& s) {
    float d = std::hypot(s.x - cx, s.y - cy) / r;
    Col ring = Mix(Tint(colour, 0.15f), Tint(colour, -0.25f), std::clamp((d - 0.55f) / 0.45f, 0.0f, 1.0f));
    if (notches > 0) {
      // The angle plus phase means a larger phase turns the pattern, and cos(a * notches) peaks
      // notches times around the disc; squaring wave narrows those peaks.
      float a = std::atan2(s.y - cy, s.x - cx) + phase;
      float wave = 0.5f + 0.5f * std::cos(a * notches);
      // The weight is wave² times a radial ramp that is 0 up to d 0.5 and 1 from about d 0.83.
      // This keeps the notches on the outer ring only.
      ring = Mix(ring, Tint(colour, 0.55f), wave * wave * std::clamp((d - 0.5f) * 3, 0.0f, 1.0f));
    }
    return ring;
  });
  // In animated shots the core radius swings between 0.78 and 1.02 of its base at twice the phase
  // rate, while still shots keep 1.0.
  float pulse = notches > 0 ? 0.9f + 0.12f * std::sin(phase * 2) : 1.0f;
  Fill(c, Circle(cx, cy, r * 0.52f * pulse), Mix(Rgb(255, 255, 255), Tint(colour, 0.6f), 0.3f));
  // A small disc a quarter of r across, set 0.15 r up and left and drawn last, sits on top of the
  // core.
  Fill(c, Circle(cx - r * 0.15f, cy - r * 0.15f, r * 0.25f), Rgb(255, 255, 255));
}

Canvas Single(int w, int h, float r, Col colour) {
  Canvas c(w, h);
  Bullet(c, w / 2.0f, h / 2.0f, r, colour);
  c.Rim(kRimDark);
  return c;
}

Canvas Animated(int cell, int frames, float r, Col colour, int notches) {
  // There is one cell-sized square per frame, side by side in a single row.
  Canvas c(cell * frames, cell);
  for (int f = 0; f < frames; ++f) {
    // The phase grows by 4π/(frames·notches) per frame, so the whole strip turns the notch pattern
    // by 4π/notches, which is two full repeats, and it wraps back to frame 0's pose. With 24
    // frames and 3 notches the step is about 0.175 rad.
    Bullet(c, cell * f + cell / 2.0f, cell / 2.0f, r, colour, 2 * kPi * f / frames / notches * 2, notches);
  }
  c.Rim(kRimDark);
  return c;
}

// A spinning diamond for the stage-2 boss's rain of drops.
Canvas SpinningDiamonds() {
  // Sixteen 16 x 16 frames sit in one row.
  Canvas c(256, 16);
  for (int f = 0; f < 16; ++f) {
    float cx = 16 * f + 8.0f, cy = 8;
    // squeeze is |cos(πf/16)|, which is 1 at frame 0, 0 at frame 8 and nearly 1 again at frame 15.
    // The half-width w therefore shrinks from 6.5 to 1.5 and widens again, giving the turning
    // look.
    float squeeze = std::fabs(std::cos(kPi * f / 16));
    float w = 1.5f + 5.0f * squeeze;
    Fill(c, Poly({{cx, cy - 6.5f}, {cx + w, cy}, {cx, cy + 6.5f}, {cx - w, cy}}), [&](const Sample& s) {
      // The horizontal factor is 0 at the diamond's left point and close to 1 at its right point,
      // whatever its current width.
      return Mix(Rgb(200, 255, 170), Rgb(40, 190, 70), std::clamp((s.x - cx + w) / (2 * w + 0.01f), 0.0f, 1.0f));
    });
    Fill(c, Circle(cx, cy, 1.6f), Rgb(255, 255, 255));
  }
  c.Rim(kRimDark);
  return c;
}

// Big 40-px drops, one colour per place in the arc.
Canvas BigRow(int cells, int skip) {
  // Index (i + skip) % 7 lets each row start at a different colour; for example, skip 3 with 5
  // cells uses entries 3, 4, 5, 6 and 0.
  static constexpr Col kColours[7] = {Rgb(255, 70, 60),  Rgb(255, 150, 40), Rgb(240, 220, 50), Rgb(80, 220, 90),
                                      Rgb(60, 180, 255), Rgb(120, 100, 255), Rgb(230, 80, 230)};
  Canvas c(40 * cells, 40);
  for (int i = 0; i < cells; ++i) Bullet(c, 40 * i + 20.0f, 20, 15, kColours[(i + skip) % 7]);
  c.Rim(kRimDark);
  return c;
}

// A soft, harmless-looking plasma ball for the stage-3 boss's curving rays.
Canvas Plasma(int size, Col halo, Col body) {
  Canvas c(size, size);
  // Edges are dithered and no Rim is applied, unlike the solid shots.
  c.edge = Edge::kDither;
  float m = size / 2.0f;
  // The orb radius is 0.33 of size and DrawOrb's glow reaches 1.45 times that, about 0.48 of size,
  // so the halo fits inside the canvas.
  DrawOrb(c, m, m, size * 0.33f, halo, body);
  return c;
}

// A chain link: heads are bigger and carry a spark, bodies are plain.
Canvas Link(Col colour, bool head) {
  Canvas c(30, 30);
  // Heads use radius 12 and bodies use 9. A sparkle of size 13 at the centre reaches from 2 to 28,
  // inside the 30-pixel canvas.
  Bullet(c, 15, 15, head ? 12.0f : 9.0f, colour, 0, 0);
  if (head) DrawSparkle(c, 15, 15, 13, Rgb(255, 255, 230));
  c.Rim(kRimDark);
  return c;
}

// A falling meteor with its trail streaming back up along its path.
Canvas Meteor(int w, int h, float r, float driftDeg) {
  Canvas c(w, h);
  // The head sits its radius plus 6 px above the bottom edge, which leaves the rest of the height
  // for the trail.
  float cx = w / 2.0f, cy = h - r - 6;
  float a = driftDeg * kPi / 180;
  // (dx, dy) is the unit vector back along the path. Drift 0 gives (0, -1), straight up, and a
  // positive drift tips it toward negative x.
  float dx = -std::sin(a), dy = -std::cos(a);
  // The trail spans the height less two radii, but is never shorter than 2.5 r; for example,
  // height 180 with r 44 gives max(92, 110) = 110.
  float len = std::max(static_cast<float>(h) - 2 * r, r * 2.5f);
  c.edge = Edge::kDither;
  // Three nested trails are scaled by k = 1, 0.7 and 0.4, widest and longest first, with smaller
  // ones laid over them.
  for (int i = 0; i < 3; ++i) {
    float k = 1.0f - i * 0.3f;
    Col col = i == 0 ? Rgb(255, 90, 30) : i == 1 ? Rgb(255, 180, 60) : Rgb(255, 250, 200);
    // Each trail is a triangle whose base lies across the head at ±r·k, perpendicular to the path,
    // and whose apex lies 0.95·len·k back along the path.
    Shape trail = Poly({{cx - dy * r * k, cy + dx * r * k},
                        {cx + dx * len * k * 0.95f, cy + dy * len * k * 0.95f},
                        {cx + dy * r * k, cy - dx * r * k}});
    Fill(c, trail, col, 0.85f);
  }
  // The seed depends only on w and h.
  Prng rng(w * 7 + h);
  // The radius is scaled by 1 + 0.35·n, with n taken from noise over the pixel's angle less 0.5,
  // which makes a lumpy outline. The bounds box extends 2 r each way from the centre.
  Shape rock{[=](float x, float y) {
               float n = ValueNoise(std::atan2(y - cy, x - cx) * 1.6f + 5, 2, w + h) - 0.5f;
               return std::hypot(x - cx, y - cy) - r * (1 + 0.35f * n);
             },
             {cx - 2 * r, cy - 2 * r, cx + 2 * r, cy + 2 * r}};
  Fill(c, rock, [&](const Sample& s) {
    float n = Fbm(s.x * 0.15f, s.y * 0.15f, 9, 3);
    return Metal(Mix(Rgb(120, 90, 70), Rgb(70, 54, 48), n), s, r * 0.3f);
  });
  // Four crater discs are centred within half a radius of the middle, each 0.1 to 0.2 r in radius.
  for (int i = 0; i < 4; ++i) {
    float px = cx + rng.Range(-0.5f, 0.5f) * r, py = cy + rng.Range(-0.5f, 0.5f) * r;
    Fill(c, Circle(px, py, r * rng.Range(0.1f, 0.2f)), Rgb(60, 44, 40));
  }
  // The glow on the leading face is the rock shrunk by 0.08 r, clipped to a disc centred 1.2 r
  // forward. The disc uses minus dx, dy, which is opposite to the trail.
  Fill(c, Intersect(Grow(rock, -r * 0.08f), Circle(cx - dx * r * 1.2f, cy - dy * r * 1.2f, r * 1.05f)),
       Rgb(255, 140, 50), 0.7f);
  return c;
}

}  // namespace

// Entries go into out in call order. Each holds an image path and a callable that builds its
// Canvas on demand.
void AddBulletArt(Paintings& out) {
  out.push_back({"IMAGE/VAL16241.BMP", [] { return Animated(16, 24, 6.5f, Rgb(255, 60, 110), 3); }});
  out.push_back({"IMAGE/VAL20241.BMP", [] { return Animated(20, 24, 8.5f, Rgb(255, 130, 30), 4); }});
  out.push_back({"IMAGE/VALL20.BMP", [] { return Single(20, 20, 8.5f, Rgb(170, 90, 255)); }});
  out.push_back({"IMAGE/VAL201.BMP", [] { return Animated(20, 7, 8.0f, Rgb(60, 200, 255), 2); }});
  out.push_back({"IMAGE/VAL1.BMP", SpinningDiamonds});
  out.push_back({"IMAGE/VAL12.BMP", [] { return Single(16, 16, 6.5f, Rgb(80, 230, 120)); }});
  out.push_back({"IMAGE/VAL13.BMP", [] { return Single(16, 16, 6.5f, Rgb(255, 220, 60)); }});
  out.push_back({"IMAGE/VAL402.BMP", [] { return BigRow(5, 1); }});
  out.push_back({"IMAGE/VAL404.BMP", [] { return BigRow(7, 0); }});
  out.push_back({"IMAGE/VAL405.BMP", [] { return BigRow(5, 3); }});
  out.push_back({"IMAGE/VAL40L.BMP", [] { return Single(40, 40, 15.5f, Rgb(255, 60, 60)); }});
  out.push_back({"IMAGE/VAL40L1.BMP", [] { return Single(40, 40, 15.5f, Rgb(210, 70, 255)); }});
  out.push_back({"IMAGE/VAL40L2.BMP", [] { return Single(40, 40, 15.5f, Rgb(60, 230, 120)); }});
  out.push_back({"IMAGE/VALL301.BMP", [] { return Single(30, 30, 10, Rgb(40, 200, 255)); }});
  out.push_back({"IMAGE/VALL3011.BMP", [] { return Single(30, 30, 10, Rgb(255, 70, 200)); }});
  out.push_back({"IMAGE/VALL302.BMP", [] { return Single(30, 30, 10, Rgb(255, 220, 40)); }});
  out.push_back({"IMAGE/VAL3015A.BMP", [] { return Link(Rgb(255, 120, 40), true); }});
  out.push_back({"IMAGE/VAL3016A.BMP", [] { return Link(Rgb(50, 200, 255), true); }});
  out.push_back({"IMAGE/VAL3017A.BMP", [] { return Link(Rgb(255, 120, 40), false); }});
  out.push_back({"IMAGE/VAL3018A.BMP", [] { return Link(Rgb(50, 200, 255), false); }});
  out.push_back({"IMAGE/RAY4.BMP", [] { return Plasma(30, Rgb(200, 60, 255), Rgb(240, 170, 255)); }});
  out.push_back({"IMAGE/RAY5.BMP", [] { return Plasma(40, Rgb(200, 60, 255), Rgb(240, 170, 255)); }});
  out.push_back({"IMAGE/RAY6.BMP", [] { return Plasma(50, Rgb(200, 60, 255), Rgb(240, 170, 255)); }});
  out.push_back({"IMAGE/VALARM11.BMP", [] { return Meteor(150, 180, 44, 0); }});
  out.push_back({"IMAGE/VALARM12.BMP", [] { return Meteor(150, 180, 40, 12); }});
  out.push_back({"IMAGE/VALARM70.BMP", [] { return Meteor(120, 120, 28, 0); }});
  out.push_back({"IMAGE/VALARM71.BMP", [] { return Meteor(120, 120, 26, -30); }});
  out.push_back({"IMAGE/VALARM72.BMP", [] { return Meteor(120, 120, 26, 30); }});
  out.push_back({"IMAGE/VALARM73.BMP", [] { return Meteor(60, 120, 18, 0); }});
  out.push_back({"IMAGE/VALARM74.BMP", [] { return Meteor(60, 60, 13, -30); }});
  out.push_back({"IMAGE/VALARM75.BMP", [] { return Meteor(60, 60, 13, 30); }});
}

}  // namespace art
