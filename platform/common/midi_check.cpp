#include "platform/common/midi_check.h"

#include <cmath>
#include <cstring>

// The synthesizer's own reader and player (FluidSynth 2.3.1's fluid_midi.c)
// decide what can be played. The first pass reads the piece byte for byte as
// its reader does: what the reader fails on is refused, and what it reads
// leniently (an event that runs past its chunk's end into the next bytes, a
// last chunk whose length runs past the file's end, running status carried
// from one track into the next) is read the same lenient way, so that the
// events counted are the ones the synthesizer will hold. The second pass
// plays those events on the player's clock and weighs the work they ask for;
// it goes over the events kept, not the bytes.
namespace plat {
namespace {

// FluidSynth keeps ticks, deltas and chunk lengths in ints.
constexpr std::int64_t IntMax = 0x7FFF'FFFF;
// What the player does until a piece sets a tempo: 120 beats a minute, or,
// for a piece whose quarter note has no ticks, 4 ms a tick whatever its tempo
// events say.
constexpr int DefaultTempo = 500'000;
constexpr float TickMillisecondsWithoutDivision = 4.0f;
// The player moves once per block of 64 frames the synthesizer renders, at
// the rate the game asks of the sound device.
constexpr std::int64_t FramesPerStep = 64;
constexpr double FramesPerSecond = 44'100.0;

// How the reader ends up with each event.
enum class EventKind {
  NotKept,     // read and dropped: most meta events, an empty system exclusive
  Sent,        // kept and sent on by the player
  Copied,      // sent, its bytes copied into a block of their own
  NoteStart,   // sent: a note-on with a velocity
  Tempo,       // sent, and sets the player's tempo
  EndOfTrack,  // kept; ends the track and is not sent
};

struct Event {
  EventKind kind = EventKind::NotKept;
  std::uint32_t delta = 0;
  int tempo = 0;
};

// The reader's position, as fluid_midi_file keeps it: a byte read ahead to
// stand for the running status, the running status of any kind (it starts at
// -1, whose bit 7 is set), and the bytes read of the current track. (Its
// end-of-file flag is set only by a read that fails the file, so it is not
// kept here.)
struct Reader {
  const std::uint8_t* bytes = nullptr;
  std::int64_t size = 0;
  std::int64_t at = 0;
  int pushed = -1;
  int running = -1;
  std::int64_t trackRead = 0;

  int Next() {
    if (pushed >= 0) {
      const int byte = pushed;
      pushed = -1;
      return byte;
    }
    if (at >= size) return -1;
    ++trackRead;
    return bytes[at++];
  }

  // Reads count bytes, or as many as there are (and fails); *from is where
  // they start. The byte read ahead is not among them.
  bool Take(std::int64_t count, const std::uint8_t** from = nullptr) {
    std::int64_t got = size - at < count ? size - at : count;
    if (got < 0) got = 0;
    if (from != nullptr) *from = bytes + at;
    at += got;
    if (got != count) return false;
    trackRead += count;
    return true;
  }

