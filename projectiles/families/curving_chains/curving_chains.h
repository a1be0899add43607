#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The curving chains, one kind per row of curving_chain_kinds.inc. The row
// CURVING_CHAIN(CurvingChain2A, ChainShotRecord, 7, NO_CLOCK, SPAWN_MOVE_DRAW, ...)
// gives ChainShotRecord CurvingChain2APool[7] and, as its roles name them,
//   void SpawnCurvingChain2A();
//   void MoveCurvingChain2A();
//   void DrawCurvingChain2A();
#define CURVING_CHAIN(...) KIND_DECLARATIONS((), __VA_ARGS__)
#include "projectiles/families/curving_chains/curving_chain_kinds.inc"
#undef CURVING_CHAIN

// Every pool of the family as the pool reset leaves it.
void ResetCurvingChainPools();
