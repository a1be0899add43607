/*
 * Builds shapes as signed-distance closures and paints them. Each constructor returns a Shape
 * whose sdf lambda captures its parameters by value, plus a box padded by one pixel. Combinators
 * wrap the inner sdf functions in new lambdas and merge their boxes, so shapes nest freely and
 * each evaluation calls down through the whole tree. Fill scans the box clipped to the canvas,
 * turns distance into coverage and a normal, and hands a Sample to the shader before blending with
 * Over. Stroke and the colour Fill go through it, while the glows add light directly with Light.
 */
#include "tools/assets/shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

float SegmentDistance(float px, float py, Pt a, Pt b) {
  float bx = b.x - a.x, by = b.y - a.y;
  float qx = px - a.x, qy = py - a.y;
  float len2 = bx * bx + by * by;
  // t is a's offset projected onto the segment and clamped to [0, 1]. A segment of zero length
  // measures from a.
  float t = len2 > 0 ? std::clamp((qx * bx + qy * by) / len2, 0.0f, 1.0f) : 0.0f;
  return Length(qx - bx * t, qy - by * t);
}

Box Pad(Box b, float pad) { return {b.x0 - pad, b.y0 - pad, b.x1 + pad, b.y1 + pad}; }

}  // namespace

Shape Circle(float cx, float cy, float r) {
  // The one-pixel pad keeps the half-covered edge pixels, where the distance is below 0.5, inside
  // the scanned box.
  return {[=](float x, float y) { return Length(x - cx, y - cy) - r; },
          Pad({cx - r, cy - r, cx + r, cy + r}, 1)};
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
  return {[=](float x, float y) {
            float px = x - cx, py = y - cy;
            // k0 is 1 on the ellipse, and dividing by the gradient term k1 turns this into an
            // estimate in pixels rather than an exact distance.
            float k0 = Length(px / rx, py / ry);
            float k1 = Length(px / (rx * rx), py / (ry * ry));
            // Near the centre k1 is almost 0, so a fixed inside value replaces the division.
            if (k1 <= 1e-6f) return -std::min(rx, ry);
            return k0 * (k0 - 1.0f) / k1;
          },
          Pad({cx - rx, cy - ry, cx + rx, cy + ry}, 1)};
}

Shape Rect(float x0, float y0, float x1, float y1, float radius) {
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
  return {[=](float x, float y) {
            // Shrinks the half-size by the radius, measures the distance to that box, then
            // subtracts the radius to round the corners. For 0..10 with radius 2, the centre gives
            // qx = qy = -3, so the result is -3 - 2 = -5.
            float qx = std::fabs(x - cx) - hx + radius;
            float qy = std::fabs(y - cy) - hy + radius;
            return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                   std::min(std::max(qx, qy), 0.0f) - radius;
          },
          Pad({x0, y0, x1, y1}, 1)};
}

Shape Capsule(float x0, float y0, float x1, float y1, float r) {
  Pt a{x0, y0}, b{x1, y1};
  return {[=](float x, float y) { return SegmentDistance(x, y, a, b) - r; },
          Pad({std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r,
               std::max(y0, y1) + r},
              1)};
}

Shape Poly(std::vector<Pt> points) {
  Box box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Pt& p : points) {
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
           std::max(box.y1, p.y)};
  }
  return {[pts = std::move(points)](float x, float y) {
            float best = 1e30f;
            bool inside = false;
            std::size_t n = pts.size();
            // j trails i, so the closing edge from the last point back to the first is included.
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
              best = std::min(best, SegmentDistance(x, y, pts[j], pts[i]));
              // Even-odd test with a ray toward +x. The edge must straddle y, which also keeps the
              // divisor non-zero.
              if ((pts[i].y > y) != (pts[j].y > y) &&
                  x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
                inside = !inside;
              }
            }
            // The magnitude is the nearest edge's distance, and the crossing parity gives the
            // sign.
            return inside ? -best : best;
          },
          Pad(box, 1)};
}

