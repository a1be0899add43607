#pragma once

#include "platform/files.h"

// The resources built into the game's executable, as a table of `count`
// entries. The program that has resources links an object file with a strong
// definition; everything else gets the weak, empty one. The strong definition
// must reach the linker as an object file (or before the platform libraries):
// from an archive searched after them, the weak member would already have
// satisfied the symbol.
const plat::Resource* BuiltInResources(int* count);
