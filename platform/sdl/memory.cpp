#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/memory.h"

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14
#endif

// Ordinary pages, not transparent huge pages: on the virtual machines the
// game was measured on, a huge page comes from memory the host has never
// backed, and clearing it cost more than twice the start-up it saved (the
// kernel's page clearing took 30% of start-up against 2% for small pages,
// which come from memory already in use).

namespace {

std::uintptr_t PageSize() {
  const long size = ::sysconf(_SC_PAGESIZE);
  return size > 0 ? static_cast<std::uintptr_t>(size) : 4096;
}

// Before Linux 5.14 a region is backed by writing to each of its pages: each
// byte written is the one read there, so the contents stay as they are.
void TouchEachPage(void* at, std::size_t bytes, std::size_t pageSize) {
  volatile std::uint8_t* bytesAt = static_cast<volatile std::uint8_t*>(at);
  for (std::size_t offset = 0; offset < bytes; offset += pageSize) bytesAt[offset] = bytesAt[offset];
}

}  // namespace

namespace plat {

// One call backs the whole range, where a first write to each page would
// stop the program once a page.
void PrefaultPixelMemory(void* at, std::size_t bytes) {
  if (at == nullptr || bytes == 0) return;
  const std::uintptr_t page = PageSize();
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(at) / page * page;
  const std::size_t length = reinterpret_cast<std::uintptr_t>(at) + bytes - start;
  if (::madvise(reinterpret_cast<void*>(start), length, MADV_POPULATE_WRITE) == 0) return;
  if (errno == EINVAL) TouchEachPage(reinterpret_cast<void*>(start), length, page);
}

}  // namespace plat
