#include "platform/common/pixel_pages.h"
#include "platform/memory.h"

// Ordinary pages, not transparent huge pages: on the virtual machines the
// game was measured on, a huge page comes from memory the host has never
// backed, and clearing it cost more than twice the start-up it saved (the
// kernel's page clearing took 30% of start-up against 2% for small pages,
// which come from memory already in use).

namespace plat {

// One call backs the whole range, where a first write to each page would
// stop the program once a page; a kernel without that call has each page
// written instead.
void PrefaultPixelMemory(void* at, std::size_t bytes) {
  if (!PopulatePixelPages(at, bytes)) TouchPixelPages(at, bytes);
}

}  // namespace plat
