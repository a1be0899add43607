#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// One track of a Standard MIDI File, built from events at absolute ticks.
class MidiTrack {
 public:
  explicit MidiTrack(const std::string& name);
  void Tempo(std::uint32_t tick, double beatsPerMinute);
  void TimeSignature(std::uint32_t tick, int numerator, int denominatorPowerOfTwo);
  void Program(std::uint32_t tick, int channel, int program);
  void Control(std::uint32_t tick, int channel, int controller, int value);
  void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
  // The last tick any event of this track reaches.
  std::uint32_t End() const { return end_; }

  struct Event {
    std::uint32_t tick;
    int order;  // at one tick: set-up, then note-offs, then note-ons
    std::size_t sequence;
    std::vector<std::uint8_t> bytes;
  };
  const std::vector<Event>& events() const { return events_; }

 private:
  void Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes);
  std::vector<Event> events_;
  std::uint32_t end_ = 0;
};

// A format-1 file; every track gets its End of Track at endTick, the loop
// point (no event may lie beyond it).
std::vector<std::uint8_t> EncodeSmf(const std::vector<MidiTrack>& tracks, int ticksPerQuarter,
                                    std::uint32_t endTick);

}  // namespace art