Shape Mirrored(const std::vector<Pt>& leftSide, float axis) {
  std::vector<Pt> all(leftSide);
  // Walking back in reverse appends the mirrored points, so the outline goes down one side and up
  // the other. With axis 10, x = 4 maps to 16.
  for (auto it = leftSide.rbegin(); it != leftSide.rend(); ++it) {
    all.push_back({2 * axis - it->x, it->y});
  }
  return Poly(std::move(all));
}

Shape Union(const Shape& a, const Shape& b) {
  // The nearer of the two distances gives the union, and the box covers both boxes.
  return {[fa = a.sdf, fb = b.sdf](float x, float y) { return std::min(fa(x, y), fb(x, y)); },
          {std::min(a.box.x0, b.box.x0), std::min(a.box.y0, b.box.y0),
           std::max(a.box.x1, b.box.x1), std::max(a.box.y1, b.box.y1)}};
}

Shape Cut(const Shape& a, const Shape& b) {
  // Keeps a only where it is outside b. Cutting only removes area, so a's box still bounds the
  // result.
  return {[fa = a.sdf, fb = b.sdf](float x, float y) { return std::max(fa(x, y), -fb(x, y)); },
          a.box};
}

Shape Intersect(const Shape& a, const Shape& b) {
  // If the boxes do not overlap, x0 exceeds x1 and Fill's loops paint nothing.
  return {[fa = a.sdf, fb = b.sdf](float x, float y) { return std::max(fa(x, y), fb(x, y)); },
          {std::max(a.box.x0, b.box.x0), std::max(a.box.y0, b.box.y0),
           std::min(a.box.x1, b.box.x1), std::min(a.box.y1, b.box.y1)}};
}

Shape Grow(const Shape& a, float amount) {
  // Subtracting moves the edge outward by amount. Only growth widens the box.
  return {[fa = a.sdf, amount](float x, float y) { return fa(x, y) - amount; },
          Pad(a.box, std::max(amount, 0.0f))};
}

Pt Rotate(Pt p, Pt centre, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  float dx = p.x - centre.x, dy = p.y - centre.y;
  return {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
}

Shape Rotated(const Shape& a, float cx, float cy, float angle) {
  // The box starts inverted, so the first rotated corner sets it.
  Box box{1e30f, 1e30f, -1e30f, -1e30f};
  Pt corners[4] = {{a.box.x0, a.box.y0}, {a.box.x1, a.box.y0}, {a.box.x0, a.box.y1},
                   {a.box.x1, a.box.y1}};
  for (Pt p : corners) {
    Pt r = Rotate(p, {cx, cy}, angle);
    box = {std::min(box.x0, r.x), std::min(box.y0, r.y), std::max(box.x1, r.x),
           std::max(box.y1, r.y)};
  }
  return {[fa = a.sdf, cx, cy, angle](float x, float y) {
            // The query point is turned back by -angle and looked up in the unrotated shape.
            Pt p = Rotate({x, y}, {cx, cy}, -angle);
            return fa(p.x, p.y);
          },
          box};
}

Shape Moved(const Shape& a, float dx, float dy) {
  return {[fa = a.sdf, dx, dy](float x, float y) { return fa(x - dx, y - dy); },
          {a.box.x0 + dx, a.box.y0 + dy, a.box.x1 + dx, a.box.y1 + dy}};
}

void Fill(Canvas& canvas, const Shape& shape, const Shader& shader, float alpha) {
  int x0 = std::max(0, static_cast<int>(std::floor(shape.box.x0)));
  int y0 = std::max(0, static_cast<int>(std::floor(shape.box.y0)));
  int x1 = std::min(canvas.width() - 1, static_cast<int>(std::ceil(shape.box.x1)));
  int y1 = std::min(canvas.height() - 1, static_cast<int>(std::ceil(shape.box.y1)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float d = shape.sdf(px, py);
      // Coverage of one pixel width: d = -0.5 or less is full, d = 0 is half, and d = 0.2 gives
      // 0.3.
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage <= 0) continue;
      // Central differences half a pixel apart give the gradient. Where it is nearly zero, the
      // normal is left unnormalised.
      float nx = shape.sdf(px + 0.5f, py) - shape.sdf(px - 0.5f, py);
      float ny = shape.sdf(px, py + 0.5f) - shape.sdf(px, py - 0.5f);
      float len = Length(nx, ny);
      if (len > 1e-6f) {
        nx /= len;
        ny /= len;
      }
      canvas.Over(x, y, shader({px, py, d, nx, ny}), coverage * alpha);
    }
  }
}

