// Writes one MIDI piece for the end-to-end tests: quoltvirn-midi-probe KIND
// FILE. Each kind stands for a way a piece can load the synthesizer, its log
// or the check the game makes before handing a piece over. All are Standard
// MIDI Files of at most the 16 MiB the game reads, valid but for the careless
// ones and unknown-chunk, which are written as careless writers write them:
//   unknown-bank    bank 100 (which the SoundFont lacks) on all 16 channels
//                   and one note: the synthesizer complains on every channel
//                   at every loop;
//   bank-changes    bank and program changed on every channel every 10 ms for
//                   15 s, each change to a bank the SoundFont lacks, under a
//                   note held throughout;
//   flood           16 MiB of note-ons on all 16 channels every tick, at
//                   32,767 ticks a beat and 1 us a beat: every note falls due
//                   at once;
//   dense           16 MiB of notes on all 16 channels, one on and one off
//                   each tick, at 960 ticks a beat and 120 beats a minute;
//   dense-limit     the same, cut to plat::MidiLoadEvents events that the
//                   synthesizer's reader keeps (channel messages, tempos and
//                   End of Track here), as many as the check lets through;
//   tempo-trap      at 32,767 ticks a beat, a beat of 1 us at tick 0 and of
//                   16,777,215 us (the slowest) from tick 1, then 16 MiB of
//                   note-ons one tick apart: two a millisecond at the slow
//                   tempo, but the synthesizer's player measures each of its
//                   steps of 64 frames by the tempo in force as the step
//                   begins, and its first steps reach past every note;
//   tempo-trap-channels  the trap at 960 ticks a beat, 10 us then 8 s a beat,
//                   notes with their note-offs on all 16 channels, and
//   tempo-trap-late the trap set after 8 s of a tune at 96 ticks a beat and
//                   120 beats a minute, with notes and note-offs on 4
//                   channels after it: both cut to plat::MidiLoadEvents
//                   events, so that only the clock can tell them apart from
//                   pieces that play;
//   sparse          16 MiB at 1 tick a beat and the slowest tempo, a note
//                   every tick: nothing to play for hours, all of it to check;
//   load-notes      plat::MidiLoadEvents events (notes on all 16 channels),
//   load-controllers  as many controller changes, and
//   load-text       as many text and lyric events as weigh as much (each
//                   weighs two), each as long as 16 MiB allows (127 bytes):
//                   the largest piece of each shape the check lets
//                   through, at three quarters of plat::MidiRateEvents a
//                   second, which the synthesizer reads in the first mix of
//                   every play;
//   load-notes-over load-notes with one note event more;
//   tracks-127      a tune of one note a track over 127 tracks, the most the
//                   synthesizer loads, and
//   tracks-128      over 128, which it takes for none;
//   careless-past-end  a tune of a conductor track and a melody track whose
//                   length runs past the file's end, its End of Track inside;
//   careless-short  the tune with the melody track's length 2 bytes short, so
//                   that its End of Track straddles the chunk's end;
//   careless-data-byte  the tune with a release velocity of 128 (0x80) in
//                   every note-off;
//   unknown-chunk   the tune as one track after an "XFIH" chunk, as Yamaha's
//                   XF files carry.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/common/midi_check.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t LargestPiece = std::size_t{16} << 20;  // the most the game reads
constexpr std::size_t HeaderBytes = 14 + 8;                   // MThd and one MTrk's name and length
constexpr std::uint32_t SlowestTempo = 0xffffff;

