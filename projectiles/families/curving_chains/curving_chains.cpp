#include "projectiles/families/curving_chains/curving_chains.h"

#include "projectiles/core/shot_algorithms.h"

namespace {

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct CurvingChainTraits {
  ChainShotRecord* pool;
  int count;
};

#define CURVING_CHAIN(kind, record, count, clock, roles, stage, ...) \
  constexpr CurvingChainTraits kind{kind##Pool, count __VA_OPT__(, ) __VA_ARGS__};
#include "projectiles/families/curving_chains/curving_chain_kinds.inc"
#undef CURVING_CHAIN

// The family's algorithm goes here, written once as these templates over a
// kind's row, with the shared rules of projectiles/core/shot_algorithms.h.
template <const CurvingChainTraits& K>
void SpawnCurvingChain() {}

template <const CurvingChainTraits& K>
void MoveCurvingChain() {}

template <const CurvingChainTraits& K>
void DrawCurvingChain() {}

}  // namespace

void SpawnCurvingChain2A() { SpawnCurvingChain<CurvingChain2A>(); }
void MoveCurvingChain2A() { MoveCurvingChain<CurvingChain2A>(); }
void DrawCurvingChain2A() { DrawCurvingChain<CurvingChain2A>(); }

void SpawnCurvingChain2B() { SpawnCurvingChain<CurvingChain2B>(); }
void MoveCurvingChain2B() { MoveCurvingChain<CurvingChain2B>(); }
void DrawCurvingChain2B() { DrawCurvingChain<CurvingChain2B>(); }

void SpawnCurvingChain3A() { SpawnCurvingChain<CurvingChain3A>(); }
void MoveCurvingChain3A() { MoveCurvingChain<CurvingChain3A>(); }
void DrawCurvingChain3A() { DrawCurvingChain<CurvingChain3A>(); }

void SpawnCurvingChain3B() { SpawnCurvingChain<CurvingChain3B>(); }
void MoveCurvingChain3B() { MoveCurvingChain<CurvingChain3B>(); }
void DrawCurvingChain3B() { DrawCurvingChain<CurvingChain3B>(); }

void SpawnCurvingChain3C() { SpawnCurvingChain<CurvingChain3C>(); }
void MoveCurvingChain3C() { MoveCurvingChain<CurvingChain3C>(); }
void DrawCurvingChain3C() { DrawCurvingChain<CurvingChain3C>(); }

void SpawnCurvingChain3D() { SpawnCurvingChain<CurvingChain3D>(); }
void MoveCurvingChain3D() { MoveCurvingChain<CurvingChain3D>(); }
void DrawCurvingChain3D() { DrawCurvingChain<CurvingChain3D>(); }
