#include "platform/memory.h"

// The tests' pages are made ready as they are first written: nothing is
// backed ahead.
namespace plat {

void PrefaultPixelMemory(void*, std::size_t) {}

}  // namespace plat
