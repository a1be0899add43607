// Declares what a state list holds. Include it after defining STATE_LIST as
// the list's file name. A list is a file of lines
//
//   STATE_AREA(Name)                                   once, first
//   STATE_GLOBAL(type, Name, start value)
//   STATE_ARRAY(record or value type, Name, count)     starts all zero
//
// The same list, included once more through define_list.h in the area's one
// source file, defines everything with its start value, defines
// Reset<Area>ToStart() and registers the area. (No include guard: every list
// includes this once.)
#include "engine/state/registry.h"

#define STATE_AREA(area) void Reset##area##ToStart();
#define STATE_GLOBAL(type, name, ...) extern type name;
#define STATE_ARRAY(type, name, count) extern type name[count];
#include STATE_LIST
#undef STATE_AREA
#undef STATE_GLOBAL
#undef STATE_ARRAY
#undef STATE_LIST
