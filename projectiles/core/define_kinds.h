// Defines the kinds of a family's table and registers them (see
// kind_table.h). Include it once in the family's source file, after the
// family's templates and traits type, with the table's row macro defined as
// KIND (#define AIMED_FAN KIND) and these set:
//
//   KIND_TABLE            the table's file name
//   KIND_FAMILY           the family's name in the registries: AimedFans
//   KIND_TEMPLATES        the stem of its templates: AimedFan for SpawnAimedFan<K>, ...
//   KIND_TRAITS(record)   its traits row type for a kind of that record type
//   KIND_ARM_PARAMETERS   its arm functions' parameters: (int index, int groupFirst)
//   KIND_ARM_ARGUMENTS    and their names: (index, groupFirst)
//   KIND_RESET(kind)      the record reset of the kind's pool
//   KIND_POOL_RESET       the name of the family's pool reset, which it defines
//
// The table is read three times: for each kind's definitions, for the kind
// registry's rows and for the callables. (No include guard: a source file
// defines one family.)
#include "projectiles/core/kind_table.h"

#define KIND(kind, record, ...)                                                                           \
  KIND_DEFINITIONS(KIND_TEMPLATES, KIND_TRAITS(record), KIND_ARM_PARAMETERS, KIND_ARM_ARGUMENTS, kind, record, \
                   __VA_ARGS__)
#include KIND_TABLE
#undef KIND

namespace {

const kinds::Kind familyKinds[] = {
#define KIND(kind, ...) KIND_ROW(KIND_NAME(KIND_FAMILY), KIND_ARM_ARGUMENTS, KIND_RESET(kind), kind, __VA_ARGS__)
#include KIND_TABLE
#undef KIND
};

const registry::Function familyCallables[] = {
#define KIND KIND_CALLABLES
#include KIND_TABLE
#undef KIND
};

kinds::Family family{KIND_NAME(KIND_FAMILY), familyKinds, familyCallables};

}  // namespace

void KIND_POOL_RESET() { kinds::ResetPools(familyKinds); }

#undef KIND_TABLE
#undef KIND_FAMILY
#undef KIND_TEMPLATES
#undef KIND_TRAITS
#undef KIND_ARM_PARAMETERS
#undef KIND_ARM_ARGUMENTS
#undef KIND_RESET
#undef KIND_POOL_RESET
