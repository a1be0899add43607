#include "platform/common/pixel_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14
#endif

namespace {

std::uintptr_t PageSize() {
  const long size = ::sysconf(_SC_PAGESIZE);
  return size > 0 ? static_cast<std::uintptr_t>(size) : 4096;
}

}  // namespace

namespace plat {

// The call works on whole pages; those the range begins and ends on are
// backed whole, which changes no byte of them.
bool PopulatePixelPages(void* at, std::size_t bytes) {
  if (at == nullptr || bytes == 0) return true;
  const std::uintptr_t page = PageSize();
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(at) / page * page;
  const std::size_t length = reinterpret_cast<std::uintptr_t>(at) + bytes - start;
  return ::madvise(reinterpret_cast<void*>(start), length, MADV_POPULATE_WRITE) == 0 || errno != EINVAL;
}

void TouchPixelPages(void* at, std::size_t bytes) {
  if (at == nullptr) return;
  const std::uintptr_t page = PageSize();
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(at);
  volatile std::uint8_t* const range = static_cast<volatile std::uint8_t*>(at);
  for (std::size_t offset = 0; offset < bytes; offset = (first + offset) / page * page + page - first) {
    range[offset] = range[offset];
  }
}

}  // namespace plat
