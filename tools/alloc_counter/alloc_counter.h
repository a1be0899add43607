#pragma once

#include <cstddef>
#include <cstdint>

// Counts every heap allocation of the program it is linked into (the
// benchmarks and the tests), so they can tell how many happen inside the code
// they run: a frame of the game makes none.
std::uint64_t HeapAllocationCount();

// What the program's operator new has handed out and not yet taken back, in
// bytes: tests use it to see that a load gives back what it read.
std::size_t HeapBytesHeld();

// From now on every allocation larger than `bytes` fails, as on a machine
// short of memory (0: none fails), but for the first `spared` of them. Tests
// use it to reach the paths taken when a large file's memory cannot be had:
// sparing one lets a file be read and fails what is made from it.
void FailAllocationsAbove(std::size_t bytes, int spared = 0);
