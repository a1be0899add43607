/*
 * Implements colour arithmetic and a floating-point RGBA canvas holding unblended colour with
 * separate alpha. Over composites a colour onto a pixel, Light adds brightness, Erase lowers alpha
 * and Rim outlines shapes. ToRgb turns the result into the three-byte, top-row-first layout
 * EncodeBmp takes, leaving transparent pixels all zero and lifting opaque near-black ones.
 */
#include "tools/assets/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

Col Mix(Col a, Col b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Col operator*(Col c, float k) { return {c.r * k, c.g * k, c.b * k}; }
Col operator+(Col a, Col b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Col Tint(Col c, float t) {
  // Positive t moves toward white; negative darkens, so Tint(c, -0.45) keeps 55% of each channel.
  return t >= 0 ? Mix(c, Rgb(255, 255, 255), t) : c * (1.0f + t);
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

void Canvas::Over(int x, int y, Col c, float alpha) {
  // Returning on alpha <= 0 keeps out above zero for the divisions below.
  if (!Inside(x, y) || alpha <= 0) return;
  float a = std::min(alpha, 1.0f);
  Pixel& p = At(x, y);
  // The old pixel keeps weight p.a*(1 - a): red at 0.5 over opaque blue gives out 1 and colour
  // (127.5, 0, 127.5).
  float keep = p.a * (1.0f - a);
  float out = a + keep;
  p.r = (c.r * a + p.r * keep) / out;
  p.g = (c.g * a + p.g * keep) / out;
  p.b = (c.b * a + p.b * keep) / out;
  p.a = out;
}

void Canvas::Light(int x, int y, Col c, float amount) {
  if (!Inside(x, y) || amount <= 0) return;
  Pixel& p = At(x, y);
  // Adds colour rather than blending, capped at 255, so stacked glows brighten; on a transparent
  // pixel with amount 0.5 the result is c at alpha 0.5.
  float out = p.a + std::min(amount, 1.0f) * (1.0f - p.a);
  p.r = std::min(255.0f, (p.r * p.a + c.r * amount) / out);
  p.g = std::min(255.0f, (p.g * p.a + c.g * amount) / out);
  p.b = std::min(255.0f, (p.b * p.a + c.b * amount) / out);
  p.a = out;
}

void Canvas::Erase(int x, int y, float amount) {
  if (!Inside(x, y)) return;
  // Amount 1 clears the pixel; 0.25 keeps 75% of its alpha.
  At(x, y).a *= 1.0f - std::clamp(amount, 0.0f, 1.0f);
}

void Canvas::FillOpaque(Col c) {
  for (Pixel& p : pixels_) p = {c.r, c.g, c.b, 1.0f};
}

// Every source pixel goes through Over, so pixels off the target or with zero alpha are dropped.
void Canvas::Paste(const Canvas& source, int dx, int dy) {
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const Pixel& p = source.At(x, y);
      Over(x + dx, y + dy, {p.r, p.g, p.b}, p.a);
    }
  }
}

void Canvas::Rim(Col c, float threshold) {
  // Alpha is copied first so pixels just turned to rim do not count as neighbours and the outline
  // stays one pixel wide.
  std::vector<float> alpha(pixels_.size());
  for (std::size_t i = 0; i < pixels_.size(); ++i) alpha[i] = pixels_[i].a;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (alpha[static_cast<std::size_t>(y) * width_ + x] >= threshold) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1 && !touches; ++dy) {
        for (int dx = -1; dx <= 1 && !touches; ++dx) {
          int nx = x + dx, ny = y + dy;
          touches = Inside(nx, ny) && alpha[static_cast<std::size_t>(ny) * width_ + nx] >= threshold;
        }
      }
      // A pixel below threshold with any of its eight neighbours at or above it becomes an opaque
      // rim pixel.
      if (touches) At(x, y) = {c.r, c.g, c.b, 1.0f};
    }
  }
}

bool Canvas::OpaqueAt(int x, int y) const {
  // A 4 x 4 ordered dither keeps soft edges free of any dark fringe: a pixel
  // is either the full colour or the colour key.
  static constexpr int kBayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  float a = At(x, y).a;
  if (edge == Edge::kHard) return a >= 0.5f;
  // Thresholds run from 0.5/16 to 15.5/16; alpha 0.5 passes 8 of the 16 cells (values 0..7).
  return a > (static_cast<float>(kBayer[(y & 3) * 4 + (x & 3)]) + 0.5f) / 16.0f;
}

std::vector<std::uint8_t> Canvas::ToRgb() const {
  std::vector<std::uint8_t> out(pixels_.size() * 3, 0);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Rejected pixels stay all zero, as out was filled.
      if (!OpaqueAt(x, y)) continue;
      const Pixel& p = At(x, y);
      int c[3] = {static_cast<int>(std::lround(std::clamp(p.r, 0.0f, 255.0f))),
                  static_cast<int>(std::lround(std::clamp(p.g, 0.0f, 255.0f))),
                  static_cast<int>(std::lround(std::clamp(p.b, 0.0f, 255.0f)))};
      // Opaque near-black is raised to at least 16 per channel so it never equals all-zero: (3, 0,
      // 9) becomes (16, 16, 16).
      if (std::max({c[0], c[1], c[2]}) < 16) {
        for (int& v : c) v = std::max(v, 16);
      }
      std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
      out[i] = static_cast<std::uint8_t>(c[0]);
      out[i + 1] = static_cast<std::uint8_t>(c[1]);
      out[i + 2] = static_cast<std::uint8_t>(c[2]);
    }
  }
  return out;
}

}  // namespace art
