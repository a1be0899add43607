/*
 * Paints pickups and effect sprites: two coins, a coin burst, fireball strips, smoke puffs, a
 * large blast, death-burst shards, a spark and a power capsule. The soft effects start from
 * Effect, which returns a dithered-edge canvas without Rim, while Coin and PowerCapsule outline
 * with Rim(kRimDark). Animated sheets put equal cells side by side, with DeathBurst using two
 * rows, and drive radius, fade and colour from a per-frame t between 0 and 1. AddEffectArt pairs
 * each image path with its generator.
 */
#include <algorithm>
#include <cmath>

#include "tools/assets/art.h"
#include "tools/assets/lettering.h"
#include "tools/assets/noise.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;

// Provides a shared start for soft effects: a blank canvas whose edge mode is Edge::kDither.
Canvas Effect(int w, int h) {
  Canvas c(w, h);
  c.edge = Edge::kDither;
  return c;
}

Canvas Coin(Col rim, Col face, Col mark) {
  Canvas c(30, 30);
  // The rim disc has radius 13.5 and the face radius 10, so a band 3.5 px wide shows around the
  // face.
  Fill(c, Circle(15, 15, 13.5f), MetalShader(rim, 3));
  Fill(c, Circle(15, 15, 10), [&](const Sample& s) {
    // The blend factor runs from 0 where x + y = 14 to 1 where x + y = 36, so the face shades
    // diagonally from top left to bottom right.
    return Mix(Tint(face, 0.35f), Tint(face, -0.2f), std::clamp((s.x + s.y - 14) / 22, 0.0f, 1.0f));
  });
  std::vector<Pt> star;
  // Ten points every 36°, starting straight up and alternating radius 7.5 and 3, form a
  // five-pointed star centred half a pixel low.
  for (int i = 0; i < 10; ++i) {
    float a = -kPi / 2 + i * kPi / 5;
    float r = i % 2 ? 3.0f : 7.5f;
    star.push_back({15 + std::cos(a) * r, 15.5f + std::sin(a) * r});
  }
  Fill(c, Poly(star), mark);
  Fill(c, Ellipse(10, 9, 3, 1.6f), Rgb(255, 255, 240), 0.8f);
  c.Rim(kRimDark);
  return c;
}

// The coin pickup: a golden ring that spreads out with glints and fades.
Canvas CoinBurst() {
  // There are ten 80 x 80 frames in one row.
  Canvas c = Effect(800, 80);
  for (int f = 0; f < 10; ++f) {
    float t = f / 9.0f, cx = 80 * f + 40.0f, cy = 40;
    // Over t from 0 to 1 the ring radius grows from 8 to 36, opacity drops from 1 to 0.25, and the
    // band half-width shrinks from 4 to 1.5.
    float r = 8 + 28 * t;
    float fade = 1 - 0.75f * t;
    Shape ring = Circle(cx, cy, r);
    float w = 4 - 2.5f * t;
    // |sdf| − w is negative within w of the circle's edge, which turns the disc into a band 2w
    // wide. A second band at 0.4 w is laid on top of it, and both are bounded by the frame's cell.
    Fill(c, Shape{[f2 = ring.sdf, w](float x, float y) { return std::fabs(f2(x, y)) - w; },
                  {cx - 40, cy - 40, cx + 40, cy + 40}},
         Rgb(255, 200, 50), fade);
    Fill(c, Shape{[f2 = ring.sdf, w](float x, float y) { return std::fabs(f2(x, y)) - w * 0.4f; },
                  {cx - 40, cy - 40, cx + 40, cy + 40}},
         Rgb(255, 250, 200), fade);
    for (int i = 0; i < 6; ++i) {
      // Six glints sit 60° apart at 0.75 r; the set turns 1.2 rad over the burst and shrinks to
      // 40% of its first size.
      float a = i * kPi / 3 + t * 1.2f;
      DrawSparkle(c, cx + std::cos(a) * r * 0.75f, cy + std::sin(a) * r * 0.75f, 6 * (1 - 0.6f * t),
                  Rgb(255, 255, 210));
    }
    // Only frames 0 to 2 get the flash glow, at strengths 1, 2/3 and 1/3.
    if (f < 3) Glow(c, cx, cy, 20, Rgb(255, 230, 140), 1 - f / 3.0f, 1.5f);
  }
  return c;
}

