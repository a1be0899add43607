/*
 * Provides shared painters that draw straight into the caller's canvas and keep no state between
 * calls. DrawBolt builds a lance-shaped shot from three nested teardrops over an elliptical glow.
 * DrawOrb paints a glowing ball with a radial gradient and a highlight, and DrawSparkle crosses
 * two thin diamonds with a small glow. DrawFireball stacks up to four noise-edged layers whose
 * size, colour and opacity follow an age t from 0 to 1, and adds a flash while young.
 */
#include <algorithm>
#include <cmath>

#include "tools/assets/art.h"
#include "tools/assets/noise.h"

namespace art {

void DrawBolt(Canvas& canvas, float cx, float cy, float angle, float length, float width,
              Col halo, Col body) {
  // (dx, dy) is the way the bolt points: angle 0 gives (0, -1), straight up, and π/2 gives (1, 0).
  float dx = std::sin(angle), dy = -std::cos(angle);
  float half = length / 2;
  auto lance = [&](float w, float back, float front) {
    // A teardrop: round head in front, long tapering tail behind.
    Pt head{cx + dx * (half - w - front), cy + dy * (half - w - front)};
    Pt tail{cx - dx * (half - back), cy - dy * (half - back)};
    Pt side{-dy * w, dx * w};
    Shape tailShape = Poly({{head.x + side.x, head.y + side.y}, {tail.x, tail.y},
                            {head.x - side.x, head.y - side.y}});
    return Union(Circle(head.x, head.y, w), tailShape);
  };
  // The glow is centred 30% of the half-length ahead of the middle and stretched along whichever
  // axis the bolt mostly lies on.
  GlowEllipse(canvas, cx + dx * half * 0.3f, cy + dy * half * 0.3f, width * 1.1f + std::fabs(dx) * half * 0.8f,
              width * 1.1f + std::fabs(dy) * half * 0.8f, halo, 0.7f, 1.8f);
  // Each inner lance is narrower, with a shorter tail and a head pulled back, so every layer sits
  // inside the one before.
  Fill(canvas, lance(width / 2, 0, 0), halo);
  Fill(canvas, lance(width / 3, length * 0.15f, 1), body);
  Fill(canvas, lance(width / 6, length * 0.35f, 2), Rgb(255, 255, 250));
}

void DrawOrb(Canvas& canvas, float cx, float cy, float radius, Col halo, Col body) {
  Glow(canvas, cx, cy, radius * 1.45f, halo, 0.9f, 1.6f);
  Fill(canvas, Circle(cx, cy, radius * 0.78f), [&](const Sample& s) {
    // The body runs from Tint(body, 0.5f) at the centre to body at the edge of the 0.78-radius
    // disc.
    float r = std::hypot(s.x - cx, s.y - cy) / (radius * 0.78f);
    return Mix(Tint(body, 0.5f), body, std::clamp(r, 0.0f, 1.0f));
  });
  Fill(canvas, Circle(cx - radius * 0.15f, cy - radius * 0.15f, radius * 0.33f), Rgb(255, 255, 255));
}

void DrawSparkle(Canvas& canvas, float cx, float cy, float size, Col colour) {
  // The arm half-width is 14% of size but never less than 0.7 px, so tiny sparkles keep visible
  // arms.
  float w = std::max(0.7f, size * 0.14f);
  Fill(canvas, Poly({{cx, cy - size}, {cx + w, cy}, {cx, cy + size}, {cx - w, cy}}), colour);
  Fill(canvas, Poly({{cx - size, cy}, {cx, cy - w}, {cx + size, cy}, {cx, cy + w}}), colour);
  Glow(canvas, cx, cy, size * 0.6f, Rgb(255, 255, 255), 1.0f, 1.0f);
}

void DrawFireball(Canvas& canvas, float cx, float cy, float radius, float t, int seed) {
  // Billows: the edge radius wobbles with angle, more as the ball ages.
  auto billow = [=](float x, float y, float r, int layer) {
    float a = std::atan2(y - cy, x - cx);
    // Noise is sampled on a circle in noise space by angle, so the outline joins up with no seam
    // at ±π.
    float u = std::cos(a) * 2.2f + 10.0f, v = std::sin(a) * 2.2f + 10.0f;
    float n = Fbm(u, v, seed * 17 + layer, 3) - 0.5f;
    // Wobble amplitude grows from 0.5 to 1.1 of the noise as t goes from 0 to 1.
    return std::hypot(x - cx, y - cy) - r * (1.0f + n * (0.5f + 0.6f * t));
  };
  struct Layer {
    float size;
    Col young, old;
  };
  const Layer layers[] = {
      {1.0f, Rgb(255, 120, 30), Rgb(70, 58, 60)},
      {0.78f, Rgb(255, 190, 60), Rgb(130, 52, 36)},
      {0.52f, Rgb(255, 245, 170), Rgb(200, 80, 30)},
      {0.28f, Rgb(255, 255, 255), Rgb(255, 150, 60)},
  };
  // fade stays 0 until t 0.55 and then rises to 1 at t 1.
  float fade = std::clamp((t - 0.55f) / 0.45f, 0.0f, 1.0f);
  int layer = 0;
  for (const Layer& l : layers) {
    // Layers are listed from largest to smallest, so after t 0.92 this stops once the outer two
    // layers are drawn.
    if (t > 0.92f && l.size < 0.7f) break;
    // Only the innermost layer (0.28) shrinks with age, down to 20% at t 1.
    float r = radius * l.size * (l.size < 0.5f ? 1.0f - 0.8f * t : 1.0f);
    if (r < 0.8f) continue;
    // Stays hot for the first half, then cools quickly into smoke.
    Col c = Mix(l.young, l.old, std::clamp((t - 0.25f) * 1.6f, 0.0f, 1.0f));
    Shape s{[=](float x, float y) { return billow(x, y, r, layer); },
            {cx - r * 2, cy - r * 2, cx + r * 2, cy + r * 2}};
    // Old smoke thins out into a dither rather than darkening to black.
    Fill(canvas, s, [&](const Sample& p) {
      // Layers are brighter at the top, about 1.15 at cy − r, and darker at the bottom, about
      // 0.55.
      float shade = 0.85f + 0.3f * (cy - p.y) / (r + 1);
      return c * shade;
    }, l.size == 1.0f ? 1.0f - 0.85f * fade : 1.0f - fade);
    ++layer;
  }
  // The flash glow shows only for t under 0.35, weakening linearly to 0.
  if (t < 0.35f) Glow(canvas, cx, cy, radius * 1.3f, Rgb(255, 220, 140), 0.8f * (1 - t / 0.35f), 1.5f);
}

}  // namespace art
