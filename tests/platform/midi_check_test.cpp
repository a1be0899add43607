#include "platform/common/midi_check.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/assets/asset_files.h"
#include "tests/support/midi_pieces.h"

namespace {

using midi_pieces::Bytes;

void Append(Bytes* out, const Bytes& part) { out->insert(out->end(), part.begin(), part.end()); }

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) Append(&joined, part);
  return joined;
}

using midi_pieces::Chunk;
using midi_pieces::Header;
using midi_pieces::Track;

// A variable-length number, as delta times and lengths are written.
Bytes Number(std::uint32_t value) {
  Bytes out{static_cast<std::uint8_t>(value & 0x7F)};
  while ((value >>= 7) != 0) out.insert(out.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
  return out;
}

Bytes TempoEvent(std::uint32_t microsecondsPerQuarter) {
  return {0x00, 0xFF, 0x51, 0x03, static_cast<std::uint8_t>(microsecondsPerQuarter >> 16),
          static_cast<std::uint8_t>(microsecondsPerQuarter >> 8), static_cast<std::uint8_t>(microsecondsPerQuarter)};
}

const Bytes EndOfTrack{0x00, 0xFF, 0x2F, 0x00};
const Bytes MiddleC{0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x40};

// count notes, each after the longest delta time a track can write.
Bytes LongestDeltas(int count) {
  Bytes events = Join({Number(0x0FFF'FFFF), {0x90, 0x3C, 0x64}});
  for (int i = 1; i < count; ++i) Append(&events, Join({Number(0x0FFF'FFFF), {0x3C, 0x00}}));
  Append(&events, EndOfTrack);
  return events;
}

const char* Trouble(const Bytes& piece) { return plat::MidiPieceTrouble(piece.data(), piece.size()); }

struct Case {
  const char* name;
  Bytes piece;
  const char* trouble;  // nullptr: it plays
};

// The structure of a piece: what the synthesizer's reader reads, what it
// reads leniently, and what it fails on or loads as nothing.
std::vector<Case> StructureCases() {
  const Bytes minimal = Join({Header(0, 1, 96), Track(Join({MiddleC, EndOfTrack}))});
  const Bytes end = EndOfTrack;
  return {
      {"a one-track piece", minimal, nullptr},
      {"a conductor track and a part",
       Join({Header(1, 2, 480), Track(Join({TempoEvent(400'000), {0x00, 0xFF, 0x58, 0x04, 4, 2, 24, 8}, end})),
             Track(Join({{0x00, 0xC0, 0x05}, MiddleC, end}))}),
       nullptr},
      {"running status",
       Join({Header(0, 1, 96),
             Track(Join({{0x00, 0x90, 0x3C, 0x64, 0x00, 0x40, 0x64, 0x60, 0x3C, 0x00, 0x00, 0x40, 0x00}, end}))}),
       nullptr},
      {"system exclusive and text",
       Join({Header(0, 1, 96), Track(Join({{0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7},
                                           {0x00, 0xFF, 0x03, 0x04, 'S', 'o', 'n', 'g'},
                                           {0x00, 0xFF, 0x7F, 0x00},
                                           MiddleC, end}))}),
       nullptr},
      {"a status given again after a meta event",
       Join({Header(0, 1, 96),
             Track(Join({{0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x01, 0x01, 'x', 0x00, 0x90, 0x3C, 0x00}, end}))}),
       nullptr},
      {"a track without End of Track", Join({Header(0, 1, 96), Track(MiddleC)}), nullptr},
      {"bytes after End of Track", Join({Header(0, 1, 96), Track(Join({MiddleC, end, {0x12, 0xFE}}))}), nullptr},
      {"bytes after the last track", Join({minimal, {0x00, 0x01, 0xFF}}), nullptr},
      {"an unknown chunk after the last track", Join({minimal, Chunk("XYZW", {1, 2, 3})}), nullptr},
      {"format 2", Join({Header(2, 1, 96), Track(Join({MiddleC, end}))}), nullptr},
      // The reader looks only at the low bytes of the header's length and
      // format, and uses neither.
      {"a header whose length is 6 in its last byte only",
       Join({Bytes{'M', 'T', 'h', 'd', 0, 0, 1, 6, 0, 0, 0, 1, 0, 96}, Track(Join({MiddleC, end}))}), nullptr},
      {"format 256", Join({Header(0x100, 1, 96), Track(Join({MiddleC, end}))}), nullptr},
      {"127 tracks", [&] {
         Bytes piece = Header(1, 127, 96);
         for (int i = 0; i < 127; ++i) Append(&piece, Track(Join({MiddleC, end})));
         return piece;
       }(),
       nullptr},
      // The player then counts 4 ms a tick, whatever the tempo.
      {"no ticks per quarter note", Join({Header(0, 1, 0), Track(Join({TempoEvent(1), MiddleC, end}))}), nullptr},
      // The player sends everything after it at once.
      {"a tempo of zero", Join({Header(0, 1, 96), Track(Join({TempoEvent(0), MiddleC, end}))}), nullptr},
      {"a four-byte delta time", Join({Header(0, 1, 96), Track(Join({MiddleC, {0x8F, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00}}))}),
       nullptr},

      // What careless writers leave, and the reader reads all the same.
      {"a last track whose length runs past the file's end",
       [&] {
         Bytes piece = minimal;
         piece[14 + 7] += 40;
         return piece;
       }(),
       nullptr},
      {"a last track whose End of Track runs past its length",
       [&] {
         Bytes piece = minimal;
         piece[14 + 7] -= 2;
         return piece;
       }(),
       nullptr},
      {"a status byte where a velocity belongs",
       Join({Header(0, 1, 96), Track(Join({{0x00, 0x90, 0x3C, 0xE4, 0x60, 0x80, 0x3C, 0x40}, end}))}), nullptr},
      {"a status byte where a program belongs", Join({Header(0, 1, 96), Track(Join({{0x00, 0xC0, 0x85}, MiddleC, end}))}),
       nullptr},
      {"a status byte where a key belongs",
       Join({Header(0, 1, 96), Track(Join({{0x00, 0x90, 0xC0, 0x64, 0x00, 0x3C, 0x64}, end}))}), nullptr},
      {"a data byte after a meta event, read as another meta event",
       Join({Header(0, 1, 96), Track(Join({{0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x01, 0x00, 0x00, 0x7F, 0x00}, end}))}),
       nullptr},
      {"running status carried into the next track",
       Join({Header(1, 2, 96), Track(Join({MiddleC, end})), Track(Join({{0x00, 0x3C, 0x64, 0x60, 0x3C, 0x00}, end}))}),
       "the file ends inside a track"},
      // Read whole, it leaves the reader at the next chunk.
      {"a track that is not the last whose End of Track runs past its length",
       [&] {
         Bytes piece = Join({Header(1, 2, 96), Track(Join({MiddleC, end})), Track(Join({MiddleC, end}))});
         piece[14 + 7] -= 1;
         return piece;
       }(),
       nullptr},
      {"running status carried into the next track after a note",
       Join({Header(1, 2, 96), Track(MiddleC), Track(Join({{0x00, 0x3C, 0x64, 0x60, 0x3C, 0x00}, end}))}), nullptr},

      {"no bytes", {}, "it is not a MIDI file"},
      {"a file cut inside its header's length", {'M', 'T', 'h', 'd', 0, 0}, "the file ends inside its header"},
      {"another kind of file", Join({Chunk("RIFF", {0, 0, 0, 0, 0, 0}), Track(end)}), "it is not a MIDI file"},
      {"a header of 8 bytes", Join({Chunk("MThd", {0, 0, 0, 1, 0, 96, 0, 0}), Track(end)}),
       "its header is not 6 bytes long"},
      {"a file cut inside its header", Bytes(minimal.begin(), minimal.begin() + 12), "the file ends inside its header"},
      {"format 3", Join({Header(3, 1, 96), Track(end)}), "its format is not 0, 1 or 2"},
      {"no tracks", Header(1, 0, 96), "it has no tracks"},
      {"128 tracks", [&] {
         Bytes piece = Header(1, 128, 96);
         for (int i = 0; i < 128; ++i) Append(&piece, Track(Join({MiddleC, end})));
         return piece;
       }(),
       "it has more than 127 tracks"},
      {"257 tracks", Join({Header(1, 257, 96), Track(end)}), "it has more than 127 tracks"},
      {"SMPTE time", Join({Header(0, 1, 0xE728), Track(end)}), "it counts time in SMPTE frames"},
      {"no notes", Join({Header(0, 1, 96), Track(Join({{0x00, 0xB0, 0x07, 0x64}, end}))}), "it has no notes"},
      {"notes with no velocity only", Join({Header(0, 1, 96), Track(Join({{0x00, 0x90, 0x3C, 0x00}, end}))}),
       "it has no notes"},
      {"fewer tracks than the header says", Join({Header(1, 2, 96), Track(Join({MiddleC, end}))}),
       "the file ends before its last track"},
      {"a file cut inside a chunk's name", Bytes(minimal.begin(), minimal.begin() + 17),
       "the file ends before its last track"},
      {"a track cut before its End of Track", Bytes(minimal.begin(), minimal.end() - 1), "the file ends inside a track"},
      {"an unknown chunk before a track",
       Join({Header(0, 1, 96), Chunk("XYZW", {1, 2, 3}), Track(Join({MiddleC, end}))}),
       "a chunk before its last track is not a track"},
      {"an unknown chunk whose length takes the reader back to it",
       Join({Header(0, 1, 96), Bytes{'X', 'Y', 'Z', 'W', 0xFF, 0xFF, 0xFF, 0xFC}, Track(end)}),
       "a chunk before its last track is not a track"},
      {"a chunk name that is not ASCII", Join({Header(0, 1, 96), Chunk("MT\xF2k", {}), Track(end)}),
       "a chunk's name is not ASCII"},
      // Its last event is then read as the next chunk's name and length.
      {"a track that is not the last, shorter than its events",
       [&] {
         Bytes piece = Join({Header(1, 2, 96), Track(Join({MiddleC, end})), Track(Join({MiddleC, end}))});
         piece[14 + 7] -= 4;
         return piece;
       }(),
       "a chunk before its last track is not a track"},
      {"a five-byte delta time", Join({Header(0, 1, 96), Track({0x81, 0x80, 0x80, 0x80, 0x00, 0xFF, 0x2F, 0x00})}),
       "a number in a track is longer than 4 bytes"},
      {"a delta time cut by the file's end", Join({Header(0, 1, 96), Track({0x00, 0x90, 0x3C, 0x64, 0x81})}),
       "the file ends inside a track"},
      {"a meta event longer than the file", Join({Header(0, 1, 96), Track(Join({MiddleC, {0x00, 0xFF, 0x01, 0x05, 'a', 'b'}}))}),
       "the file ends inside a track"},
      {"a system exclusive event longer than the file",
       Join({Header(0, 1, 96), Track(Join({MiddleC, {0x00, 0xF0, 0x03, 0x7E}}))}), "the file ends inside a track"},
      // Running status carries a system exclusive's status over too: the
      // data byte is read as the length of another one.
      {"a data byte after a system exclusive event",
       Join({Header(0, 1, 96), Track(Join({{0x00, 0x90, 0x3C, 0x64, 0x00, 0xF0, 0x01, 0xF7, 0x00, 0x3C, 0x00}, end}))}),
       "the file ends inside a track"},
      {"a piece that starts with a data byte", Join({Header(0, 1, 96), Track(Join({{0x00, 0x3C, 0x64}, MiddleC, end}))}),
       "a data byte has no status in force"},
      {"a continued system exclusive message",
       Join({Header(0, 1, 96), Track(Join({{0x00, 0xF0, 0x01, 0x7E, 0x00, 0xF7, 0x01, 0xF7}, end}))}),
       "it has a system message the synthesizer cannot read"},
      {"a song position message", Join({Header(0, 1, 96), Track(Join({{0x00, 0xF2, 0x00, 0x00}, end}))}),
       "it has a system message the synthesizer cannot read"},
      {"a tempo of two bytes", Join({Header(0, 1, 96), Track(Join({{0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1}, end}))}),
       "a meta event has the wrong length for its type"},
      {"a tempo of four bytes",
       Join({Header(0, 1, 96), Track(Join({{0x00, 0xFF, 0x51, 0x04, 0x07, 0xA1, 0x20, 0x00}, MiddleC, end}))}),
       "a meta event has the wrong length for its type"},
      {"an End of Track with data", Join({Header(0, 1, 96), Track({0x00, 0xFF, 0x2F, 0x01, 0x00})}),
       "a meta event has the wrong length for its type"},
      {"a key signature of three bytes", Join({Header(0, 1, 96), Track(Join({{0x00, 0xFF, 0x59, 0x03, 0, 0, 0}, end}))}),
       "a meta event has the wrong length for its type"},
      {"a track of 2^31 - 8 ticks", Join({Header(0, 1, 96), Track(LongestDeltas(8))}), nullptr},
      {"a track of 2^31 + 2^28 - 9 ticks", Join({Header(0, 1, 96), Track(LongestDeltas(9))}),
       "a track is longer than the synthesizer can count"},
  };
}

TEST(MidiCheckTest, ReadsEachPieceAsTheSynthesizerDoes) {
  for (const Case& c : StructureCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(Trouble(c.piece), c.trouble);
  }
}

TEST(MidiCheckTest, EveryShorterCopyOfAPieceIsRefused) {
  // A file cut anywhere is caught: inside the header, a chunk's name or
  // length, or a track before its End of Track.
  const Bytes piece = Join({Header(1, 2, 96), Track(Join({TempoEvent(500'000), EndOfTrack})),
                            Track(Join({{0x00, 0xF0, 0x02, 0x7E, 0xF7}, MiddleC, EndOfTrack}))});
  ASSERT_EQ(Trouble(piece), nullptr);
  for (std::size_t size = 0; size < piece.size(); ++size) {
    SCOPED_TRACE(size);
    EXPECT_NE(plat::MidiPieceTrouble(piece.data(), size), nullptr);
  }
}

TEST(MidiCheckTest, CountsWhatTheReaderKeeps) {
  // Kept: channel messages, a system exclusive message with data, text and
  // lyrics, tempos and End of Track. Dropped: other meta events and an empty
  // system exclusive message. A track whose length is negative to the
  // reader is empty, and the next chunk starts right after its length.
  const Bytes piece = Join({Header(1, 3, 96),
                            Track(Join({TempoEvent(400'000), {0x00, 0xFF, 0x03, 0x01, 'a'}, {0x10, 0xFF, 0x01, 0x01, 'b'},
                                        {0x00, 0xFF, 0x05, 0x00}, {0x00, 0xF0, 0x00}, {0x00, 0xF0, 0x01, 0xF7},
                                        EndOfTrack})),
                            Bytes{'M', 'T', 'r', 'k', 0xFF, 0xFF, 0xFF, 0xFF},
                            Track(Join({MiddleC, {0x00, 0x90, 0x40, 0x64, 0x7F, 0x40, 0x00}}))});
  const plat::MidiPieceReading reading = plat::ReadMidiPiece(piece.data(), piece.size());
  EXPECT_EQ(reading.trouble, nullptr);
  EXPECT_FALSE(reading.overLimit);
  EXPECT_EQ(reading.tracks, 3);
  EXPECT_EQ(reading.events, 9);
  EXPECT_EQ(reading.sentEvents, 8);
  EXPECT_EQ(reading.noteStarts, 2);
  EXPECT_EQ(reading.lastTick, 0x60 + 0x7F);
}

// A piece of one tick per millisecond: 500 ticks a quarter note at the
// player's first tempo, 500,000 microseconds a quarter note. Notes go on one
// channel and keys in turn, with running status.
Bytes MillisecondPiece(const Bytes& events) { return Join({Header(0, 1, 500), Track(Join({events, EndOfTrack}))}); }

// count note starts at one tick, each of the later ones at delta 0.
Bytes NoteStarts(std::uint32_t delta, int count) {
  Bytes events = Join({Number(delta), {0x90, 0x3C, 0x64}});
  for (int i = 1; i < count; ++i) events.insert(events.end(), {0x00, static_cast<std::uint8_t>(i % 128), 0x64});
  return events;
}

// count control changes at one tick.
Bytes Controls(std::uint32_t delta, int count) {
  Bytes events = Join({Number(delta), {0xB0, 0x07, 0x64}});
  for (int i = 1; i < count; ++i) events.insert(events.end(), {0x00, 0x07, static_cast<std::uint8_t>(i % 128)});
  return events;
}

// The player steps every 64 frames at 44,100 a second, at the milliseconds
// 0, 1, 2, 4, 5, 7, 8, 10, 11, ...: an event falls due at the first step at
// or after its time.
TEST(MidiCheckTest, RefusesMoreNoteStartsWithinTheBurstWindowThanItsLimit) {
  const int n = plat::MidiBurstNotes;
  ASSERT_EQ(plat::MidiBurstWindowMicroseconds, 10'000);
  const char* tooMany = "too many notes start at once";
  const struct {
    const char* name;
    Bytes events;
    const char* trouble;
  } cases[] = {
      {"the limit at once", NoteStarts(0, n), nullptr},
      {"one more at once", NoteStarts(0, n + 1), tooMany},
      {"one more at the step 10 ms later", Join({NoteStarts(0, n), NoteStarts(10, 1)}), nullptr},
      {"one more at the step 8 ms later", Join({NoteStarts(0, n), NoteStarts(8, 1)}), tooMany},
      // Due at 9 ms, it falls in the step at 10 ms.
      {"one more due 9 ms later", Join({NoteStarts(0, n), NoteStarts(9, 1)}), nullptr},
      // Notes that end, and notes started with no velocity, which end notes,
      // are not note starts.
      {"the limit at once and as many endings",
       Join({NoteStarts(0, n), Bytes{0x00, 0x80, 0x3C, 0x40}, [&] {
               Bytes endings;
               for (int i = 1; i < n; ++i) endings.insert(endings.end(), {0x00, 0x90, static_cast<std::uint8_t>(i % 128), 0x00});
               return endings;
             }()}),
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(Trouble(MillisecondPiece(c.events)), c.trouble);
  }
}

TEST(MidiCheckTest, RefusesMoreEventsWithinTheRateWindowThanItsLimit) {
  // The limit's events spread evenly over 200 steps 5 ms apart (995 ms), as
  // control changes so that no burst of notes is in the way, a second after
  // the piece's one note.
  constexpr int steps = 200;
  const int perStep = plat::MidiRateEvents / steps;
  ASSERT_EQ(perStep * steps, plat::MidiRateEvents);
  ASSERT_EQ(plat::MidiRateWindowMilliseconds, 1'000);
  auto spread = [&](int count, int each) {
    Bytes events = Controls(1000, each);
    for (int i = 1; i < count; ++i) Append(&events, Controls(5, each));
    return events;
  };
  const Bytes window = spread(steps, perStep);
  const char* tooMany = "it has more events a second than the synthesizer can play";
  const struct {
    const char* name;
    Bytes events;
    const char* trouble;
  } cases[] = {
      {"the limit", window, nullptr},
      {"one more at the last step", Join({window, Controls(0, 1)}), tooMany},
      {"one more a second after the first", Join({window, Controls(10, 1)}), nullptr},
      {"half the limit a second for three seconds", spread(3 * steps, perStep / 2), nullptr},
      {"a note start counts as an event", Join({window, NoteStarts(0, 1)}), tooMany},
      {"a system exclusive message counts as an event", Join({window, {0x00, 0xF0, 0x01, 0xF7}}), tooMany},
      {"a text event counts as an event", Join({window, {0x00, 0xFF, 0x01, 0x01, 'x'}}), tooMany},
      {"a tempo counts as an event", Join({window, TempoEvent(500'000)}), tooMany},
      {"a marker does not", Join({window, {0x00, 0xFF, 0x06, 0x01, 'x'}}), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(Trouble(MillisecondPiece(Join({NoteStarts(0, 1), c.events}))), c.trouble);
  }
}

TEST(MidiCheckTest, RefusesMoreEventsThanTheReaderLoadsAtOnce) {
  // Events one a tick, well within the rate limit, after a note: control
  // changes, or texts, whose bytes the reader copies and which weigh twice.
  const Bytes control{0x01, 0xB0, 0x07, 0x40};
  const Bytes text{0x01, 0xFF, 0x01, 0x03, 'a', 'b', 'c'};
  auto piece = [](const Bytes& each, int count) {
    Bytes track = NoteStarts(0, 1);
    track.reserve(static_cast<std::size_t>(count) * each.size() + 16);
    for (int i = 0; i < count; ++i) Append(&track, each);
    return Join({Header(0, 1, 96), Track(Join({track, EndOfTrack}))});
  };
  // Besides them, the note and End of Track.
  const int controls = plat::MidiLoadEvents - 2;
  const int texts = (plat::MidiLoadEvents - 2) / plat::MidiLoadCopiedEventWeight;
  const char* tooMany = "it has more events than the synthesizer can load at once";
  const struct {
    const char* name;
    Bytes piece;
    std::int64_t events;
    const char* trouble;
  } cases[] = {
      {"the most control changes", piece(control, controls), controls + 2, nullptr},
      {"one more", piece(control, controls + 1), controls + 3, tooMany},
      {"the most texts", piece(text, texts), texts + 2, nullptr},
      {"one more text", piece(text, texts + 1), texts + 3, tooMany},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const plat::MidiPieceReading reading = plat::ReadMidiPiece(c.piece.data(), c.piece.size());
    EXPECT_STREQ(reading.trouble, c.trouble);
    EXPECT_EQ(reading.events, c.events);
    EXPECT_EQ(reading.overLimit, c.trouble != nullptr);
  }
}

// A fast tempo and then a slow one, on a grid of note starts one tick apart
// from tick 2: the first tempo lasts a tick of the file, but the player goes
// on at it until its next step.
Bytes TempoTrap(int division, std::uint32_t fastTempo, std::uint32_t slowTempo, int notes) {
  Bytes events = Join({TempoEvent(fastTempo), Number(1), {0xFF, 0x51, 0x03},
                       {static_cast<std::uint8_t>(slowTempo >> 16), static_cast<std::uint8_t>(slowTempo >> 8),
                        static_cast<std::uint8_t>(slowTempo)},
                       NoteStarts(1, 1)});
  for (int i = 1; i < notes; ++i) events.insert(events.end(), {0x01, static_cast<std::uint8_t>(i % 128), 0x64});
  return Join({Header(0, 1, division), Track(Join({events, EndOfTrack}))});
}

TEST(MidiCheckTest, ATempoCountsFromThePlayersNextStep) {
  const int n = plat::MidiBurstNotes + 1;
  const struct {
    const char* name;
    Bytes piece;
    const char* trouble;
  } cases[] = {
      // At the file's own clock the notes lie 0.5 ms apart; the player sends
      // them all at its second step, at the first tempo.
      {"1 us a quarter, then the slowest, at 32,767 ticks a quarter", TempoTrap(0x7FFF, 1, 0xFF'FFFF, n),
       "too many notes start at once"},
      {"1 us, then 500 ms, at 96 ticks a quarter", TempoTrap(96, 1, 500'000, n), "too many notes start at once"},
      // A millisecond a tick for a step of the player: a note or two.
      {"1 ms a tick, then the slowest, at 500 ticks a quarter", TempoTrap(500, 500'000, 0xFF'FFFF, n), nullptr},
      {"the slowest throughout", TempoTrap(0x7FFF, 0xFF'FFFF, 0xFF'FFFF, n), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(Trouble(c.piece), c.trouble);
  }
}

TEST(MidiCheckTest, ATempoOfAnyTrackTimesEveryTrack) {
  // One note start a tick for one more than the burst limit: a second and a
  // half at the first tempo, a few microseconds at the conductor's.
  const Bytes part = Join({NoteStarts(0, 1), [] {
                             Bytes notes;
                             for (int i = 1; i <= plat::MidiBurstNotes; ++i) notes.insert(notes.end(), {0x01, 0x3C, 0x64});
                             return notes;
                           }(),
                           EndOfTrack});
  auto piece = [&](std::uint32_t conductorTempo, std::uint32_t tempoTick) {
    return Join({Header(1, 2, 1000), Track(Join({TempoEvent(1'000'000), Number(tempoTick), {0xFF, 0x51, 0x03},
                                                 {static_cast<std::uint8_t>(conductorTempo >> 16),
                                                  static_cast<std::uint8_t>(conductorTempo >> 8),
                                                  static_cast<std::uint8_t>(conductorTempo)},
                                                 EndOfTrack})),
                 Track(part)});
  };
  EXPECT_EQ(Trouble(piece(1'000'000, 0)), nullptr);
  EXPECT_STREQ(Trouble(piece(1, 0)), "too many notes start at once");
  // Set after the melody track's last note, the fast tempo times nothing.
  EXPECT_EQ(Trouble(piece(1, plat::MidiBurstNotes + 1)), nullptr);
}

TEST(MidiCheckTest, WhenTwoTracksSetATempoInOneStepTheLaterTrackWins) {
  // Both tempos fall in the player's first step. The fast one, on the second
  // track, stays in force and sends the notes at once; on the first track,
  // the slow one of the second track wins and they play.
  auto piece = [](bool fastOnSecond) {
    const Bytes fast = TempoEvent(1);
    const Bytes slow = TempoEvent(0xFF'FFFF);
    Bytes notes = NoteStarts(1, 1);
    for (int i = 1; i <= plat::MidiBurstNotes; ++i) notes.insert(notes.end(), {0x01, 0x3C, 0x64});
    return Join({Header(1, 3, 96), Track(Join({fastOnSecond ? slow : fast, EndOfTrack})),
                 Track(Join({fastOnSecond ? fast : slow, EndOfTrack})), Track(Join({notes, EndOfTrack}))});
  };
  EXPECT_STREQ(Trouble(piece(true)), "too many notes start at once");
  EXPECT_EQ(Trouble(piece(false)), nullptr);
}

// Sixteen channels, one track each; a note starts on every channel at every
// tick, and ends at the next.
Bytes EveryChannelEveryTick(int division, std::uint32_t tempo, int ticks) {
  Bytes piece = Join({Header(1, 17, division), Track(Join({TempoEvent(tempo), EndOfTrack}))});
  for (int channel = 0; channel < 16; ++channel) {
    Bytes events{0x00, static_cast<std::uint8_t>(0x90 | channel), 0x30, 0x64};
    events.reserve(static_cast<std::size_t>(ticks) * 6 + 8);
    for (int tick = 1; tick < ticks; ++tick) {
      const std::uint8_t key = static_cast<std::uint8_t>(0x30 + tick % 24);
      const std::uint8_t previous = static_cast<std::uint8_t>(0x30 + (tick - 1) % 24);
      events.insert(events.end(), {0x01, previous, 0x00, 0x00, key, 0x64});
    }
    events.insert(events.end(), {0x01, static_cast<std::uint8_t>(0x30 + (ticks - 1) % 24), 0x00});
    Append(&events, EndOfTrack);
    Append(&piece, Track(events));
  }
  return piece;
}

TEST(MidiCheckTest, PlaysEveryChannelOnEveryTickAt960TicksAQuarterAnd120BeatsAMinuteUpToTheLoadLimit) {
  // 61,440 events a second, rendered in real time by the synthesizer with
  // room to spare, for as long as the reader loads them at once.
  const int ticks = (plat::MidiLoadEvents - 18) / 32;
  const Bytes piece = EveryChannelEveryTick(960, 500'000, ticks);
  const plat::MidiPieceReading reading = plat::ReadMidiPiece(piece.data(), piece.size());
  EXPECT_EQ(reading.trouble, nullptr);
  EXPECT_GT(reading.events, plat::MidiLoadEvents - 32);
  // The same filling the most the game reads holds more than it loads.
  const Bytes largest = EveryChannelEveryTick(960, 500'000, 174'000);
  EXPECT_GT(largest.size(), std::size_t{16'000'000});
  EXPECT_STREQ(Trouble(largest), "it has more events than the synthesizer can load at once");
}

TEST(MidiCheckTest, PlaysTheGamesOwnPieces) {
  for (const char* name : {"MIDI/QUOLT1.MID", "MIDI/QUOLT2.MID"}) {
    SCOPED_TRACE(name);
    const Bytes piece = ReadBytes(GeneratedDataPath(name));
    ASSERT_FALSE(piece.empty());
    EXPECT_EQ(Trouble(piece), nullptr);
  }
}

}  // namespace
