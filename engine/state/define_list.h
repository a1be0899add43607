// Defines what a state list declares (see declare_list.h) and registers it.
// Include it in the area's one source file after defining STATE_LIST.
// The list is read twice: for the definitions with their start values, and
// for the registry's entries, each with the function that puts its start
// value back. (No include guard: a source file defines one list.)
#include <iterator>

#include "engine/state/registry.h"

#define STATE_AREA(area)                                                  \
  namespace {                                                             \
  registry::Area stateArea{#area};                                        \
  }                                                                       \
  void Reset##area##ToStart() { registry::ResetToStart(stateArea); }
#define STATE_GLOBAL(type, name, ...) type name = __VA_ARGS__;
#define STATE_ARRAY(type, name, count) type name[count] = {};
#include STATE_LIST
#undef STATE_AREA
#undef STATE_GLOBAL
#undef STATE_ARRAY

#define STATE_AREA(area)
#define STATE_GLOBAL(type, name, ...)         \
  registry::MakeEntry(#name, name, [] {       \
    const type start = __VA_ARGS__;           \
    name = start;                             \
  }),
#define STATE_ARRAY(type, name, count) registry::MakeEntry(#name, name, registry::StartAtZero<name>),
namespace {
const registry::Entry stateEntries[] = {
#include STATE_LIST
};
const bool stateAreaRegistered =
    (registry::Register(&stateArea, stateEntries, static_cast<int>(std::size(stateEntries))), true);
}  // namespace
#undef STATE_AREA
#undef STATE_GLOBAL
#undef STATE_ARRAY

#undef STATE_LIST