  // Moves on, past the end if need be; a position outside an int fails.
  bool Skip(std::int64_t count) {
    const std::int64_t to = at + count;
    if (to < 0 || to > IntMax) return false;
    at = to;
    return true;
  }
};

constexpr const char* EndsInsideTrack = "the file ends inside a track";

std::int32_t Int32(const std::uint8_t* at) {
  return static_cast<std::int32_t>((std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) |
                                   (std::uint32_t{at[2]} << 8) | at[3]);
}

// A variable-length number of at most four bytes.
const char* ReadNumber(Reader* reader, std::uint32_t* value) {
  std::uint32_t number = 0;
  for (int i = 0; i < 4; ++i) {
    const int byte = reader->Next();
    if (byte < 0) return EndsInsideTrack;
    if ((byte & 0x80) == 0) {
      *value = number + static_cast<std::uint32_t>(byte);
      return nullptr;
    }
    number = (number | (static_cast<std::uint32_t>(byte) & 0x7F)) << 7;
  }
  return "a number in a track is longer than 4 bytes";
}

// Meta events whose length the reader checks; it fails the whole file when
// one of them has another length.
bool MetaLengthFits(int type, std::uint32_t length) {
  switch (type) {
    case 0x2F: return length == 0;  // End of Track
    case 0x51: return length == 3;  // tempo
    case 0x54: return length == 5;  // SMPTE offset
    case 0x58: return length == 4;  // time signature
    case 0x59: return length == 2;  // key signature
    default: return true;
  }
}

const char* ReadEvent(Reader* reader, Event* event) {
  if (const char* trouble = ReadNumber(reader, &event->delta)) return trouble;
  int status = reader->Next();
  if (status < 0) return EndsInsideTrack;
  if ((status & 0x80) == 0) {
    // A data byte: the status of the event before stands for it, whatever
    // kind it was. At the start of the piece there is none, and the reader
    // takes the byte as an event of no kind, which fails below.
    reader->pushed = status;
    status = reader->running;
  }
  reader->running = status;

  if (status == 0xF0) {
    std::uint32_t length = 0;
    if (const char* trouble = ReadNumber(reader, &length)) return trouble;
    // An empty system exclusive message is read and dropped.
    event->kind = EventKind::NotKept;
    if (length == 0) return nullptr;
    if (!reader->Take(length)) return EndsInsideTrack;
    event->kind = EventKind::Copied;
    return nullptr;
  }

  if (status == 0xFF) {
    const int type = reader->Next();
    if (type < 0) return EndsInsideTrack;
    std::uint32_t length = 0;
    if (const char* trouble = ReadNumber(reader, &length)) return trouble;
    const std::uint8_t* data = nullptr;
    if (length > 0 && !reader->Take(length, &data)) return EndsInsideTrack;
    if (!MetaLengthFits(type, length)) return "a meta event has the wrong length for its type";
    switch (type) {
      case 0x01:  // text and lyrics are kept and sent on
      case 0x05:
        event->kind = EventKind::Copied;
        break;
      case 0x2F:
        event->kind = EventKind::EndOfTrack;
        break;
      case 0x51:
        event->kind = EventKind::Tempo;
        event->tempo = (int{data[0]} << 16) | (int{data[1]} << 8) | data[2];
        break;
      default:
        event->kind = EventKind::NotKept;
        break;
    }
    return nullptr;
  }

  // A channel message takes its data bytes as they come, even one with bit 7
  // set, so the reader stays in step; the synthesizer drops a message whose
  // values are out of range.
  const int kind = status & 0xF0;
  const int first = reader->Next();
  if (first < 0) return EndsInsideTrack;
  int second = 0;
  switch (kind) {
    case 0x80:
    case 0x90:
    case 0xA0:
    case 0xB0:
    case 0xE0:
      second = reader->Next();
      if (second < 0) return EndsInsideTrack;
      break;
    case 0xC0:
    case 0xD0:
      break;
    default:
      // Any system status but F0 and FF (the F7 escape among them), or a
      // data byte with no status before it.
      return status < 0 ? "a data byte has no status in force"
                        : "it has a system message the synthesizer cannot read";
  }
  event->kind = (kind == 0x90 && second != 0) ? EventKind::NoteStart : EventKind::Sent;
  return nullptr;
}

// An event the reader keeps, as the second pass needs it: its tick, its
// kind, and for a tempo the tempo.
struct KeptEvent {
  std::uint32_t tick = 0;
  EventKind kind = EventKind::Sent;
  int tempo = 0;
};

// The events the reader keeps, in the order it reads them: a fixed pool the
// size of the load limit (2.4 MB), so that the second pass plays them without
// reading the piece again. One check uses it at a time, on the game's thread.
KeptEvent keptEvents[MidiLoadEvents];

// Which of keptEvents are a track's.
struct TrackSpan {
  int first = 0;
  int end = 0;
};

// The first pass: the chunks and events as the reader reads them, counting
// what it keeps, and weighing it as MidiLoadEvents does in *load, and keeping
// it in keptEvents while it fits. Fills spans[0, reading->tracks).
const char* ReadTracks(const std::uint8_t* bytes, std::size_t size, int trackCount, TrackSpan* spans,
                       MidiPieceReading* reading, std::int64_t* load) {
  Reader reader;
  reader.bytes = bytes;
  reader.size = static_cast<std::int64_t>(size);
  reader.at = 14;
  for (int track = 0; track < trackCount; ++track) {
    const std::uint8_t* chunk = nullptr;
    if (!reader.Take(8, &chunk)) return "the file ends before its last track";
    // The reader fails at a name that is not ASCII (up to a zero byte).
    for (int i = 0; i < 4 && chunk[i] != 0; ++i) {
      if (chunk[i] >= 0x80) return "a chunk's name is not ASCII";
    }
    // Past another chunk, the reader goes on reading lengths under the same
    // name and never reaches the track; it fails at the file's end, or reads
    // the same bytes for ever.
    if (std::memcmp(chunk, "MTrk", 4) != 0) return "a chunk before its last track is not a track";
    // A length of 2 GiB or more is negative to the reader: the track is
    // empty and the next chunk's name is read from what follows the length.
    const std::int64_t length = Int32(chunk + 4);
    TrackSpan& span = spans[track];
    span.first = static_cast<int>(reading->events < MidiLoadEvents ? reading->events : MidiLoadEvents);
    reader.trackRead = 0;
    std::int64_t tick = 0;
    bool ended = false;
    while (!ended && reader.trackRead < length) {
      Event event;
      if (const char* trouble = ReadEvent(&reader, &event)) return trouble;
      tick += event.delta;
      if (tick > IntMax) {
        reading->overLimit = true;
        return "a track is longer than the synthesizer can count";
      }
      if (event.kind == EventKind::NotKept) continue;
      if (reading->events < MidiLoadEvents) {
        keptEvents[reading->events] = {static_cast<std::uint32_t>(tick), event.kind, event.tempo};
      }
      ++reading->events;
      *load += event.kind == EventKind::Copied ? MidiLoadCopiedEventWeight : 1;
      if (event.kind == EventKind::NoteStart) ++reading->noteStarts;
      if (event.kind == EventKind::EndOfTrack) {
        ended = true;
      } else {
        ++reading->sentEvents;
      }
      if (tick > reading->lastTick) reading->lastTick = tick;
    }
    span.end = static_cast<int>(reading->events < MidiLoadEvents ? reading->events : MidiLoadEvents);
    // Whatever the chunk holds after its End of Track is skipped; past the
    // file's end that leaves nothing more to read, which is fine once the
    // last track is in.
    if (reader.trackRead < length && !reader.Skip(length - reader.trackRead)) {
      return "a chunk runs past what the synthesizer can count";
    }
    ++reading->tracks;
  }
  return nullptr;
}

// A track's next kept event, for the second pass.
struct TrackCursor {
  int at = 0;
  int end = 0;
  std::int64_t tick = 0;  // of the event at `at`

