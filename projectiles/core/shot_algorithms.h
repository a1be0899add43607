#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "layouts/layout.h"
#include "projectiles/core/angles.h"
#include "projectiles/core/records.h"
#include "projectiles/shared/ship_state.h"

// The rules every projectile kind shares, and the only place their float
// arithmetic is written. Each formula keeps the game's order of operations:
// every product and every sum is its own single-precision step (the build
// forbids fused multiply-add), and sine, cosine and arc tangent run in double
// on the float value and are rounded back to float.

inline float SinF(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }
inline float CosF(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }
inline float AtanF(float value) { return static_cast<float>(std::atan(static_cast<double>(value))); }

// Motion along the record's heading for one frame: y first, then x.
template <typename Record>
void MoveAlongHeading(Record& r) {
  r.y = r.y + SinF(r.Angle) * r.Speed * FrameDelta;
  r.x = r.x + CosF(r.Angle) * r.Speed * FrameDelta;
}

// The mirror-image kinds fly against their heading.
template <typename Record>
void MoveAgainstHeading(Record& r) {
  r.y = r.y - SinF(r.Angle) * r.Speed * FrameDelta;
  r.x = r.x - CosF(r.Angle) * r.Speed * FrameDelta;
}

// A kind's sense of motion: the mirror-image kinds fly against their heading.
enum class Heading { Along, Against };

template <Heading heading, typename Record>
void MoveBy(Record& r) {
  if constexpr (heading == Heading::Against) {
    MoveAgainstHeading(r);
  } else {
    MoveAlongHeading(r);
  }
}

// The heading from (x, y) towards the target, turned by offset. atan, not
// atan2: straight below gives pi/2 + offset, straight above or on the source
// 3pi/2 + offset, anything to the left gets pi added. dx is tested before the
// division, and the result is never brought into one turn.
inline float HeadingTowards(float x, float y, float targetX, float targetY, float offset) {
  const float dx = targetX - x;
  const float dy = targetY - y;
  float heading = dx == 0.0f ? HalfPi + offset : AtanF(dy / dx) + offset;
  if (dx < 0.0f || (dx == 0.0f && dy <= 0.0f)) heading = heading + Pi;
  return heading;
}

// The heading towards the ship's corner moved by aim on both axes.
inline float HeadingTowardsShip(float x, float y, float aim, float offset) {
  return HeadingTowards(x, y, PlayerX + aim, PlayerY + aim, offset);
}

// The ship's box for a kind, on the difference of the two top-left corners;
// every bound belongs to the box.
struct HitBox {
  float xLow;
  float xHigh;
  float yLow;
  float yHigh;
};

// A shot's size fixes its retire margin and its box: the 20-, 30- and
// 40-pixel shots.
struct ShotSize {
  float margin;
  HitBox box;
};
constexpr ShotSize Shot20{20.0f, {10.0f, 30.0f, 20.0f, 30.0f}};
constexpr ShotSize Shot30{30.0f, {0.0f, 30.0f, 10.0f, 30.0f}};
constexpr ShotSize Shot40{40.0f, {-10.0f, 30.0f, 0.0f, 30.0f}};

// The ship as one mover call sees it. Make one at the start of the call:
// PlayerAlive is read then and only then, and after the first hit (or when it
// was 0 to begin with) no record of the call is tested.
struct ShipTarget {
  int alive = PlayerAlive;

  // Whether the record at (x, y) hits the ship now; a hit clears PlayerAlive.
  bool Hit(float x, float y, const HitBox& box) {
    if (alive == 0) return false;
    const float dx = x - PlayerX;
    const float dy = y - PlayerY;
    if (!(box.xLow <= dx && dx <= box.xHigh && box.yLow <= dy && dy <= box.yHigh)) return false;
    alive = 0;
    PlayerAlive = 0;
    return true;
  }
};

// The spawners' per-record counters all step on together; a counter at
// wrapAt - 1 or past it comes back as `restart`, so none can overflow.
template <typename Record>
void AdvanceFireCounters(Record* records, int count, int wrapAt, int restart = 0) {
  for (int i = 0; i < count; ++i) {
    Record& r = records[i];
    r.FireCounter = r.FireCounter >= wrapAt - 1 ? restart : r.FireCounter + 1;
  }
}

// The screen box is the whole screen, not the play field, widened by the
// kind's margin at the left and the top only: x = W, y = H, x = -margin and
// y = -margin are all still inside. (x + margin < 0 and x < -margin agree for
// every float, so the one test serves both ways the kinds write it.)
inline bool OutsideScreenBox(float x, float y, float margin) {
  return x + margin < 0.0f || x > static_cast<float>(layout::W) || y + margin < 0.0f ||
         y > static_cast<float>(layout::H);
}

inline bool BelowScreen(float y) { return y > static_cast<float>(layout::H); }

// Retire form 1, park on leaving.
template <typename Record>
bool ParkIfOutside(Record& r, float margin) {
  if (!OutsideScreenBox(r.x, r.y, margin)) return false;
  Park(r);
  return true;
}

// The falling kinds only look at the bottom edge.
template <typename Record>
bool ParkIfBelowScreen(Record& r) {
  if (!BelowScreen(r.y)) return false;
  Park(r);
  return true;
}

