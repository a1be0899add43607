#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The curving chains: their pools, their pool reset and every kind's own
// functions, one kind per row of curving_chain_kinds.inc.
#define STATE_LIST "projectiles/families/curving_chains/curving_chain_state.inc"
#include "engine/state/declare_list.h"

// Every pool of the family as the pool reset leaves it.
void ResetCurvingChainPools();

void SpawnCurvingChain2A();
void MoveCurvingChain2A();
void DrawCurvingChain2A();

void SpawnCurvingChain2B();
void MoveCurvingChain2B();
void DrawCurvingChain2B();

void SpawnCurvingChain3A();
void MoveCurvingChain3A();
void DrawCurvingChain3A();

void SpawnCurvingChain3B();
void MoveCurvingChain3B();
void DrawCurvingChain3B();

void SpawnCurvingChain3C();
void MoveCurvingChain3C();
void DrawCurvingChain3C();

void SpawnCurvingChain3D();
void MoveCurvingChain3D();
void DrawCurvingChain3D();
