/*
 * Collects MIDI events per track at absolute ticks and writes them out as a format-1 Standard MIDI
 * File. Each public helper builds the raw bytes of one channel or meta event and passes them to
 * Add with an order rank. EncodeSmf sorts a copy of each track's events by tick, rank and
 * insertion sequence, turns absolute ticks into delta times, and ends every track at the shared
 * loop point.
 */
#include "tools/assets/midi_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tools/assets/byte_writer.h"

namespace art {

MidiTrack::MidiTrack(const std::string& name) {
  // The track-name meta event, ranked with set-up at tick 0, so it sorts ahead of the events that
  // follow.
  std::vector<std::uint8_t> meta = {0xFF, 0x03, static_cast<std::uint8_t>(name.size())};
  meta.insert(meta.end(), name.begin(), name.end());
  Add(0, 0, std::move(meta));
}

void MidiTrack::Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes) {
  // The insertion index breaks ties between events of equal tick and rank, so they keep the order
  // in which they were added.
  events_.push_back({tick, order, events_.size(), std::move(bytes)});
  end_ = std::max(end_, tick);
}

void MidiTrack::Tempo(std::uint32_t tick, double beatsPerMinute) {
  // Tempo is stored as microseconds per quarter note in three bytes: 152 bpm gives 60000000/152,
  // about 394737.
  auto micros = static_cast<std::uint32_t>(std::lround(60000000.0 / beatsPerMinute));
  Add(tick, 0, {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(micros >> 16), static_cast<std::uint8_t>(micros >> 8),
                static_cast<std::uint8_t>(micros)});
}

void MidiTrack::TimeSignature(std::uint32_t tick, int numerator, int denominatorPowerOfTwo) {
  // The two trailing bytes are 24 MIDI clocks per metronome click and 8 thirty-second notes per
  // quarter.
  Add(tick, 0, {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(numerator),
                static_cast<std::uint8_t>(denominatorPowerOfTwo), 24, 8});
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  Add(tick, 0, {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(program)});
}

void MidiTrack::Control(std::uint32_t tick, int channel, int controller, int value) {
  // Controllers at tick 0 sort with the set-up. Later ones rank 2, after note-offs and before
  // note-ons at the same tick.
  Add(tick, tick == 0 ? 0 : 2,
      {static_cast<std::uint8_t>(0xB0 | channel), static_cast<std::uint8_t>(controller),
       static_cast<std::uint8_t>(value)});
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
  // A key outside 0..127 or a zero length aborts the generator instead of writing a broken file.
  if (key < 0 || key > 127 || length == 0) {
    std::fprintf(stderr, "midi: bad note %d at %u\n", key, tick);
    std::abort();
  }
  auto k = static_cast<std::uint8_t>(key);
  Add(tick, 3, {static_cast<std::uint8_t>(0x90 | channel), k, static_cast<std::uint8_t>(std::clamp(velocity, 1, 127))});
  // The note-off ranks 1 and the note-on 3, so a note ending on the tick where the same key starts
  // again is closed first.
  Add(tick + length, 1, {static_cast<std::uint8_t>(0x80 | channel), k, 64});
}

namespace {

// Writes seven bits per byte, the most significant group first, with the top bit set on every byte
// but the last: 200 becomes 0x81 0x48.
void VariableLength(ByteWriter& out, std::uint32_t value) {
  std::uint8_t bytes[5];
  int n = 0;
  bytes[n++] = value & 0x7F;
  while (value >>= 7) bytes[n++] = static_cast<std::uint8_t>((value & 0x7F) | 0x80);
  while (n > 0) out.U8(bytes[--n]);
}

}  // namespace

std::vector<std::uint8_t> EncodeSmf(const std::vector<MidiTrack>& tracks, int ticksPerQuarter,
                                    std::uint32_t endTick) {
  ByteWriter out;
  out.Tag("MThd");
  // Header chunk: a length of 6, format 1, the track count, and the time division in ticks per
  // quarter.
  out.U32Big(6);
  out.U16Big(1);
  out.U16Big(static_cast<std::uint32_t>(tracks.size()));
  out.U16Big(static_cast<std::uint32_t>(ticksPerQuarter));
  for (const MidiTrack& track : tracks) {
    if (track.End() > endTick) {
      std::fprintf(stderr, "midi: a track runs past the loop point (%u > %u)\n", track.End(), endTick);
      std::abort();
    }
    // Sorting a copy leaves the track unchanged.
    std::vector<MidiTrack::Event> events = track.events();
    std::sort(events.begin(), events.end(), [](const MidiTrack::Event& a, const MidiTrack::Event& b) {
      if (a.tick != b.tick) return a.tick < b.tick;
      if (a.order != b.order) return a.order < b.order;
      return a.sequence < b.sequence;
    });
    ByteWriter body;
    std::uint32_t now = 0;
    for (const MidiTrack::Event& e : events) {
      VariableLength(body, e.tick - now);
      now = e.tick;
      body.Bytes(e.bytes);
    }
    // The End of Track event lands exactly on endTick, so all tracks last the same length. The
    // check above keeps endTick - now from wrapping.
    VariableLength(body, endTick - now);
    body.Bytes({0xFF, 0x2F, 0x00});
    out.Tag("MTrk");
    out.U32Big(static_cast<std::uint32_t>(body.size()));
    out.Bytes(body.Take());
  }
  return out.Take();
}

}  // namespace art
