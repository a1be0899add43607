#include "projectiles/families/rotating_streams/rotating_streams.h"

#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

namespace {

// A reverse kind flies against its heading; each one turns its steps the
// other way from its forward partner, so the pair are mirror images.
enum class StreamSense { Forward, Reverse };
constexpr StreamSense Forward = StreamSense::Forward;
constexpr StreamSense Reverse = StreamSense::Reverse;
// The kinds no script arms.
constexpr float NoEmitter = 0.0f;
constexpr int NoHeading = 0;

// A kind's row of the table as the family's algorithm reads it: the pool and
// clock, then the family's own columns in the table's order.
struct RotatingStreamTraits {
  FanShotRecord* pool;
  int* clock;  // nullptr for the kinds no script arms
  int count;
  float emitterX;   // from Boss1's x
  int headingSign;  // record k heads k x 10 degrees this way
  StreamSense sense;
};

#define ROTATING_STREAM_CLOCK_CLOCK(kind) &kind##Clock
#define ROTATING_STREAM_CLOCK_NO_CLOCK(kind) nullptr
#define ROTATING_STREAM(kind, record, count, clock, roles, stage, ...) \
  constexpr RotatingStreamTraits kind{kind##Pool, ROTATING_STREAM_CLOCK_##clock(kind), count __VA_OPT__(, ) __VA_ARGS__};
#include "projectiles/families/rotating_streams/rotating_stream_kinds.inc"
#undef ROTATING_STREAM
#undef ROTATING_STREAM_CLOCK_CLOCK
#undef ROTATING_STREAM_CLOCK_NO_CLOCK

constexpr float EmitterY = 130.0f;
constexpr float ShotSpeed = 110.0f;
// 10 degrees, in double: the heading is formed in double from the int step.
constexpr double HeadingStep = 3.14159265358979323846 / 18.0;

// One shot every 10 calls, records 0 to 34; the clock wraps from 360 back
// to 10, which keeps the spacing across the wrap and never reaches record 35.
constexpr int ShotsPerCycle = 35;
constexpr int CallsPerShot = 10;
constexpr int ClockWrapsAt = 360;
constexpr int ClockAfterWrap = 10;

constexpr float Margin = 20.0f;
constexpr HitBox Box{10.0f, 30.0f, 20.0f, 30.0f};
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
  ShipTarget ship;
  for (int i = 0; i < K.count; ++i) {
    FanShotRecord& r = K.pool[i];
    if (r.Active == 0) continue;
    if constexpr (K.sense == Reverse) {
      MoveAgainstHeading(r);
    } else {
      MoveAlongHeading(r);
    }
    ParkIfOutside(r, Margin);
    ship.Hit(r.x, r.y, Box);
  }
}

// Every record, parked ones too: the clipping hides them, and every frame
// steps.
template <const RotatingStreamTraits& K>
void DrawRotatingStream() {
  for (int i = 0; i < K.count; ++i) DrawAnimated(K.pool[i], 0, 0, ImgVal20241, Cell, Cell, Cells);
}

}  // namespace

void MoveRotatingStream1A() { MoveRotatingStream<RotatingStream1A>(); }
void DrawRotatingStream1A() { DrawRotatingStream<RotatingStream1A>(); }

void MoveRotatingStream1B() { MoveRotatingStream<RotatingStream1B>(); }
void DrawRotatingStream1B() { DrawRotatingStream<RotatingStream1B>(); }

void MoveRotatingStream1C() { MoveRotatingStream<RotatingStream1C>(); }
void DrawRotatingStream1C() { DrawRotatingStream<RotatingStream1C>(); }

void MoveRotatingStream1D() { MoveRotatingStream<RotatingStream1D>(); }
void DrawRotatingStream1D() { DrawRotatingStream<RotatingStream1D>(); }

void MoveRotatingStream1E() { MoveRotatingStream<RotatingStream1E>(); }
void DrawRotatingStream1E() { DrawRotatingStream<RotatingStream1E>(); }

void MoveRotatingStream1F() { MoveRotatingStream<RotatingStream1F>(); }
void DrawRotatingStream1F() { DrawRotatingStream<RotatingStream1F>(); }

void SpawnRotatingStream1G() { SpawnRotatingStream<RotatingStream1G>(); }
void ArmRotatingStream1G(int slot, int step) { ArmRotatingStream<RotatingStream1G>(slot, step); }
void MoveRotatingStream1G() { MoveRotatingStream<RotatingStream1G>(); }
void DrawRotatingStream1G() { DrawRotatingStream<RotatingStream1G>(); }

void SpawnRotatingStream1H() { SpawnRotatingStream<RotatingStream1H>(); }
void ArmRotatingStream1H(int slot, int step) { ArmRotatingStream<RotatingStream1H>(slot, step); }
void MoveRotatingStream1H() { MoveRotatingStream<RotatingStream1H>(); }
void DrawRotatingStream1H() { DrawRotatingStream<RotatingStream1H>(); }

void SpawnRotatingStream1I() { SpawnRotatingStream<RotatingStream1I>(); }
void ArmRotatingStream1I(int slot, int step) { ArmRotatingStream<RotatingStream1I>(slot, step); }
void MoveRotatingStream1I() { MoveRotatingStream<RotatingStream1I>(); }
void DrawRotatingStream1I() { DrawRotatingStream<RotatingStream1I>(); }

void SpawnRotatingStream1J() { SpawnRotatingStream<RotatingStream1J>(); }
void ArmRotatingStream1J(int slot, int step) { ArmRotatingStream<RotatingStream1J>(slot, step); }
void MoveRotatingStream1J() { MoveRotatingStream<RotatingStream1J>(); }
void DrawRotatingStream1J() { DrawRotatingStream<RotatingStream1J>(); }

void SpawnRotatingStream1K() { SpawnRotatingStream<RotatingStream1K>(); }
void ArmRotatingStream1K(int slot, int step) { ArmRotatingStream<RotatingStream1K>(slot, step); }
void MoveRotatingStream1K() { MoveRotatingStream<RotatingStream1K>(); }
void DrawRotatingStream1K() { DrawRotatingStream<RotatingStream1K>(); }

void SpawnRotatingStream1L() { SpawnRotatingStream<RotatingStream1L>(); }
void ArmRotatingStream1L(int slot, int step) { ArmRotatingStream<RotatingStream1L>(slot, step); }
void MoveRotatingStream1L() { MoveRotatingStream<RotatingStream1L>(); }
void DrawRotatingStream1L() { DrawRotatingStream<RotatingStream1L>(); }
