#pragma once

#include <cstdint>
#include <vector>

// Random Standard MIDI Files for the differential run. A piece is made from
// the run's seed and its own index alone, so any one of a run's pieces can be
// made again by itself. Most are sound files; the rest carry one or more
// twists, the careless or odd things a file found in the wild does (a chunk
// length a little off, running status where the file rules cancel it, an odd
// header field, a cut).
namespace midi_differential {

struct Piece {
  std::vector<std::uint8_t> bytes;
  std::vector<int> twists;  // rows of the twist table, in the order applied
};

Piece MakePiece(std::uint64_t seed, std::uint64_t index);

int TwistCount();
const char* TwistName(int twist);

}  // namespace midi_differential