// n frames of a fireball growing and burning out, one per cell.
Canvas Explosion(int cell, int frames, float maxRadius, int seed) {
  Canvas c = Effect(cell * frames, cell);
  for (int f = 0; f < frames; ++f) {
    // t spans 0 to 1 across the frames, with frames − 1 as the divisor, so frames must be at least
    // 2.
    float t = f / static_cast<float>(frames - 1);
    // The radius starts at 35% of the maximum and grows with √t, fast at first; t 0.25 gives 0.675
    // of the maximum.
    float r = maxRadius * (0.35f + 0.65f * std::sqrt(t));
    // seed + f gives every frame its own billow pattern.
    DrawFireball(c, cell * f + cell / 2.0f, cell / 2.0f, r, t, seed + f);
  }
  return c;
}

// Small debris and smoke puffs: a hot fleck that cools into grey smoke.
Canvas Puffs() {
  Canvas c = Effect(400, 40);
  for (int f = 0; f < 10; ++f) {
    float t = f / 9.0f, cx = 40 * f + 20.0f, cy = 20;
    float r = 5 + 12 * t;
    // The colour reaches the second colour at t ≈ 0.45, where t·2.2 reaches 1, and stays there.
    Col smoke = Mix(Rgb(255, 170, 70), Rgb(110, 106, 110), std::min(1.0f, t * 2.2f));
    Shape puff{[=](float x, float y) {
                 // Noise is sampled by angle with t·3 as the second coordinate, so each frame's
                 // outline differs.
                 float n = ValueNoise(std::atan2(y - cy, x - cx) * 1.5f + 4, t * 3, 77) - 0.5f;
                 return std::hypot(x - cx, y - cy) - r * (1 + 0.4f * n);
               },
               {cx - 20, cy - 20, cx + 20, cy + 20}};
    // The shade factor is 1.1 at the puff's top and 0.8 at its bottom, and the opacity falls from
    // 1 at t 0 to 0.3 at t 1.
    Fill(c, puff, [&](const Sample& s) { return smoke * (1.1f - 0.3f * (s.y - cy + r) / (2 * r)); },
         1 - 0.7f * t);
    // Only the first four frames carry the hot fleck, with radius 3.5, 2.8, 2.1 and 1.4.
    if (f < 4) Fill(c, Circle(cx, cy, 3.5f - f * 0.7f), Rgb(255, 250, 220));
  }
  return c;
}

// A big blast that the game cycles through quickly: four full fireballs of
// about the same size, each with its own billows and flash.
Canvas BigBlast() {
  Canvas c = Effect(640, 160);
  for (int f = 0; f < 4; ++f) {
    float cx = 160 * f + 80.0f;
    // Radii alternate 58 and 62 and t steps 0.18, 0.26, 0.34, 0.42, so all four main balls look
    // alike.
    DrawFireball(c, cx, 80, 58 + 4 * (f % 2), 0.18f + 0.08f * f, 300 + f);
    Prng rng(f + 40);
    for (int i = 0; i < 5; ++i) {
      // The five satellite balls each sit 30 to 60 px from the centre at a random angle, with
      // radius 12 to 22.
      float a = rng.Range(0, 2 * kPi), d = rng.Range(30, 60);
      DrawFireball(c, cx + std::cos(a) * d, 80 + std::sin(a) * d, rng.Range(12, 22), rng.Range(0.2f, 0.5f),
                   400 + f * 10 + i);
    }
  }
  return c;
}