// The mover of the kinds whose idle records are not touched: each active
// record moves along its heading (or against it), parks on leaving the
// screen box and is tested against the ship.
template <Heading heading = Heading::Along, typename Record>
void FlyActiveRecords(Record* records, int count, const ShotSize& size) {
  ShipTarget ship;
  for (int i = 0; i < count; ++i) {
    Record& r = records[i];
    if (r.Active == 0) continue;
    MoveBy<heading>(r);
    ParkIfOutside(r, size.margin);
    ship.Hit(r.x, r.y, size.box);
  }
}

// An active falling record falls at `speed`, parks once below the screen
// and is tested against the ship.
template <typename Record>
void FallAndHit(Record& r, float speed, ShipTarget& ship, const HitBox& box) {
  r.y = r.y + speed * FrameDelta;
  ParkIfBelowScreen(r);
  ship.Hit(r.x, r.y, box);
}

// Retire form 2, lines and chains: while the group's record 0 (already moved
// in this call) lies outside the box, each record of the group goes idle
// where it stands. Record 0 is the slowest, so the group goes when it does.
template <typename Record>
bool RetireWithGroup(Record& r, const Record& groupFirst, float margin) {
  if (!OutsideScreenBox(groupFirst.x, groupFirst.y, margin)) return false;
  r.Active = 0;
  return true;
}

// Retire form 3, the rays: below the screen a ray goes idle where it is, its
// path timer back at 0.
inline bool RetireRayBelowScreen(RayShotRecord& r) {
  if (r.y <= layout::H) return false;
  r.Active = 0;
  r.PathTimer = 0.0f;
  return true;
}

// A drawer's float to int: truncation toward zero. Values beyond +-2^30
// (and NaN) saturate there instead of being undefined; such a record is far
// off every screen either way, and the kind's offset can still be added.
inline constexpr int ScreenPixelLimit = 1 << 30;
inline int ScreenPixel(float v) {
  if (!(v > -static_cast<float>(ScreenPixelLimit))) return -ScreenPixelLimit;
  if (!(v < static_cast<float>(ScreenPixelLimit))) return ScreenPixelLimit;
  return static_cast<int>(v);
}

// One blit of the record's sprite: the position is truncated first and the
// kind's offset added after. Most records of a pool are parked or far off the
// play field, and their blits, dropped whole by the clipping, are left out;
// the row is asked first, as nearly all of them lie above or below the field.
inline void DrawShot(float x, float y, int offsetX, int offsetY, int sprite, int left, int top, int right,
                     int bottom) {
  const int row = ScreenPixel(y) + offsetY;
  if (oxDraw::RowsClippedAway(row, top, bottom)) return;
  const int column = ScreenPixel(x) + offsetX;
  if (oxDraw::ColumnsClippedAway(column, left, right)) return;
  oxDraw::Blt(column, row, sprite, left, top, right, bottom);
}

// For a drawer that walks a whole pool: the float rows at which DrawShot with
// this offset and these source rows certainly leaves its record out, worked
// out once from ClipRect (no blit changes it). A record at or above `above`
// ends above the clip; one at or below `below` starts under it. Anything
// else, NaN included, is left to DrawShot's own test. A bound that the
// saturation of ScreenPixel or a float's precision could upset is not set:
// it stays NaN, which no y reaches.
struct RowsOffClip {
  float above;
  float below;
  bool Hold(float y) const { return y <= above || y >= below; }
};

inline RowsOffClip RowsOffClipFor(int offsetY, int top, int bottom) {
  constexpr std::int64_t Exact = std::int64_t{1} << 24;
  RowsOffClip rows{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
  const std::int64_t height = std::int64_t{bottom} - top;
  if (height < 0) return rows;
  // Truncation toward zero: at or above 1, a row is at least the whole
  // number below it; at or below -1, at most the one above it.
  const std::int64_t lastAbove = std::int64_t{ClipRect.top} - offsetY - height - 1;
  const std::int64_t firstBelow = std::int64_t{ClipRect.bottom} - offsetY + 1;
  if (lastAbove >= -Exact) rows.above = static_cast<float>(lastAbove < -1 ? lastAbove : -1);
  if (firstBelow <= Exact) rows.below = static_cast<float>(firstBelow > 1 ? firstBelow : 1);
  return rows;
}

// Cell `frame` of a horizontal strip of cellWidth x cellHeight cells. A cell
// past the strip's end lies outside the picture, and the blit draws nothing.
inline void DrawStripCell(float x, float y, int offsetX, int offsetY, int sprite, int frame, int cellWidth,
                          int cellHeight) {
  std::int64_t left = static_cast<std::int64_t>(frame) * cellWidth;
  if (left > ScreenPixelLimit) left = ScreenPixelLimit;
  if (left < -ScreenPixelLimit) left = -ScreenPixelLimit;
  const int l = static_cast<int>(left);
  DrawShot(x, y, offsetX, offsetY, sprite, l, 0, l + cellWidth, cellHeight);
}

// The animation step after each draw. A frame that has reached or passed the
// count starts again at 0: the pool reset's random start (0 to 9) can lie
// past the end of a 7-cell strip, where waiting for equality would never wrap.
inline int NextAnimationFrame(int frame, int count) { return frame >= count - 1 ? 0 : frame + 1; }

// Draw the record's current cell, then step its frame.
template <typename Record>
void DrawAnimated(Record& r, int offsetX, int offsetY, int sprite, int cellWidth, int cellHeight, int count) {
  DrawStripCell(r.x, r.y, offsetX, offsetY, sprite, r.Frame, cellWidth, cellHeight);
  r.Frame = NextAnimationFrame(r.Frame, count);
}