void Put(Bytes* out, std::uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out->push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutDelta(Bytes* out, std::uint32_t ticks) {
  Bytes reversed = {static_cast<std::uint8_t>(ticks & 0x7f)};
  while ((ticks >>= 7) != 0) reversed.push_back(static_cast<std::uint8_t>(0x80 | (ticks & 0x7f)));
  out->insert(out->end(), reversed.rbegin(), reversed.rend());
}

void PutEvent(Bytes* out, std::uint32_t delta, std::initializer_list<std::uint8_t> event) {
  PutDelta(out, delta);
  out->insert(out->end(), event);
}

void PutTempo(Bytes* out, std::uint32_t delta, std::uint32_t microsecondsPerBeat) {
  PutEvent(out, delta, {0xff, 0x51, 0x03});
  Put(out, microsecondsPerBeat, 3);
}

void PutEnd(Bytes* out, std::uint32_t delta) { PutEvent(out, delta, {0xff, 0x2f, 0x00}); }

std::uint8_t Status(std::uint8_t kind, int channel) { return static_cast<std::uint8_t>(kind | channel); }

void PutChunk(Bytes* out, const char* name, const Bytes& body, std::size_t claimedLength) {
  out->insert(out->end(), name, name + 4);
  Put(out, static_cast<std::uint32_t>(claimedLength), 4);
  out->insert(out->end(), body.begin(), body.end());
}

Bytes Header(int format, int tracks, int division) {
  Bytes out = {'M', 'T', 'h', 'd'};
  Put(&out, 6, 4);
  Put(&out, static_cast<std::uint32_t>(format), 2);
  Put(&out, static_cast<std::uint32_t>(tracks), 2);
  Put(&out, static_cast<std::uint32_t>(division), 2);
  return out;
}

// A format 0 file of one track.
Bytes Piece(int division, const Bytes& track) {
  Bytes out = Header(0, 1, division);
  PutChunk(&out, "MTrk", track, track.size());
  return out;
}

Bytes UnknownBank() {
  Bytes track;
  PutTempo(&track, 0, 500000);
  for (int channel = 0; channel < 16; ++channel) {
    PutEvent(&track, 0, {Status(0xb0, channel), 0x00, 100});
    PutEvent(&track, 0, {Status(0xc0, channel), 0});
  }
  PutEvent(&track, 0, {0x90, 0x3c, 0x60});
  PutEvent(&track, 96, {0x80, 0x3c, 0x40});
  PutEnd(&track, 0);
  return Piece(96, track);
}

// 96 ticks a beat at 120 beats a minute: 192 ticks a second, 2 ticks near
// enough 10 ms. A note held throughout makes it a piece of music, which one
// of no notes is not.
Bytes BankChanges() {
  Bytes track;
  PutTempo(&track, 0, 500000);
  PutEvent(&track, 0, {0x90, 0x3c, 0x60});
  for (int step = 0; step < 1500; ++step) {
    for (int channel = 0; channel < 16; ++channel) {
      const std::uint32_t delta = channel == 0 && step > 0 ? 2 : 0;
      PutEvent(&track, delta, {Status(0xb0, channel), 0x00, static_cast<std::uint8_t>(100 + step % 2)});
      PutEvent(&track, 0, {Status(0xc0, channel), static_cast<std::uint8_t>(step % 128)});
    }
  }
  PutEvent(&track, 2, {0x80, 0x3c, 0x40});
  PutEnd(&track, 0);
  return Piece(96, track);
}

// Writes `channels` channels' notes at every tick from the next one on, until
// the track holds `events` more events or would outgrow the file: each
// note-on takes 4 bytes (a delta and a full event), each note-off (as a
// note-on of no velocity, in running status) 3. The first tick's delta is
// `firstDelta`.
void PutNotes(Bytes* track, std::uint32_t firstDelta, int channels, bool withOffs, std::int64_t events) {
  const std::size_t room = LargestPiece - HeaderBytes - 4;  // the end of the track
  std::uint32_t delta = firstDelta;
  while (true) {
    for (int channel = 0; channel < channels; ++channel) {
      if (events <= 0 || track->size() + 7 > room) return;
      PutEvent(track, delta, {Status(0x90, channel), 0x3c, 0x40});
      --events;
      delta = 0;
      if (withOffs && events > 0) {
        PutEvent(track, 0, {0x3c, 0x00});
        --events;
      }
    }
    delta = 1;
  }
}

constexpr std::int64_t FillTheFile = INT64_MAX;

Bytes Notes(int division, std::uint32_t microsecondsPerBeat, bool withOffs, std::int64_t events) {
  Bytes track;
  PutTempo(&track, 0, microsecondsPerBeat);
  PutNotes(&track, 0, 16, withOffs, events);
  PutEnd(&track, 1);
  return Piece(division, track);
}

// The synthesizer's reader keeps the tempo and the End of Track beside the
// notes.
Bytes DenseLimit() { return Notes(960, 500000, true, plat::MidiLoadEvents - 2); }

// A phrase of sixteen eighth notes, keys and all, for the tunes below.
constexpr std::uint8_t Phrase[] = {60, 64, 67, 72, 71, 67, 64, 62, 60, 62, 64, 67, 65, 64, 62, 60};
constexpr int PhraseEvents = 1 + 2 * static_cast<int>(sizeof Phrase);  // a program change, the notes

// The phrase at 96 ticks a beat on channel 0, `delta` ticks after the event
// before, each note held for most of its eighth, the rest of which comes
// before the next event; a note-off carries release velocity `release`.
void PutPhrase(Bytes* track, std::uint8_t release, std::uint32_t delta) {
  PutEvent(track, delta, {0xc0, 0});
  std::uint32_t rest = 0;
  for (std::uint8_t key : Phrase) {
    PutEvent(track, rest, {0x90, key, 0x60});
    PutEvent(track, 40, {0x80, key, release});
    rest = 8;
  }
}

struct TempoTrap {
  int division;
  std::uint32_t fastTempo;  // us a beat, at the tick the trap is set
  std::uint32_t slowTempo;  // from the tick after
  int channels;
  bool withOffs;
  int phrases;  // rounds of the phrase at 120 beats a minute before the trap
  bool withinLoad;   // as many events as the check lets through, or 16 MiB of them
};

Bytes TempoTrapPiece(const TempoTrap& trap) {
  Bytes track;
  std::uint32_t delta = 0;
  if (trap.phrases > 0) PutTempo(&track, 0, 500000);
  for (int round = 0; round < trap.phrases; ++round) {
    PutPhrase(&track, 0x40, delta);
    delta = 8;  // the rest after the phrase's last note
  }
  PutTempo(&track, delta, trap.fastTempo);
  PutTempo(&track, 1, trap.slowTempo);
  // The phrases' tempo and events, the trap's two tempos, the End of Track.
  const std::int64_t others = (trap.phrases > 0 ? 1 : 0) + trap.phrases * PhraseEvents + 2 + 1;
  PutNotes(&track, 0, trap.channels, trap.withOffs, trap.withinLoad ? plat::MidiLoadEvents - others : FillTheFile);
  PutEnd(&track, 1);
  return Piece(trap.division, track);
}

// A note every tick on channel 0: each tick ends the note before and starts
// the next, in running status.
Bytes Sparse() {
  Bytes track;
  PutTempo(&track, 0, SlowestTempo);
  PutEvent(&track, 0, {0x90, 0x3c, 0x40});
  for (std::uint8_t key = 0x3c; track.size() + 6 + 4 <= LargestPiece - HeaderBytes; key = key == 0x3c ? 0x43 : 0x3c) {
    PutEvent(&track, 1, {key, 0x00});
    PutEvent(&track, 0, {static_cast<std::uint8_t>(key == 0x3c ? 0x43 : 0x3c), 0x40});
  }
  PutEnd(&track, 1);
  return Piece(1, track);
}

// The load pieces keep 32 events at each tick of 960 a beat, at a tempo that
// makes three quarters of plat::MidiRateEvents a second.
constexpr int LoadDivision = 960;
constexpr int LoadEventsPerTick = 32;
constexpr std::uint32_t LoadTempo = static_cast<std::uint32_t>(
    std::int64_t{LoadDivision} * LoadEventsPerTick * 1'000'000 * 4 / (std::int64_t{plat::MidiRateEvents} * 3));

// A tempo, a note held from the start to the end (a piece of no notes is not
// played), `events` events in all with the End of Track, the others written
// by `put` (event i given its delta).
template <typename Put>
Bytes LoadPiece(std::int64_t events, Put put) {
  Bytes track;
  PutTempo(&track, 0, LoadTempo);
  PutEvent(&track, 0, {0x90, 0x3c, 0x60});
  for (std::int64_t i = 0; i < events - 4; ++i) put(&track, i > 0 && i % LoadEventsPerTick == 0 ? 1 : 0, i);
  PutEvent(&track, 1, {0x80, 0x3c, 0x40});
  PutEnd(&track, 0);
  return Piece(LoadDivision, track);
}

// Each channel starts a note and ends it at the same tick; the drums' channel
// 9 plays a closed hi-hat, where other keys would be cymbals that ring for
// seconds and keep the piece from ending.
Bytes LoadNotes(std::int64_t events) {
  return LoadPiece(events, [](Bytes* track, std::uint32_t delta, std::int64_t i) {
    const int channel = static_cast<int>(i / 2 % 16);
    const std::uint8_t key = channel == 9 ? 42 : static_cast<std::uint8_t>(0x30 + i / LoadEventsPerTick % 24);
    PutEvent(track, delta, {Status(0x90, channel), key, static_cast<std::uint8_t>(i % 2 == 0 ? 0x40 : 0)});
  });
}

// Modulation and pan on every channel, sweeping their range.
Bytes LoadControllers() {
  return LoadPiece(plat::MidiLoadEvents, [](Bytes* track, std::uint32_t delta, std::int64_t i) {
    const int channel = static_cast<int>(i / 2 % 16);
    const std::uint8_t value = static_cast<std::uint8_t>(i / LoadEventsPerTick % 128);
    PutEvent(track, delta, {Status(0xb0, channel), static_cast<std::uint8_t>(i % 2 == 0 ? 1 : 10), value});
  });
}

// Text and lyric events in turn, all of one length: the longest that lets
// them all into the file with a one-byte delta and length. Their bytes are
// copied as they load, so each weighs as two events.
Bytes LoadText() {
  constexpr std::int64_t texts = (plat::MidiLoadEvents - 4) / plat::MidiLoadCopiedEventWeight;
  // Less the tempo, the note's start and end and the End of Track.
  constexpr std::int64_t room = LargestPiece - HeaderBytes - 7 - 4 - 4 - 4;
  constexpr std::int64_t length = room / texts - 4 > 127 ? 127 : room / texts - 4;
  static_assert(length >= 1, "the text events fit the largest piece");
  return LoadPiece(texts + 4, [](Bytes* track, std::uint32_t delta, std::int64_t i) {
    PutEvent(track, delta, {0xff, static_cast<std::uint8_t>(i % 2 == 0 ? 0x01 : 0x05), static_cast<std::uint8_t>(length)});
    for (std::int64_t letter = 0; letter < length; ++letter) {
      track->push_back(static_cast<std::uint8_t>('a' + (i + letter) % 26));
    }
  });
}

// A pentatonic line over channels 0 to 15 but the drums' 9, one note a track
// an eighth of a second apart at 96 ticks a beat: track i's note starts at
// tick 24 i. The first track sets the tempo.
Bytes Tracks(int count) {
  Bytes out = Header(1, count, 96);
  constexpr std::uint8_t scale[] = {0, 2, 4, 7, 9};
  for (int i = 0; i < count; ++i) {
    Bytes track;
    if (i == 0) PutTempo(&track, 0, 500000);
    const int channel = i % 15 < 9 ? i % 15 : i % 15 + 1;
    const int step = i % 20 < 10 ? i % 20 : 20 - i % 20;  // up two octaves and down again
    const std::uint8_t key = static_cast<std::uint8_t>(60 + 12 * (step / 5) + scale[step % 5]);
    PutEvent(&track, static_cast<std::uint32_t>(24 * i), {Status(0x90, channel), key, 0x60});
    PutEvent(&track, 20, {Status(0x80, channel), key, 0x40});
    PutEnd(&track, 0);
    PutChunk(&out, "MTrk", track, track.size());
  }
  return out;
}

// A conductor track, then the phrase as the melody track, whose chunk claims
// its length plus `lengthError` bytes.
Bytes CarelessTune(std::uint8_t release, int lengthError) {
  Bytes conductor;
  PutTempo(&conductor, 0, 500000);
  PutEvent(&conductor, 0, {0xff, 0x58, 0x04, 4, 2, 24, 8});
  PutEnd(&conductor, 0);
  Bytes melody;
  PutPhrase(&melody, release, 0);
  PutEnd(&melody, 8);
  Bytes out = Header(1, 2, 96);
  PutChunk(&out, "MTrk", conductor, conductor.size());
  PutChunk(&out, "MTrk", melody, static_cast<std::size_t>(static_cast<int>(melody.size()) + lengthError));
  return out;
}

Bytes UnknownChunk() {
  Bytes track;
  PutTempo(&track, 0, 500000);
  PutPhrase(&track, 0x40, 0);
  PutEnd(&track, 8);
  Bytes out = Header(0, 1, 96);
  PutChunk(&out, "XFIH", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 8);
  PutChunk(&out, "MTrk", track, track.size());
  return out;
}

constexpr TempoTrap OneChannelTrap = {0x7fff, 1, SlowestTempo, 1, false, 0, false};
constexpr TempoTrap ChannelsTrap = {960, 10, 8'000'000, 16, true, 0, true};
constexpr TempoTrap LateTrap = {96, 1, SlowestTempo, 4, true, 2, true};

struct Kind {
  const char* name;
  Bytes (*write)();
};

constexpr Kind Kinds[] = {
    {"unknown-bank", UnknownBank},
    {"bank-changes", BankChanges},
    {"flood", [] { return Notes(0x7fff, 1, false, FillTheFile); }},
    {"dense", [] { return Notes(960, 500000, true, FillTheFile); }},
    {"dense-limit", DenseLimit},
    {"tempo-trap", [] { return TempoTrapPiece(OneChannelTrap); }},
    {"tempo-trap-channels", [] { return TempoTrapPiece(ChannelsTrap); }},
    {"tempo-trap-late", [] { return TempoTrapPiece(LateTrap); }},
    {"sparse", Sparse},
    {"load-notes", [] { return LoadNotes(plat::MidiLoadEvents); }},
    {"load-controllers", LoadControllers},
    {"load-text", LoadText},
    {"load-notes-over", [] { return LoadNotes(plat::MidiLoadEvents + 1); }},
    {"tracks-127", [] { return Tracks(127); }},
    {"tracks-128", [] { return Tracks(128); }},
    {"careless-past-end", [] { return CarelessTune(0x40, 1000); }},
    {"careless-short", [] { return CarelessTune(0x40, -2); }},
    {"careless-data-byte", [] { return CarelessTune(0x80, 0); }},
    {"unknown-chunk", UnknownChunk},
};

}  // namespace

int main(int argc, char** argv) {
  const Kind* kind = nullptr;
  for (const Kind& each : Kinds) {
    if (argc == 3 && std::strcmp(argv[1], each.name) == 0) kind = &each;
  }
  if (kind == nullptr) {
    std::fprintf(stderr, "usage: %s KIND FILE, KIND one of:", argv[0]);
    for (const Kind& each : Kinds) std::fprintf(stderr, " %s", each.name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  const Bytes piece = kind->write();
  std::FILE* file = std::fopen(argv[2], "wb");
  if (file == nullptr || std::fwrite(piece.data(), 1, piece.size(), file) != piece.size() || std::fclose(file) != 0) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
