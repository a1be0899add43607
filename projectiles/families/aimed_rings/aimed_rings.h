#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The aimed rings: their pools, their pool reset and every kind's own
// functions, one kind per row of aimed_ring_kinds.inc.
#define STATE_LIST "projectiles/families/aimed_rings/aimed_ring_state.inc"
#include "engine/state/declare_list.h"

// Every pool of the family as the pool reset leaves it.
void ResetAimedRingPools();

void MoveAimedRing2A();
void DrawAimedRing2A();

void SpawnAimedRing2B();
void ArmAimedRing2B(int index);
void MoveAimedRing2B();
void DrawAimedRing2B();

void SpawnAimedRing2C();
void ArmAimedRing2C(int index);
void MoveAimedRing2C();
void DrawAimedRing2C();

void MoveAimedRing3A();
void DrawAimedRing3A();

void MoveAimedRing3B();
void DrawAimedRing3B();
