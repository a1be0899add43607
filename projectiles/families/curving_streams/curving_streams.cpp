#include "projectiles/families/curving_streams/curving_streams.h"

#include <cstddef>
#include <iterator>
#include <utility>

#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

namespace {

// A kind's row of the table as the family's algorithm reads it: the pool and
// clock, then the family's own columns in the table's order.
struct CurvingStreamTraits : kinds::KindPool<RayShotRecord> {
  int offsetX;  // from Boss3's truncated corner
  int offsetY;
  float rate;      // path timer per second
  float lastFrom;  // the kind's last step window, bounds included
  float lastTo;
  const int* sprite;
  int cell;
  int dxSign;  // -1: the mirrored kinds step sideways the other way
};

// The whole-pixel step per frame by window of the path timer, both bounds
// included, for the kinds that hook to the left. A kind uses the rows up to
// the one its last window starts with, and that row runs on to the kind's
// own end.
struct StepWindow {
  float from;
  float to;
  int dy;
  int dx;
};
constexpr StepWindow StepTable[] = {
//   t window   dy  dx
    {0,  3,     0,  -6},
    {4,  6,     3,  -6},
    {7,  9,     6,  -6},
    {10, 12,    6,  -3},
    {13, 15,    6,   0},
    {16, 18,    6,   1},
    {19, 21,    6,   2},
    {22, 24,    6,   3},
    {25, 27,    6,   4},
    {28, 30,    6,   5},
    {31, 33,    6,   6},
    {34, 36,    6,   7},
    {37, 39,    6,   8},
    {40, 280,   6,  10},
};

template <const CurvingStreamTraits& K>
constexpr std::size_t LastWindow() {
  for (std::size_t i = 0; i < std::size(StepTable); ++i) {
    if (StepTable[i].from == K.lastFrom) return i;
  }
  return std::size(StepTable);
}

// A ray can be pushed sideways for as long as it stays in flight (a frame
// delta of 0 keeps it in the first window for good); past the int range its
// column wraps around as the machine's adds do, instead of being undefined.
int AddPixels(int position, int step) {
  return static_cast<int>(static_cast<unsigned>(position) + static_cast<unsigned>(step));
}

template <const CurvingStreamTraits& K, std::size_t I>
bool StepInWindow(RayShotRecord& r) {
  constexpr StepWindow w = StepTable[I];
  constexpr float to = I == LastWindow<K>() ? K.lastTo : w.to;
  if (!(w.from <= r.PathTimer && r.PathTimer <= to)) return false;
  r.x = AddPixels(r.x, K.dxSign * w.dx);
  r.y = AddPixels(r.y, w.dy);
  return true;
}

// The windows of the kind, tried in order as straight-line tests; a timer in
// a gap between two windows, or past the last, leaves the ray where it is.
template <const CurvingStreamTraits& K>
void StepAlongPath(RayShotRecord& r) {
  static_assert(LastWindow<K>() < std::size(StepTable), "a last window starts on a row of the step table");
  [&r]<std::size_t... I>(std::index_sequence<I...>) {
    (StepInWindow<K, I>(r) || ...);
  }(std::make_index_sequence<LastWindow<K>() + 1>{});
}

template <const CurvingStreamTraits& K>
void ArmCurvingStream(int k) {
  if (k < 0 || k >= K.count) return;
  RayShotRecord& r = K.pool[k];
  if (r.Active != 0) return;
  r.Active = 1;
  r.x = ScreenPixel(Boss3.x) + K.offsetX;
  r.y = ScreenPixel(Boss3.y) + K.offsetY;
}

// One call in three fires the next record, 1 to 49; the 150th call starts
// the count again, so record 0 is never fired.
template <const CurvingStreamTraits& K>
void SpawnCurvingStream() {
  int& clock = *K.clock;
  clock = clock + 1;
  if (clock % 3 == 0 && clock >= 3 && clock <= 3 * 49) {
    ArmCurvingStream<K>(clock / 3);
    return;
  }
  if (clock == 150) clock = 0;
}

// The timer runs in time but the steps are per frame, so a ray moves even in
// a frame without time. No test on x and none against the ship.
template <const CurvingStreamTraits& K>
void MoveCurvingStream() {
  for (int i = 0; i < K.count; ++i) {
    RayShotRecord& r = K.pool[i];
    if (r.Active == 0) continue;
    r.PathTimer = r.PathTimer + K.rate * FrameDelta;
    StepAlongPath<K>(r);
    RetireRayBelowScreen(r);
  }
}

template <const CurvingStreamTraits& K>
void DrawCurvingStream() {
  for (int i = 0; i < K.count; ++i) {
    const RayShotRecord& r = K.pool[i];
    if (r.Active != 0) oxDraw::Blt(r.x, r.y, *K.sprite, 0, 0, K.cell, K.cell);
  }
}

}  // namespace

#define CURVING_STREAM KIND
#define KIND_TABLE "projectiles/families/curving_streams/curving_stream_kinds.inc"
#define KIND_FAMILY CurvingStreams
#define KIND_TEMPLATES CurvingStream
#define KIND_TRAITS(record) CurvingStreamTraits
#define KIND_ARM_PARAMETERS (int k)
#define KIND_ARM_ARGUMENTS (k)
#define KIND_RESET(kind) ResetRayShot
#define KIND_POOL_RESET ResetCurvingStreamPools
#include "projectiles/core/define_kinds.h"
#undef CURVING_STREAM