void Fill(Canvas& canvas, const Shape& shape, Col colour, float alpha) {
  Fill(canvas, shape, [colour](const Sample&) { return colour; }, alpha);
}

void Stroke(Canvas& canvas, const Shape& shape, float width, Col colour) {
  Shape band{[f = shape.sdf, width](float x, float y) {
               // |f - w/2| - w/2 is negative only where 0 < f < w, a band of width w outside the
               // edge, so the box grows by width + 1.
               return std::fabs(f(x, y) - width / 2) - width / 2;
             },
             Pad(shape.box, width + 1)};
  Fill(canvas, band, colour);
}

void Glow(Canvas& canvas, float cx, float cy, float radius, Col colour, float strength,
          float falloff) {
  GlowEllipse(canvas, cx, cy, radius, radius, colour, strength, falloff);
}

void GlowEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, Col colour,
                 float strength, float falloff) {
  int x0 = std::max(0, static_cast<int>(std::floor(cx - rx)));
  int y0 = std::max(0, static_cast<int>(std::floor(cy - ry)));
  int x1 = std::min(canvas.width() - 1, static_cast<int>(std::ceil(cx + rx)));
  int y1 = std::min(canvas.height() - 1, static_cast<int>(std::ceil(cy + ry)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // r is 0 at the centre and 1 at the rim. With falloff 2, r = 0.5 gives 0.25 of strength.
      float r = Length((x + 0.5f - cx) / rx, (y + 0.5f - cy) / ry);
      if (r >= 1.0f) continue;
      canvas.Light(x, y, colour, strength * std::pow(1.0f - r, falloff));
    }
  }
}

Col Metal(Col base, const Sample& s, float bevel) {
  // Depth is positive inside. t rises from 0 at the edge to 1 once the depth reaches bevel.
  float depth = -s.d;
  float t = std::clamp(depth / bevel, 0.0f, 1.0f);
  // Dot product of the normal with (-0.6, -0.8), a unit vector toward decreasing x and y. A normal
  // of (0, -1) gives 0.8, so k is 1.48 at the edge.
  float facing = -0.6f * s.nx - 0.8f * s.ny;
  float k = 1.0f + (1.0f - t) * facing * 0.6f;
  // The outermost pixel row is darkened by a further 0.8.
  if (depth < 1.0f) k *= 0.8f;
  return base * k;
}

Shader MetalShader(Col base, float bevel) {
  return [base, bevel](const Sample& s) { return Metal(base, s, bevel); };
}

Shader GlassShader(Col base, float cx, float cy, float radius) {
  return [=](const Sample& s) {
    float r = Length(s.x - cx, s.y - cy) / radius;
    // Blends from Tint(base, 0.35) at the centre to Tint(base, -0.45) at and beyond the rim.
    Col c = Mix(Tint(base, 0.35f), Tint(base, -0.45f), std::clamp(r, 0.0f, 1.0f));
    // The highlight is a circle of 0.35 radius, offset by 0.35 and 0.4 radius toward decreasing x
    // and y. It mixes in up to 0.85 white at its own centre.
    float h = Length(s.x - (cx - 0.35f * radius), s.y - (cy - 0.4f * radius)) / (0.35f * radius);
    if (h < 1.0f) c = Mix(c, Rgb(255, 255, 255), (1.0f - h) * 0.85f);
    return c;
  };
}

}  // namespace art