  bool Done() const { return at == end; }
  void Advance() {
    if (++at < end) tick = keptEvents[at].tick;
  }
};

// The tracks that have events left, as a binary heap ordered by the tick of
// each one's next event.
struct TrackQueue {
  TrackCursor* tracks = nullptr;
  int heap[MidiMaxTracks] = {};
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

// The player's clock. At each step it works out the tick it has reached from
// the tempo in force, in milliseconds a tick kept as a float, and sends every
// event up to that tick; a tempo event it sends counts from the tick and time
// of that step, not from its own.
struct PlayerClock {
  int division = 0;
  float tickMilliseconds = TickMillisecondsWithoutDivision;
  std::int64_t startTick = 0;
  std::int64_t startMillisecond = 0;

  // A tempo sent at the step at millisecond `at`, which reached tick
  // `reached`. The player ignores tempos while the quarter note has no ticks.
  void SetTempo(int tempo, std::int64_t reached, std::int64_t at) {
    if (division == 0) return;
    tickMilliseconds = static_cast<float>(tempo) / static_cast<float>(division) / 1000.0f;
    startTick = reached;
    startMillisecond = at;
  }

  // The tick reached by the step at millisecond `at`: the player rounds the
  // ticks it has gone through to the nearest. Past what an int holds, its
  // tick turns negative, which as the unsigned tick it compares with reaches
  // every tick there is (and so does a tempo of zero): IntMax + 1 here.
  std::int64_t TickAt(std::int64_t at) const {
    const double gone = static_cast<double>(at - startMillisecond) / static_cast<double>(tickMilliseconds) + 0.5;
    if (!(gone < 2'147'483'648.0)) return IntMax + 1;  // NaN too
    const std::int64_t tick = startTick + static_cast<std::int64_t>(gone);
    return tick > IntMax ? IntMax + 1 : tick;
  }

  // The first millisecond from `from` on at which `tick` is reached.
  std::int64_t FirstReaching(std::int64_t from, std::int64_t tick) const {
    if (TickAt(from) >= tick) return from;
    // The step's rounding reaches a tick half a tick early; the guess is off
    // by no more than the arithmetic's rounding.
    const double guess =
        std::ceil((static_cast<double>(tick - startTick) - 0.5) * static_cast<double>(tickMilliseconds));
    std::int64_t at = startMillisecond + static_cast<std::int64_t>(guess);
    if (at < from) at = from;
    while (at > from && TickAt(at - 1) >= tick) --at;
    while (TickAt(at) < tick) ++at;
    return at;
  }
};

// The millisecond the player is told at step `step`, as the synthesizer's
// sample timer works it out.
std::int64_t StepMillisecond(std::int64_t step) {
  return static_cast<std::int64_t>(1000.0 * static_cast<double>(step * FramesPerStep) / FramesPerSecond);
}

// The first step whose millisecond is `at` or later.
std::int64_t FirstStepFrom(std::int64_t at) {
  std::int64_t step = static_cast<std::int64_t>(static_cast<double>(at) * FramesPerSecond / (1000.0 * FramesPerStep));
  while (step > 0 && StepMillisecond(step - 1) >= at) --step;
  while (StepMillisecond(step) < at) ++step;
  return step;
}

// The steps of the last second, each with what it sent: the burst window
// sums the note starts of the steps within it, the rate window the events.
// Steps lie at least a millisecond apart, so a second holds at most 1,000.
struct StepWindows {
  struct Step {
    std::int64_t millisecond = 0;
    std::int64_t events = 0;
    std::int64_t notes = 0;
  };
  static constexpr int Capacity = 1024;
  static_assert(Capacity > MidiRateWindowMilliseconds);
  Step steps[Capacity];
  int newest = -1;
  int rateOldest = 0;
  int burstOldest = 0;
  std::int64_t rateEvents = 0;
  std::int64_t burstNotes = 0;

  const char* Add(std::int64_t millisecond, std::int64_t events, std::int64_t notes) {
    newest = (newest + 1) % Capacity;
    steps[newest] = {millisecond, events, notes};
    rateEvents += events;
    burstNotes += notes;
    while (steps[rateOldest].millisecond <= millisecond - MidiRateWindowMilliseconds) {
      rateEvents -= steps[rateOldest].events;
      rateOldest = (rateOldest + 1) % Capacity;
    }
    while (steps[burstOldest].millisecond <= millisecond - MidiBurstWindowMicroseconds / 1000) {
      burstNotes -= steps[burstOldest].notes;
      burstOldest = (burstOldest + 1) % Capacity;
    }
    if (burstNotes > MidiBurstNotes) return "too many notes start at once";
    if (rateEvents > MidiRateEvents) return "it has more events a second than the synthesizer can play";
    return nullptr;
  }
};

// The second pass: every track's kept events, merged in time as the player
// sends them, one step at a time.
const char* PlayTracks(const TrackSpan* spans, int trackCount, int division) {
  TrackCursor tracks[MidiMaxTracks];
  TrackQueue queue;
  queue.tracks = tracks;
  for (int i = 0; i < trackCount; ++i) {
    TrackCursor& track = tracks[i];
    track.at = spans[i].first;
    track.end = spans[i].end;
    if (track.Done()) continue;
    track.tick = keptEvents[track.at].tick;
    queue.Add(i);
  }

  PlayerClock clock;
  clock.division = division;
  clock.SetTempo(DefaultTempo, 0, 0);
  StepWindows windows;
  std::int64_t step = 0;  // the first step, at millisecond 0, reads the piece
  while (queue.count > 0) {
    const std::int64_t at = clock.FirstReaching(StepMillisecond(step), tracks[queue.heap[0]].tick);
    step = FirstStepFrom(at);
    const std::int64_t now = StepMillisecond(step);
    const std::int64_t reached = clock.TickAt(now);
    std::int64_t events = 0;
    std::int64_t notes = 0;
    // The player sends each track's events in turn, so when several tempo
    // events fall in one step, the last of the last track that has one
    // stays in force.
    int tempoTrack = -1;
    int tempo = 0;
    while (queue.count > 0 && tracks[queue.heap[0]].tick <= reached) {
      const int index = queue.heap[0];
      TrackCursor& track = tracks[index];
      const KeptEvent& event = keptEvents[track.at];
      switch (event.kind) {
        case EventKind::NoteStart:
          ++notes;
          ++events;
          break;
        case EventKind::Tempo:
          if (index >= tempoTrack) {
            tempoTrack = index;
            tempo = event.tempo;
          }
          ++events;
          break;
        case EventKind::Sent:
        case EventKind::Copied:
          ++events;
          break;
        case EventKind::EndOfTrack:
        case EventKind::NotKept:
          break;
      }
      track.Advance();
      if (track.Done()) {
        queue.RemoveFirst();
      } else {
        queue.SettleFirst();
      }
    }
    if (const char* trouble = windows.Add(now, events, notes)) return trouble;
    if (tempoTrack >= 0) clock.SetTempo(tempo, reached, now);
    ++step;
  }
  return nullptr;
}

const char* Read(const std::uint8_t* bytes, std::size_t size, MidiPieceReading* reading) {
  if (bytes == nullptr || size < 4 || std::memcmp(bytes, "MThd", 4) != 0) return "it is not a MIDI file";
  if (size < 14) return "the file ends inside its header";
  if (size > static_cast<std::size_t>(IntMax)) return "it is larger than the synthesizer reads";
  // The reader checks only the low byte of the header's length and takes the
  // first track to start right after the six bytes it knows.
  if (bytes[7] != 6) return "its header is not 6 bytes long";
  // It checks the low byte of the format as a signed one, and uses neither.
  if (bytes[9] > 2 && bytes[9] < 0x80) return "its format is not 0, 1 or 2";
  // The track count's bytes are read as signed ones, the high byte taken as
  // bits 16 to 23: only 1 to 127 tracks are read as written, and a count
  // that comes out at 0 or less loads no track and plays nothing.
  if (bytes[10] == 0 && bytes[11] == 0) return "it has no tracks";
  if (bytes[10] != 0 || bytes[11] > MidiMaxTracks) return "it has more than 127 tracks";
  if ((bytes[12] & 0x80) != 0) return "it counts time in SMPTE frames";
  const int trackCount = bytes[11];
  const int division = (int{bytes[12]} << 8) | bytes[13];

  TrackSpan spans[MidiMaxTracks];
  std::int64_t load = 0;
  if (const char* trouble = ReadTracks(bytes, size, trackCount, spans, reading, &load)) return trouble;
  if (load > MidiLoadEvents) {
    reading->overLimit = true;
    return "it has more events than the synthesizer can load at once";
  }
  if (reading->noteStarts == 0) return "it has no notes";
  if (const char* trouble = PlayTracks(spans, reading->tracks, division)) {
    reading->overLimit = true;
    return trouble;
  }
  return nullptr;
}

}  // namespace

MidiPieceReading ReadMidiPiece(const std::uint8_t* bytes, std::size_t size) {
  MidiPieceReading reading;
  reading.trouble = Read(bytes, size, &reading);
  return reading;
}

const char* MidiPieceTrouble(const std::uint8_t* bytes, std::size_t size) { return ReadMidiPiece(bytes, size).trouble; }

}  // namespace plat
