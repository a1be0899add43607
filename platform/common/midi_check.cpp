#include "platform/common/midi_check.h"

#include <algorithm>
#include <cstring>

// The synthesizer's own reader (FluidSynth 2.3.1's fluid_midi.c) decides what
// can be played: a piece it fails to read, or reads other than it was written,
// is refused here, and what it reads leniently passes here too. The comment at
// each rule says which case it is.
namespace plat {
namespace {

// FluidSynth's player keeps ticks and each track's position in ints.
constexpr std::uint64_t MaxTick = 0x7FFF'FFFF;
// The tempo a piece plays at until its first tempo event, in microseconds per
// quarter note (120 beats a minute), as in FluidSynth's player.
constexpr std::uint64_t DefaultTempo = 500'000;

std::uint32_t BigEndian32(const std::uint8_t* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

std::uint32_t BigEndian16(const std::uint8_t* at) { return (std::uint32_t{at[0]} << 8) | at[1]; }

struct TrackCursor {
  const std::uint8_t* at = nullptr;
  const std::uint8_t* end = nullptr;
  std::uint64_t tick = 0;   // of the event whose delta time was read last
  std::uint8_t running = 0;  // the channel status in force; 0 for none
  bool ended = false;
};

enum class EventKind { ChannelMessage, NoteStart, SystemExclusive, Tempo, EndOfTrack, OtherMeta };

struct Event {
  EventKind kind = EventKind::OtherMeta;
  std::uint32_t tempo = 0;  // microseconds per quarter note, for a Tempo
};

constexpr const char* PastTrackEnd = "an event runs past the end of its track";

// A variable-length number: FluidSynth's reader fails one of more than four
// bytes. Its bytes past the track's end would be read from whatever follows
// the track, so they are refused too.
const char* ReadNumber(TrackCursor* track, std::uint32_t* value) {
  std::uint32_t number = 0;
  for (int i = 0; i < 4; ++i) {
    if (track->at == track->end) return PastTrackEnd;
    const std::uint8_t byte = *track->at++;
    number = (number << 7) | (byte & 0x7Fu);
    if ((byte & 0x80) == 0) {
      *value = number;
      return nullptr;
    }
  }
  return "a number in a track is longer than 4 bytes";
}

// Reads the next event's delta time. A track may end without an End of Track
// event: FluidSynth stops at the chunk's end all the same and plays the track.
const char* ReadDelta(TrackCursor* track) {
  if (track->at == track->end) {
    track->ended = true;
    return nullptr;
  }
  std::uint32_t delta = 0;
  if (const char* trouble = ReadNumber(track, &delta)) return trouble;
  track->tick += delta;
  if (track->tick > MaxTick) return "a track is longer than the synthesizer can count";
  if (track->at == track->end) return PastTrackEnd;
  return nullptr;
}

// Meta events whose length FluidSynth's reader checks; it fails the whole
// file when one of them has another length.
bool MetaLengthFits(std::uint8_t type, std::uint32_t length) {
  switch (type) {
    case 0x2F: return length == 0;  // End of Track
    case 0x51: return length == 3;  // tempo
    case 0x54: return length == 5;  // SMPTE offset
    case 0x58: return length == 4;  // time signature
    case 0x59: return length == 2;  // key signature
    default: return true;
  }
}

const char* ReadEvent(TrackCursor* track, Event* event) {
  std::uint8_t status = *track->at;
  if (status < 0x80) {
    // FluidSynth keeps the last status byte of any kind in force, so after a
    // meta or system exclusive event it would read a data byte as the start
    // of another one. The file rules cancel running status there, and at the
    // start of each track, where FluidSynth carries over the previous track's.
    if (track->running == 0) return "a data byte has no status in force";
    status = track->running;
  } else {
    ++track->at;
  }

  if (status == 0xFF) {
    track->running = 0;
    if (track->at == track->end) return PastTrackEnd;
    const std::uint8_t type = *track->at++;
    std::uint32_t length = 0;
    if (const char* trouble = ReadNumber(track, &length)) return trouble;
    if (length > static_cast<std::size_t>(track->end - track->at)) return PastTrackEnd;
    if (!MetaLengthFits(type, length)) return "a meta event has the wrong length for its type";
    const std::uint8_t* data = track->at;
    track->at += length;
    if (type == 0x2F) {
      // FluidSynth skips whatever the track holds after it.
      event->kind = EventKind::EndOfTrack;
      track->ended = true;
    } else if (type == 0x51) {
      // A tempo of 0 makes FluidSynth's time per tick 0, and every later
      // event falls due at once.
      event->kind = EventKind::Tempo;
      event->tempo = (std::uint32_t{data[0]} << 16) | (std::uint32_t{data[1]} << 8) | data[2];
      if (event->tempo == 0) return "it has a tempo of zero";
    } else {
      event->kind = EventKind::OtherMeta;
    }
    return nullptr;
  }

  if (status == 0xF0) {
    track->running = 0;
    std::uint32_t length = 0;
    if (const char* trouble = ReadNumber(track, &length)) return trouble;
    if (length > static_cast<std::size_t>(track->end - track->at)) return PastTrackEnd;
    track->at += length;
    event->kind = EventKind::SystemExclusive;
    return nullptr;
  }

  // FluidSynth's reader fails the file at any other system status, the F7
  // escape (a continued system exclusive message) among them.
  if (status >= 0xF0) return "it has a system message the synthesizer cannot read";

  const std::uint8_t kind = status & 0xF0;
  const std::size_t dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
  if (dataBytes > static_cast<std::size_t>(track->end - track->at)) return PastTrackEnd;
  // FluidSynth takes the bytes after a status as its data whatever they are:
  // a status byte there would be played as a key or a velocity above 127.
  for (std::size_t i = 0; i < dataBytes; ++i) {
    if (track->at[i] >= 0x80) return "a channel message has a status byte where data belongs";
  }
  event->kind = (kind == 0x90 && track->at[1] != 0) ? EventKind::NoteStart : EventKind::ChannelMessage;
  track->at += dataBytes;
  track->running = status;
  return nullptr;
}

// Times are kept in microseconds times the division, so ticks turn into time
// exactly: a tick lasts tempo / division microseconds. Ticks stay below 2^31
// and tempos below 2^24, so they stay below 2^55.
struct PlayClock {
  std::uint64_t tempo = DefaultTempo;
  std::uint64_t tempoTick = 0;  // where the tempo in force began
  std::uint64_t tempoTime = 0;

  std::uint64_t TimeAt(std::uint64_t tick) const { return tempoTime + (tick - tempoTick) * tempo; }

  void ChangeTempo(std::uint64_t tick, std::uint64_t microsecondsPerQuarter) {
    tempoTime = TimeAt(tick);
    tempoTick = tick;
    tempo = microsecondsPerQuarter;
  }
};

// The last MidiBurstNotes note starts: a new one within the burst window of
// the oldest of them means more than that many start together.
struct BurstWindow {
  std::uint64_t starts[MidiBurstNotes] = {};
  int count = 0;
  int oldest = 0;

  bool Add(std::uint64_t time, std::uint64_t window) {
    if (count == MidiBurstNotes && time - starts[oldest] < window) return false;
    starts[oldest] = time;
    oldest = (oldest + 1) % MidiBurstNotes;
    count = std::min(count + 1, MidiBurstNotes);
    return true;
  }
};

// Events counted per millisecond over the last MidiRateWindowMilliseconds
// milliseconds: a fixed few kilobytes however many events the window holds.
struct RateWindow {
  std::uint32_t perMillisecond[MidiRateWindowMilliseconds] = {};
  std::uint64_t millisecond = 0;  // the newest one counted
  std::uint64_t total = 0;

  bool Add(std::uint64_t now) {
    if (now > millisecond) {
      const std::uint64_t steps = std::min<std::uint64_t>(now - millisecond, MidiRateWindowMilliseconds);
      for (std::uint64_t i = 1; i <= steps; ++i) {
        std::uint32_t& slot = perMillisecond[(millisecond + i) % MidiRateWindowMilliseconds];
        total -= slot;
        slot = 0;
      }
      millisecond = now;
    }
    ++perMillisecond[millisecond % MidiRateWindowMilliseconds];
    return ++total <= MidiRateEvents;
  }
};

// The tracks that have events left, as a binary heap ordered by the tick of
// each one's next event, so that the events of all tracks come out in time
// order in one pass over the bytes. Which of two tracks goes first at one
// tick does not matter: a tempo event changes the time of later ticks only.
struct TrackQueue {
  TrackCursor* tracks = nullptr;
  int heap[128] = {};
  int count = 0;

  bool Before(int a, int b) const { return tracks[a].tick < tracks[b].tick; }

  void Add(int track) {
    int at = count++;
    while (at > 0 && Before(track, heap[(at - 1) / 2])) {
      heap[at] = heap[(at - 1) / 2];
      at = (at - 1) / 2;
    }
    heap[at] = track;
  }

  // Puts the first track back in its place once its next event is later.
  void SettleFirst() {
    const int track = heap[0];
    int at = 0;
    while (true) {
      int next = 2 * at + 1;
      if (next >= count) break;
      if (next + 1 < count && Before(heap[next + 1], heap[next])) ++next;
      if (!Before(heap[next], track)) break;
      heap[at] = heap[next];
      at = next;
    }
    heap[at] = track;
  }

  void RemoveFirst() {
    heap[0] = heap[--count];
    if (count > 0) SettleFirst();
  }
};

// Reads the events of every track in time order, as FluidSynth's player
// sends them: a tempo event of any track sets the tempo for all of them.
// Every event is read here once, so the piece's faults are found on the way.
const char* WalkTracks(TrackCursor* tracks, int trackCount, std::uint64_t division) {
  PlayClock clock;
  BurstWindow burst;
  RateWindow rate;
  const std::uint64_t burstWindow = static_cast<std::uint64_t>(MidiBurstWindowMicroseconds) * division;
  const std::uint64_t millisecond = 1000 * division;

  TrackQueue queue;
  queue.tracks = tracks;
  for (int i = 0; i < trackCount; ++i) {
    if (const char* trouble = ReadDelta(&tracks[i])) return trouble;
    if (!tracks[i].ended) queue.Add(i);
  }

  // Events at one tick share their time: it is worked out once per tick.
  std::uint64_t tick = 0;
  std::uint64_t now = 0;
  std::uint64_t nowMillisecond = 0;
  Event event;
  while (queue.count > 0) {
    TrackCursor& track = tracks[queue.heap[0]];
    if (const char* trouble = ReadEvent(&track, &event)) return trouble;
    if (track.tick != tick) {
      tick = track.tick;
      now = clock.TimeAt(tick);
      nowMillisecond = now / millisecond;
    }
    switch (event.kind) {
      case EventKind::Tempo:
        // The time of its own tick stays as it was.
        clock.ChangeTempo(tick, event.tempo);
        break;
      case EventKind::NoteStart:
        if (!burst.Add(now, burstWindow)) return "too many notes start at once";
        [[fallthrough]];
      case EventKind::ChannelMessage:
      case EventKind::SystemExclusive:
        // Every event that reaches the synthesizer costs it work; meta events
        // other than tempos stay in the player.
        if (!rate.Add(nowMillisecond)) return "it has more events a second than the synthesizer can play";
        break;
      case EventKind::EndOfTrack:
      case EventKind::OtherMeta:
        break;
    }
    if (!track.ended) {
      if (const char* trouble = ReadDelta(&track)) return trouble;
    }
    if (track.ended) {
      queue.RemoveFirst();
    } else if (track.tick != tick) {
      queue.SettleFirst();
    }
  }
  return nullptr;
}

}  // namespace

MidiPieceReading ReadMidiPiece(const std::uint8_t* bytes, std::size_t size) {
  MidiPieceReading reading;
  reading.trouble = MidiPieceTrouble(bytes, size);
  return reading;
}

const char* MidiPieceTrouble(const std::uint8_t* bytes, std::size_t size) {
  if (bytes == nullptr || size < 4 || std::memcmp(bytes, "MThd", 4) != 0) return "it is not a MIDI file";
  if (size < 8) return "the file ends inside its header";
  // FluidSynth reads the six bytes of the header it knows and takes the
  // track chunks to start right after them; it checks only the length's last
  // byte, so a longer header would be misread and is refused like the others.
  if (BigEndian32(bytes + 4) != 6) return "its header is not 6 bytes long";
  if (size < 14) return "the file ends inside its header";
  if (BigEndian16(bytes + 8) > 2) return "its format is not 0, 1 or 2";
  // A format 0 piece of several tracks is played like a format 1 piece,
  // and a format 2 piece's sequences all at once, by FluidSynth; both pass.
  const std::uint32_t trackCount = BigEndian16(bytes + 10);
  if (trackCount == 0) return "it has no tracks";
  // FluidSynth's player holds 128 tracks. Its reader also takes the count's
  // high byte as bits 16 to 23, so a count of 256 or more is misread as well.
  if (trackCount > 128) return "it has more than 128 tracks";
  const std::uint32_t division = BigEndian16(bytes + 12);
  if ((division & 0x8000) != 0) return "it counts time in SMPTE frames";
  // No ticks per quarter note leave FluidSynth's player at tick 0 forever.
  if (division == 0) return "its quarter note has no ticks";

  TrackCursor tracks[128];
  std::uint32_t found = 0;
  std::size_t position = 14;
  // FluidSynth reads chunks only until it has as many tracks as the header
  // says: whatever follows the last one is never read, and passes.
  while (found < trackCount) {
    if (size - position < 8) return "the file ends before its last track";
    const std::uint8_t* chunk = bytes + position;
    // FluidSynth fails a file at a chunk whose name is not ASCII.
    for (int i = 0; i < 4; ++i) {
      if (chunk[i] >= 0x80) return "a chunk's name is not ASCII";
    }
    // A length past the file's end leaves FluidSynth reading a track from
    // the next chunk's bytes or failing at the end of the file; one of 2 GiB
    // or more is negative to it and can send it back over the same chunk.
    const std::uint32_t length = BigEndian32(chunk + 4);
    if (length > size - position - 8) return "a chunk runs past the end of the file";
    // Chunks of any other name are skipped, as FluidSynth and the file rules
    // both do.
    if (std::memcmp(chunk, "MTrk", 4) == 0) {
      TrackCursor& track = tracks[found++];
      track.at = chunk + 8;
      track.end = track.at + length;
    }
    position += 8 + std::size_t{length};
  }
  return WalkTracks(tracks, static_cast<int>(found), division);
}

}  // namespace plat
