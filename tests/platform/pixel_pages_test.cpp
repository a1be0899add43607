#include "platform/common/pixel_pages.h"

#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/memory.h"

namespace {

// Which of the region's pages the kernel has backed.
std::vector<bool> Backed(void* region, std::size_t pages) {
  std::vector<unsigned char> flags(pages);
  EXPECT_EQ(::mincore(region, pages * static_cast<std::size_t>(::getpagesize()), flags.data()), 0);
  std::vector<bool> backed;
  for (unsigned char flag : flags) backed.push_back((flag & 1) != 0);
  return backed;
}

// Touching backs every page the range covers and no other, and writes no byte
// outside the range: the rest of its first and last pages is poisoned for
// AddressSanitizer, which ends the test on any access there.
TEST(PixelPagesTest, TouchingBacksTheRangesPagesAndStaysInsideIt) {
  const std::size_t page = static_cast<std::size_t>(::getpagesize());
  const std::size_t pages = 5;
  auto* region = static_cast<std::uint8_t*>(plat::MapPixelMemory(pages * page));
  ASSERT_NE(region, nullptr);
  std::uint8_t* const at = region + page + 100;
  const std::size_t bytes = 2 * page;  // ends 100 bytes into the fourth page
  ASAN_POISON_MEMORY_REGION(region, pages * page);
  ASAN_UNPOISON_MEMORY_REGION(at, bytes);

  plat::TouchPixelPages(at, bytes);

  EXPECT_EQ(Backed(region, pages), (std::vector<bool>{false, true, true, true, false}));
  for (std::size_t i = 0; i < bytes; ++i) ASSERT_EQ(at[i], 0) << i;
  ASAN_UNPOISON_MEMORY_REGION(region, pages * page);
  plat::UnmapPixelMemory(region, pages * page);
}

// Written contents stay as they were, and a range of no bytes touches nothing.
TEST(PixelPagesTest, TouchingKeepsWhatThePagesHold) {
  const std::size_t page = static_cast<std::size_t>(::getpagesize());
  auto* region = static_cast<std::uint8_t*>(plat::MapPixelMemory(3 * page));
  ASSERT_NE(region, nullptr);
  for (std::size_t i = 0; i < 3 * page; ++i) region[i] = static_cast<std::uint8_t>(i * 7 + 3);
  plat::TouchPixelPages(region + 1, 3 * page - 2);
  plat::TouchPixelPages(region + page, 0);
  for (std::size_t i = 0; i < 3 * page; ++i) ASSERT_EQ(region[i], static_cast<std::uint8_t>(i * 7 + 3)) << i;
  plat::UnmapPixelMemory(region, 3 * page);
}

}  // namespace
