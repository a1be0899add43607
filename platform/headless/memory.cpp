#include "platform/common/pixel_pages.h"
#include "platform/headless/headless.h"
#include "platform/memory.h"

// The tests' pages are made ready as they are first written, unless a test
// asks for the real backend's way on an older kernel.
namespace plat {

void PrefaultPixelMemory(void* at, std::size_t bytes) {
  if (headless::CurrentConfig().backPagesByTouching) TouchPixelPages(at, bytes);
}

}  // namespace plat