// A piece of the player's death burst: a pulsing blue shard of energy,
// fifteen frames over row 0 and row 1 (cell 0 of row 1 is never cut).
Canvas DeathBurst() {
  Canvas c = Effect(480, 120);
  for (int i = 0; i < 16; ++i) {
    // Cells 0 to 7 take steps 0 to 7 and cells 8 to 15 take steps 7 to 14. Cell 8 repeats step 7,
    // and t reaches at most 14/15.
    int step = i < 8 ? i : i - 1;
    float t = step / 15.0f;
    float cx = 60 * (i % 8) + 30.0f, cy = 60 * (i / 8) + 30.0f;
    // The radius swings 9 ± 5 over one and a half sine cycles of t.
    float r = 9 + 5 * std::sin(t * kPi * 3);
    Glow(c, cx, cy, r * 2.4f, Rgb(60, 140, 255), 0.8f, 1.6f);
    float a = t * kPi * 2;
    // Four spikes 90° apart turn with t through one full turn. Each is a triangle with its tip at
    // 2.1 r and a base half-width of 0.35 r.
    for (int k = 0; k < 4; ++k) {
      float b = a + k * kPi / 2;
      Pt tip{cx + std::cos(b) * r * 2.1f, cy + std::sin(b) * r * 2.1f};
      Pt side{-std::sin(b) * r * 0.35f, std::cos(b) * r * 0.35f};
      Fill(c, Poly({{cx + side.x, cy + side.y}, tip, {cx - side.x, cy - side.y}}), Rgb(150, 220, 255));
    }
    Fill(c, Circle(cx, cy, r), Rgb(120, 200, 255));
    Fill(c, Circle(cx, cy, r * 0.55f), Rgb(250, 255, 255));
  }
  return c;
}

Canvas Spark() {
  Canvas c(14, 14);
  Fill(c, Poly({{7, 0.5f}, {8.6f, 5.4f}, {13.5f, 7}, {8.6f, 8.6f}, {7, 13.5f}, {5.4f, 8.6f}, {0.5f, 7}, {5.4f, 5.4f}}),
       Rgb(255, 180, 60));
  Fill(c, Circle(7, 7, 2.6f), Rgb(255, 250, 210));
  return c;
}

Canvas PowerCapsule() {
  Canvas c(60, 60);
  Glow(c, 30, 30, 29, Rgb(255, 120, 60), 0.5f, 2);
  Shape body = Rect(9, 17, 51, 43, 13);
  Fill(c, body, [](const Sample& s) {
    // The left half of the body uses the first colour and the right half the second, split at x
    // 30, with a strip drawn over the seam at 311.
    Col base = s.x < 30 ? Rgb(230, 50, 50) : Rgb(240, 240, 250);
    return Metal(base, s, 4);
  });
  Fill(c, Rect(28.5f, 17, 31.5f, 43), Rgb(90, 90, 110));
  Mask p = RenderText("P", Face::kGothic, 26, true, 2);
  // The mask is scaled so the letter is 22 px high, and the offsets centre it on (30, 30).
  float scale = 22.0f / p.height;
  Shape letter = TextShape(p, 30 - p.width * scale / 2, 30 - p.height * scale / 2, scale, scale);
  Stroke(c, letter, 2, Rgb(40, 20, 30));
  Fill(c, letter, Rgb(255, 230, 80));
  c.Rim(kRimDark);
  return c;
}

}  // namespace

void AddEffectArt(Paintings& out) {
  out.push_back({"IMAGE/COIN1.BMP", [] { return Coin(Rgb(220, 160, 40), Rgb(250, 200, 60), Rgb(255, 250, 200)); }});
  out.push_back({"IMAGE/COIN2.BMP", [] { return Coin(Rgb(150, 160, 190), Rgb(200, 215, 240), Rgb(90, 140, 255)); }});
  out.push_back({"IMAGE/COINBK1.BMP", CoinBurst});
  out.push_back({"IMAGE/ZBAK1B.BMP", [] { return Explosion(60, 10, 21, 100); }});
  out.push_back({"IMAGE/ZBAK2B.BMP", [] { return Explosion(80, 10, 28, 200); }});
  out.push_back({"IMAGE/ZBAK3B.BMP", [] { return Explosion(80, 10, 30, 250); }});
  out.push_back({"IMAGE/ZBAK6B.BMP", Puffs});
  out.push_back({"IMAGE/BBAK1B.BMP", BigBlast});
  out.push_back({"IMAGE/GFBAK1.BMP", DeathBurst});
  out.push_back({"IMAGE/HAHEN2.BMP", Spark});
  out.push_back({"IMAGE/SPOWER1.BMP", PowerCapsule});
}

}  // namespace art
