#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/assets/midi_writer.h"

// A small notation for writing the music by hand: a line is notes such as
// "E5/2 G5 F#5/3 r/2" (name, octave, length in steps; "r" rests; length 1 when
// left out); chords are names such as "Em", "C", "B7", "F#dim", "Dm7".
namespace art {

constexpr int kDrumChannel = 9;  // channel 10 in the usual counting

int KeyOf(std::string_view note);                   // "C4" = 60
std::vector<int> ChordTones(std::string_view name);  // root in octave 3 (C3 = 48) and up

// Plays a line from `tick` with `step` ticks per unit; returns the tick after it.
std::uint32_t PlayLine(MidiTrack& track, std::uint32_t tick, int channel, std::string_view line,
                       std::uint32_t step, int velocity, double legato = 0.92);

// The channel set-up every track sends at tick 0.
void SetUp(MidiTrack& track, int channel, int program, int volume, int pan);

}  // namespace art
