#include "projectiles/families/drop_groups/drop_groups.h"

#include "projectiles/core/shot_algorithms.h"

namespace {

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct DropGroupTraits {
  FallingShotRecord* pool;
  int count;
};

#define DROP_GROUP(kind, record, count, clock, roles, stage, ...) \
  constexpr DropGroupTraits kind{kind##Pool, count __VA_OPT__(, ) __VA_ARGS__};
#include "projectiles/families/drop_groups/drop_group_kinds.inc"
#undef DROP_GROUP

// The family's algorithm goes here, written once as these templates over a
// kind's row, with the shared rules of projectiles/core/shot_algorithms.h.
template <const DropGroupTraits& K>
void SpawnDropGroup() {}

template <const DropGroupTraits& K>
void ArmDropGroup(int, int) {}

template <const DropGroupTraits& K>
void MoveDropGroup() {}

template <const DropGroupTraits& K>
void DrawDropGroup() {}

}  // namespace

void SpawnDropGroup1A() { SpawnDropGroup<DropGroup1A>(); }
void ArmDropGroup1A(int slot, int first) { ArmDropGroup<DropGroup1A>(slot, first); }
void MoveDropGroup1A() { MoveDropGroup<DropGroup1A>(); }
void DrawDropGroup1A() { DrawDropGroup<DropGroup1A>(); }

void SpawnDropGroup1B() { SpawnDropGroup<DropGroup1B>(); }
void ArmDropGroup1B(int slot, int first) { ArmDropGroup<DropGroup1B>(slot, first); }
void MoveDropGroup1B() { MoveDropGroup<DropGroup1B>(); }
void DrawDropGroup1B() { DrawDropGroup<DropGroup1B>(); }

void MoveDropGroup1C() { MoveDropGroup<DropGroup1C>(); }
void DrawDropGroup1C() { DrawDropGroup<DropGroup1C>(); }

void MoveDropGroup1D() { MoveDropGroup<DropGroup1D>(); }
void DrawDropGroup1D() { DrawDropGroup<DropGroup1D>(); }

void MoveDropGroup1E() { MoveDropGroup<DropGroup1E>(); }
void DrawDropGroup1E() { DrawDropGroup<DropGroup1E>(); }

void MoveDropGroup2A() { MoveDropGroup<DropGroup2A>(); }
void DrawDropGroup2A() { DrawDropGroup<DropGroup2A>(); }

void MoveDropGroup2B() { MoveDropGroup<DropGroup2B>(); }
void DrawDropGroup2B() { DrawDropGroup<DropGroup2B>(); }

void MoveDropGroup2C() { MoveDropGroup<DropGroup2C>(); }
void DrawDropGroup2C() { DrawDropGroup<DropGroup2C>(); }

void MoveDropGroup2D() { MoveDropGroup<DropGroup2D>(); }
void DrawDropGroup2D() { DrawDropGroup<DropGroup2D>(); }

void MoveDropGroup2E() { MoveDropGroup<DropGroup2E>(); }
void DrawDropGroup2E() { DrawDropGroup<DropGroup2E>(); }

void MoveDropGroup2F() { MoveDropGroup<DropGroup2F>(); }
void DrawDropGroup2F() { DrawDropGroup<DropGroup2F>(); }

void MoveDropGroup2G() { MoveDropGroup<DropGroup2G>(); }
void DrawDropGroup2G() { DrawDropGroup<DropGroup2G>(); }

void SpawnDropGroup2H() { SpawnDropGroup<DropGroup2H>(); }
void MoveDropGroup2H() { MoveDropGroup<DropGroup2H>(); }
void DrawDropGroup2H() { DrawDropGroup<DropGroup2H>(); }

void SpawnDropGroup2I() { SpawnDropGroup<DropGroup2I>(); }
void MoveDropGroup2I() { MoveDropGroup<DropGroup2I>(); }
void DrawDropGroup2I() { DrawDropGroup<DropGroup2I>(); }

void SpawnDropGroup2J() { SpawnDropGroup<DropGroup2J>(); }
void MoveDropGroup2J() { MoveDropGroup<DropGroup2J>(); }
void DrawDropGroup2J() { DrawDropGroup<DropGroup2J>(); }

void SpawnDropGroup2K() { SpawnDropGroup<DropGroup2K>(); }
void MoveDropGroup2K() { MoveDropGroup<DropGroup2K>(); }
void DrawDropGroup2K() { DrawDropGroup<DropGroup2K>(); }

void SpawnDropGroup2L() { SpawnDropGroup<DropGroup2L>(); }
void MoveDropGroup2L() { MoveDropGroup<DropGroup2L>(); }
void DrawDropGroup2L() { DrawDropGroup<DropGroup2L>(); }

void SpawnDropGroup2M() { SpawnDropGroup<DropGroup2M>(); }
void MoveDropGroup2M() { MoveDropGroup<DropGroup2M>(); }
void DrawDropGroup2M() { DrawDropGroup<DropGroup2M>(); }

void SpawnDropGroup2N() { SpawnDropGroup<DropGroup2N>(); }
void MoveDropGroup2N() { MoveDropGroup<DropGroup2N>(); }
void DrawDropGroup2N() { DrawDropGroup<DropGroup2N>(); }

void SpawnDropGroup2O() { SpawnDropGroup<DropGroup2O>(); }
void MoveDropGroup2O() { MoveDropGroup<DropGroup2O>(); }
void DrawDropGroup2O() { DrawDropGroup<DropGroup2O>(); }

void SpawnDropGroup2P() { SpawnDropGroup<DropGroup2P>(); }
void MoveDropGroup2P() { MoveDropGroup<DropGroup2P>(); }
void DrawDropGroup2P() { DrawDropGroup<DropGroup2P>(); }

void SpawnDropGroup3A() { SpawnDropGroup<DropGroup3A>(); }
void MoveDropGroup3A() { MoveDropGroup<DropGroup3A>(); }
void DrawDropGroup3A() { DrawDropGroup<DropGroup3A>(); }

void SpawnDropGroup3B() { SpawnDropGroup<DropGroup3B>(); }
void MoveDropGroup3B() { MoveDropGroup<DropGroup3B>(); }
void DrawDropGroup3B() { DrawDropGroup<DropGroup3B>(); }

void SpawnDropGroup3C() { SpawnDropGroup<DropGroup3C>(); }
void MoveDropGroup3C() { MoveDropGroup<DropGroup3C>(); }
void DrawDropGroup3C() { DrawDropGroup<DropGroup3C>(); }

void SpawnDropGroup3D() { SpawnDropGroup<DropGroup3D>(); }
void MoveDropGroup3D() { MoveDropGroup<DropGroup3D>(); }
void DrawDropGroup3D() { DrawDropGroup<DropGroup3D>(); }

void SpawnDropGroup3E() { SpawnDropGroup<DropGroup3E>(); }
void MoveDropGroup3E() { MoveDropGroup<DropGroup3E>(); }
void DrawDropGroup3E() { DrawDropGroup<DropGroup3E>(); }

void SpawnDropGroup3F() { SpawnDropGroup<DropGroup3F>(); }
void MoveDropGroup3F() { MoveDropGroup<DropGroup3F>(); }
void DrawDropGroup3F() { DrawDropGroup<DropGroup3F>(); }

void SpawnDropGroup3G() { SpawnDropGroup<DropGroup3G>(); }
void MoveDropGroup3G() { MoveDropGroup<DropGroup3G>(); }
void DrawDropGroup3G() { DrawDropGroup<DropGroup3G>(); }

void SpawnDropGroup3H() { SpawnDropGroup<DropGroup3H>(); }
void MoveDropGroup3H() { MoveDropGroup<DropGroup3H>(); }
void DrawDropGroup3H() { DrawDropGroup<DropGroup3H>(); }

void SpawnDropGroup3I() { SpawnDropGroup<DropGroup3I>(); }
void MoveDropGroup3I() { MoveDropGroup<DropGroup3I>(); }
void DrawDropGroup3I() { DrawDropGroup<DropGroup3I>(); }
