#pragma once

#include <cstdint>
#include <vector>

namespace art {

// Standard MIDI Files (format 1) that loop cleanly: set-up at tick 0, every
// note closed by the loop point, End of Track on it.
std::vector<std::uint8_t> StageTheme();   // "MIDI/QUOLT1.MID": driving, over a minute
std::vector<std::uint8_t> EndingTheme();  // "MIDI/QUOLT2.MID": calm, about a minute

}  // namespace art
