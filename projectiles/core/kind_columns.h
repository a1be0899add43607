#pragma once

#include <initializer_list>

#include "projectiles/core/shot_algorithms.h"

// Column types that several families' kind tables share, and the drawers
// that read them.

// As many values as the row lists, up to Max: one per group, member or pair.
template <typename T, int Max>
struct Values {
  int size = 0;
  T at[Max] = {};
  constexpr Values() = default;
  constexpr Values(std::initializer_list<T> values) {
    for (T v : values) at[size++] = v;
  }
};

// Where a record's picture comes from: one fixed rectangle of the image, or
// the record's cell of a strip of square cells that it steps through; the
// timed spreads also cut the cell of a record's place in its group or pair.
enum class SourceStyle { Still, Animated, MemberCell, PairCells };

struct Source {
  SourceStyle style;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int frames = 0;  // the animated strip's cell count
};

constexpr Source Still(int left, int top, int right, int bottom) {
  return {SourceStyle::Still, left, top, right, bottom};
}

constexpr Source AnimatedStrip(int cell, int frames) { return {SourceStyle::Animated, 0, 0, cell, cell, frames}; }

template <typename Record>
void DrawStill(const Record& r, int image, const Source& s) {
  DrawShot(r.x, r.y, 0, 0, image, s.left, s.top, s.right, s.bottom);
}

// Every record of the pool, parked ones included (the clipping hides them),
// from the kind's image and source.
template <const auto& K>
void DrawFromSource() {
  const int image = *K.image;
  for (int i = 0; i < K.count; ++i) {
    if constexpr (K.source.style == SourceStyle::Animated) {
      DrawAnimated(K.pool[i], 0, 0, image, K.source.right, K.source.bottom, K.source.frames);
    } else {
      DrawStill(K.pool[i], image, K.source);
    }
  }
}

// Every record of the pool from the kind's sprite, cell and frame count:
// the square at the sprite's left edge, or with frames the record's cell of
// the strip.
template <const auto& K>
void DrawSquareCells() {
  for (int i = 0; i < K.count; ++i) {
    auto& r = K.pool[i];
    if constexpr (K.frames == 0) {
      DrawShot(r.x, r.y, 0, 0, *K.sprite, 0, 0, K.cell, K.cell);
    } else {
      DrawAnimated(r, 0, 0, *K.sprite, K.cell, K.cell, K.frames);
    }
  }
}
