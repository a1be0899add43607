#include "projectiles/families/rotating_streams/rotating_streams.h"

#include <numbers>

#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

namespace {

// A reverse kind flies against its heading; each one turns its steps the
// other way from its forward partner, so the pair are mirror images.
constexpr Heading Forward = Heading::Along;
constexpr Heading Reverse = Heading::Against;
// The kinds no script arms.
constexpr float NoEmitter = 0.0f;
constexpr int NoHeading = 0;

// A kind's row of the table as the family's algorithm reads it: the pool and
// clock (none for the kinds no script arms), then the family's own columns in
// the table's order.
struct RotatingStreamTraits : kinds::KindPool<FanShotRecord> {
  float emitterX;   // from Boss1's x
  int headingSign;  // record k heads k x 10 degrees this way
  Heading sense;
};

constexpr float EmitterY = 130.0f;
constexpr float ShotSpeed = 110.0f;
// 10 degrees, in double: the heading is formed in double from the int step.
constexpr double HeadingStep = std::numbers::pi / 18.0;

// One shot every 10 calls, records 0 to 34; the clock wraps from 360 back
// to 10, which keeps the spacing across the wrap and never reaches record 35.
constexpr int ShotsPerCycle = 35;
constexpr int CallsPerShot = 10;
constexpr int ClockWrapsAt = 360;
constexpr int ClockAfterWrap = 10;

// 20-pixel shots of the animated strip.
constexpr int Cell = 20;
constexpr int Cells = 24;

// A record still in flight is left as it is, heading included, and the
// stream has a gap where it would have been.
template <const RotatingStreamTraits& K>
void ArmRotatingStream(int slot, int step) {
  static_assert(K.headingSign != NoHeading);
  if (slot < 0 || slot >= K.count) return;
  FanShotRecord& r = K.pool[slot];
  if (r.Active != 0) return;
  r.Active = 1;
  r.Speed = ShotSpeed;
  r.x = Boss1.x + K.emitterX;
  r.y = Boss1.y + EmitterY;
  r.Angle = static_cast<float>(static_cast<double>(step) * (K.headingSign * HeadingStep));
}

template <const RotatingStreamTraits& K>
void SpawnRotatingStream() {
  int& clock = *K.clock;
  clock = clock + 1;
  if (clock >= ClockWrapsAt) clock = ClockAfterWrap;
  for (int k = 0; k < ShotsPerCycle; ++k) {
    if (clock == CallsPerShot * (k + 1)) ArmRotatingStream<K>(k, k);
  }
}

// Only active records fly, retire and are tested.
template <const RotatingStreamTraits& K>
void MoveRotatingStream() {
  FlyActiveRecords<K.sense>(K.pool, K.count, Shot20);
}

// Every record, parked ones too: the clipping hides them, and every frame
// steps.
template <const RotatingStreamTraits& K>
void DrawRotatingStream() {
  for (int i = 0; i < K.count; ++i) DrawAnimated(K.pool[i], 0, 0, ImgVal20241, Cell, Cell, Cells);
}

}  // namespace

#define ROTATING_STREAM KIND
#define KIND_TABLE "projectiles/families/rotating_streams/rotating_stream_kinds.inc"
#define KIND_FAMILY RotatingStreams
#define KIND_TEMPLATES RotatingStream
#define KIND_TRAITS(record) RotatingStreamTraits
#define KIND_ARM_PARAMETERS (int slot, int step)
#define KIND_ARM_ARGUMENTS (slot, step)
#define KIND_RESET(kind) ResetFanShot
#define KIND_POOL_RESET ResetRotatingStreamPools
#include "projectiles/core/define_kinds.h"
#undef ROTATING_STREAM
