#include "projectiles/families/curving_chains/curving_chains.h"

#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

namespace {

// An A-type kind is its B-type partner's mirror image: it flies against its
// heading and takes its sideways drift off x instead of adding it.
enum class ChainDrift { Added, Subtracted };
constexpr Heading AlongHeading = Heading::Along;
constexpr Heading AgainstHeading = Heading::Against;
constexpr ChainDrift DriftAdded = ChainDrift::Added;
constexpr ChainDrift DriftSubtracted = ChainDrift::Subtracted;

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct CurvingChainTraits : kinds::KindPool<ChainShotRecord> {
  const BossRecord* boss;
  float spawnX;  // boss x + spawnX + sideX, in that order
  float sideX;
  float spawnY;
  float startAngle;
  Heading motion;
  float turn;  // per frame, while the turn timer is at most 17
  ChainDrift drift;
  const int* body;
  const int* head;
};

// Record 0 is the slowest, the tail; record 6, the fastest, is the head.
constexpr int ChainLength = 7;
constexpr int Head = ChainLength - 1;
constexpr float ChainSpeeds[ChainLength] = {163, 171, 178, 184, 188, 191, 193};
constexpr float DriftRate(int i) { return static_cast<float>(16 - 7 * i); }

constexpr float TurnTimerRate = 20.0f;
constexpr float LastTurn = 17.0f;
constexpr float TurnTimerPinned = 18.0f;
constexpr int Cell = 30;

// A record as the spawner arms it (active 1) and as the retire leaves it
// (active 0): its turn not begun, at the start angle, without drift.
template <const CurvingChainTraits& K>
void StartOver(ChainShotRecord& r, int active) {
  r.Active = active;
  r.TurnTimer = 0.0f;
  r.Angle = K.startAngle;
  r.DriftX = 0.0f;
  r.DriftY = 0.0f;
}

// Arms every idle record at the boss as it stands now; a call that arms any
// record gives all seven their speeds again.
template <const CurvingChainTraits& K>
void SpawnCurvingChain() {
  static_assert(K.count == ChainLength);
  bool armed = false;
  for (int i = 0; i < ChainLength; ++i) {
    ChainShotRecord& r = K.pool[i];
    if (r.Active != 0) continue;
    StartOver<K>(r, 1);
    r.x = K.boss->x + K.spawnX + K.sideX;
    r.y = K.boss->y + K.spawnY;
    armed = true;
  }
  if (!armed) return;
  for (int i = 0; i < ChainLength; ++i) K.pool[i].Speed = ChainSpeeds[i];
}

// The turn is counted in frames while its timer runs in time, so a lower
// frame rate swings the chain through a smaller angle. The drift applied is
// the one the frame before stored, so a record drifts from its second frame.
// The whole chain goes idle where it stands once its tail has left the box,
// and every record is tested against the ship, idle ones from where they
// stopped, off the screen.
template <const CurvingChainTraits& K>
void MoveCurvingChain() {
  ShipTarget ship;
  ChainShotRecord* chain = K.pool;
  for (int i = 0; i < ChainLength; ++i) {
    ChainShotRecord& r = chain[i];
    if (r.Active != 0) {
      MoveBy<K.motion>(r);
      r.TurnTimer = r.TurnTimer + TurnTimerRate * FrameDelta;
      if (0.0f <= r.TurnTimer && r.TurnTimer <= LastTurn) r.Angle = r.Angle + K.turn;
      if (r.TurnTimer >= LastTurn) r.TurnTimer = TurnTimerPinned;
      r.y = r.y - r.DriftY * FrameDelta;
      r.DriftY = DriftRate(i);
      if constexpr (K.drift == DriftSubtracted) {
        r.x = r.x - r.DriftX * FrameDelta;
      } else {
        r.x = r.x + r.DriftX * FrameDelta;
      }
      r.DriftX = DriftRate(i);
    }
    if (RetireWithGroup(r, chain[0], Shot30.margin)) StartOver<K>(r, 0);
    ship.Hit(r.x, r.y, Shot30.box);
  }
}

// The body first, then the head over it.
template <const CurvingChainTraits& K>
void DrawCurvingChain() {
  for (int i = 0; i < Head; ++i) {
    const ChainShotRecord& r = K.pool[i];
    if (r.Active != 0) DrawShot(r.x, r.y, 0, 0, *K.body, 0, 0, Cell, Cell);
  }
  const ChainShotRecord& head = K.pool[Head];
  if (head.Active != 0) DrawShot(head.x, head.y, 0, 0, *K.head, 0, 0, Cell, Cell);
}

}  // namespace

#define CURVING_CHAIN KIND
#define KIND_TABLE "projectiles/families/curving_chains/curving_chain_kinds.inc"
#define KIND_FAMILY CurvingChains
#define KIND_TEMPLATES CurvingChain
#define KIND_TRAITS(record) CurvingChainTraits
#define KIND_ARM_PARAMETERS ()
#define KIND_ARM_ARGUMENTS ()
#define KIND_RESET(kind) ResetChainShot
#define KIND_POOL_RESET ResetCurvingChainPools
#include "projectiles/core/define_kinds.h"
#undef CURVING_CHAIN
