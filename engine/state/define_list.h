// Defines what a state list declares (see declare_list.h) and registers it.
// Include it in the area's one source file after defining STATE_LIST.
// The list is read four times: for the definitions, for the function that
// puts back the start values, for the registry's entries and for the area.
// (No include guard: every area includes this once.)
#include <iterator>

#include "engine/state/registry.h"

#define STATE_AREA(area)
#define STATE_GLOBAL(type, name, ...) type name = __VA_ARGS__;
#define STATE_ARRAY(type, name, count) type name[count] = {};
#include STATE_LIST
#undef STATE_AREA
#undef STATE_GLOBAL
#undef STATE_ARRAY

// The start values again, as assignments.
#define STATE_AREA(area) void Reset##area##ToStart() {
#define STATE_GLOBAL(type, name, ...) \
  {                                   \
    const type start = __VA_ARGS__;   \
    name = start;                     \
  }
#define STATE_ARRAY(type, name, count) \
  for (type & element : name) element = type{};
#include STATE_LIST
}
#undef STATE_AREA
#undef STATE_GLOBAL
#undef STATE_ARRAY

namespace {

#define STATE_AREA(area) const registry::Entry area##Entries[] = {
#define STATE_GLOBAL(type, name, ...) registry::MakeEntry(#name, name),
#define STATE_ARRAY(type, name, count) registry::MakeEntry(#name, name),
#include STATE_LIST
};
#undef STATE_AREA
#undef STATE_GLOBAL
#undef STATE_ARRAY

#define STATE_AREA(area)                                                                      \
  registry::Area area##Area{#area, area##Entries, static_cast<int>(std::size(area##Entries)), \
                            Reset##area##ToStart};                                            \
  const bool area##Registered = (registry::Register(&area##Area), true);
#define STATE_GLOBAL(type, name, ...)
#define STATE_ARRAY(type, name, count)
#include STATE_LIST
#undef STATE_AREA
#undef STATE_GLOBAL
#undef STATE_ARRAY

}  // namespace

#undef STATE_LIST
