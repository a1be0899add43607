/*
 * Builds one MIDI file per seed and index: SoundPiece drafts a small, well-formed piece as tracks
 * of events plus a plan of chunks, then up to three twists picked by weight bend that draft, and
 * FileBytes writes it out byte by byte. Every random choice comes from one Dice seeded from the
 * seed and the index alone, so the same pair always gives the same bytes and a piece can be remade
 * from its index. The Draft is the only shared state: twists run in table order, so those that
 * replace the tracks or replan the chunks run before those that edit chunks, the header or the
 * file's cut.
 */
#include "tools/midi_differential/piece_maker.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>

namespace midi_differential {
namespace {

using Bytes = std::vector<std::uint8_t>;

// splitmix64: the same numbers on every machine and standard library, which
// std::uniform_int_distribution does not promise.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}

  // Each call moves the state on by a fixed step and mixes it, so the sequence depends only on the
  // starting seed.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E37'79B9'7F4A'7C15u);
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9u;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBu;
    return z ^ (z >> 31);
  }
  // Reduces by modulo, so count must be nonzero; Pick, SomeTrack and the like therefore need a
  // non-empty list.
  std::uint32_t Below(std::uint64_t count) { return static_cast<std::uint32_t>(Next() % count); }
  // Both ends inclusive: Between(1, 3) asks Below(3) and returns 1, 2 or 3.
  int Between(int low, int high) { return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low) + 1)); }
  // True for percent of the 100 equally likely values 0 to 99; Percent(0) is never true and
  // Percent(100) always.
  bool Percent(int percent) { return Below(100) < static_cast<std::uint32_t>(percent); }
  template <typename T>
  T Pick(std::initializer_list<T> options) {
    // The list must not be empty. Repeated entries make a value more likely: in the division list,
    // 96 appears three times.
    return options.begin()[Below(options.size())];
  }
  // 0 to 127, so the high bit is never set and the byte always reads as data, never as a status.
  std::uint8_t Data() { return static_cast<std::uint8_t>(Below(128)); }

 private:
  std::uint64_t state_;
};

// An event as the writer will emit it; tick is absolute, and TrackBytes turns it into a delta from
// the previous event.
struct TrackEvent {
  std::uint64_t tick = 0;
  Bytes body;            // what follows the delta time
  bool channel = false;  // a channel message: running status may leave out its status byte
  int deltaBytes = 0;    // the delta time's length in bytes; 0 for the shortest
};
using Track = std::vector<TrackEvent>;

// One chunk of the file, in file order: a track (its bytes written from
// Draft::tracks) or a chunk of any other name.
struct ChunkPlan {
  // Index into Draft::tracks, or -1 for a chunk of another name whose bytes come from body.
  int track = -1;
  std::array<std::uint8_t, 4> name = {'M', 'T', 'r', 'k'};
  Bytes body;                                // for a chunk of another name
  // Only used when lengthField is unset; FileBytes clamps the sum at zero.
  std::int64_t lengthChange = 0;             // added to the true length
  std::optional<std::uint32_t> lengthField;  // written in place of the length
  Bytes before;                              // loose bytes ahead of the chunk
};

struct Draft {
  std::array<std::uint8_t, 4> magic = {'M', 'T', 'h', 'd'};
  std::uint32_t headerLength = 6;
  Bytes headerExtra;  // bytes between the header's six and the first chunk
  std::uint16_t format = 1;
  // Left unset, FileBytes writes the number of track chunks in the plan, not the size of tracks.
  std::optional<std::uint16_t> count;  // the number of tracks when not set
  std::uint16_t division = 96;
  // Every event tick a sound piece draws falls in 0 to budget; SoundPiece replaces this default.
  std::uint64_t budget = 96;  // the ticks a track may span: a second and a half at the slowest tempo
  bool runningStatus = false;
  std::vector<Track> tracks;
  // File order of the chunks after the header; PlanChunks rebuilds it from the tracks and drops
  // any other chunk.
  std::vector<ChunkPlan> chunks;
  Bytes tail;
  // Only one of the two cuts is used; FileBytes checks cutInHeader first.
  std::optional<std::uint32_t> cutInHeader;  // the file ends inside its header, at this byte
  std::optional<std::uint32_t> cutPermille;  // the file ends this far (in thousandths) past its header
};

// Writes a MIDI variable-length number: seven bits per byte, high bit set on all but the last.
// needed counts the seven-bit groups, at most five. For 200: 200 >> 7 is 1 and 200 >> 14 is 0, so
// needed is 2 and the bytes are 0x81 0x48; with bytes 4 it writes 0x80 0x80 0x81 0x48, the same
// value padded.
void PutNumber(Bytes* out, std::uint64_t value, int bytes) {
  int needed = 1;
  while (needed < 5 && (value >> (7 * needed)) != 0) ++needed;
  const int length = std::max(needed, bytes);
  for (int i = length - 1; i >= 0; --i) {
    std::uint8_t byte = static_cast<std::uint8_t>((value >> (7 * i)) & 0x7F);
    if (i > 0) byte |= 0x80;
    out->push_back(byte);
  }
}

// Big-endian, the low bytes of value only: a 16-bit field takes bytes 2.
void PutBig(Bytes* out, std::uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out->push_back(static_cast<std::uint8_t>(value >> shift));
}

// Printable ASCII from space to tilde, for text that a reader may show.
Bytes Text(Dice& dice, std::size_t length) {
  Bytes text(length);
  for (std::uint8_t& byte : text) byte = static_cast<std::uint8_t>(dice.Between(' ', '~'));
  return text;
}

// Any byte from 0 to 255, unlike Data, so status bytes can appear.
Bytes Junk(Dice& dice, std::size_t length) {
  Bytes junk(length);
  for (std::uint8_t& byte : junk) byte = static_cast<std::uint8_t>(dice.Below(256));
  return junk;
}

// Marked as a channel message so TrackBytes may drop its status under running status.
TrackEvent Channel(std::uint64_t tick, std::uint8_t status, std::initializer_list<std::uint8_t> data) {
  TrackEvent event{tick, {status}, true};
  event.body.insert(event.body.end(), data);
  return event;
}

// FF, type, the data's length as a variable-length number (padded to lengthBytes when that is
// larger), then the data; channel stays false.
TrackEvent Meta(std::uint64_t tick, std::uint8_t type, const Bytes& data, int lengthBytes = 0) {
  TrackEvent event{tick, {0xFF, type}};
  PutNumber(&event.body, data.size(), lengthBytes);
  event.body.insert(event.body.end(), data.begin(), data.end());
  return event;
}

// Three big-endian bytes after the FF 51 header; tempos of 2^24 and more lose their high byte.
TrackEvent Tempo(std::uint64_t tick, std::uint32_t microsecondsPerQuarter) {
  Bytes data;
  PutBig(&data, microsecondsPerQuarter, 3);
  return Meta(tick, 0x51, data);
}

TrackEvent EndOfTrack(std::uint64_t tick) { return Meta(tick, 0x2F, {}); }

// F0, the length, then the bytes (with or without a closing F7).
TrackEvent SystemExclusive(std::uint64_t tick, std::uint8_t status, const Bytes& data, int lengthBytes = 0) {
  TrackEvent event{tick, {status}};
  PutNumber(&event.body, data.size(), lengthBytes);
  event.body.insert(event.body.end(), data.begin(), data.end());
  return event;
}

// Bytes written exactly as given, status or not; channel false, so the writer never shortens them
// and the running status it tracks is cleared after them.
TrackEvent Raw(std::uint64_t tick, Bytes body) { return TrackEvent{tick, std::move(body)}; }

// How many data bytes follow a channel status.
int DataBytes(std::uint8_t status) { return (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2; }

// Matches by prefix, so an End of Track carrying data bytes is recognised too.
bool IsEndOfTrack(const TrackEvent& event) {
  return event.body.size() >= 2 && event.body[0] == 0xFF && event.body[1] == 0x2F;
}

// Where an event may go in front of the track's End of Track.
std::size_t SomePlace(Dice& dice, const Track& track) {
  // An empty track gives 0; a track ending on End of Track never gets anything placed after it.
  const std::size_t end = !track.empty() && IsEndOfTrack(track.back()) ? track.size() - 1 : track.size();
  return dice.Below(end + 1);
}

// Puts an event at a place, at the tick of the event it goes in front of, so
// the ticks stay in order.
void InsertAt(Track* track, std::size_t place, TrackEvent event) {
  // The new event takes the tick of the event it displaces, or the last tick when appended, so the
  // ticks never go backwards.
  event.tick = place < track->size() ? (*track)[place].tick : (track->empty() ? 0 : track->back().tick);
  track->insert(track->begin() + static_cast<std::ptrdiff_t>(place), std::move(event));
}

void SortByTick(Track* track) {
  // Stable, so events at the same tick keep the order they were pushed in: a note start pushed
  // before its own end stays ahead of it even when both land on the budget's tick.
  std::stable_sort(track->begin(), track->end(), [](const TrackEvent& a, const TrackEvent& b) { return a.tick < b.tick; });
}

std::uint64_t LastTick(const Track& track) { return track.empty() ? 0 : track.back().tick; }

// One channel for the whole track. Note starts get a velocity of 1 to 127, never 0, so they always
// read as starts; their ends are either note-ons of velocity 0 or note-offs, chosen once per
// track.
Track MusicTrack(Dice& dice, std::uint64_t budget) {
  Track track;
  const std::uint8_t channel = static_cast<std::uint8_t>(dice.Below(16));
  const bool offsAsNoteOns = dice.Percent(50);
  if (dice.Percent(20)) track.push_back(Meta(0, 0x03, Text(dice, dice.Between(0, 12))));
  if (dice.Percent(60)) track.push_back(Channel(0, 0xC0 | channel, {dice.Data()}));
  if (dice.Percent(40)) track.push_back(Channel(0, 0xB0 | channel, {7, dice.Data()}));
  if (dice.Percent(5)) track.push_back(SystemExclusive(0, 0xF0, {0x7E, 0x7F, 0x09, 0x01, 0xF7}));
  const int notes = dice.Between(1, 40);
  for (int i = 0; i < notes; ++i) {
    const std::uint64_t start = dice.Below(budget + 1);
    // The end is at least one tick after the start unless the start is the budget itself; both are
    // capped there. With budget 288 and start 10, the length draws from 0 to 72, so the end lies
    // in 11 to 83.
    const std::uint64_t end = std::min(budget, start + 1 + dice.Below(budget / 4 + 1));
    const std::uint8_t key = static_cast<std::uint8_t>(dice.Between(24, 108));
    track.push_back(Channel(start, 0x90 | channel, {key, static_cast<std::uint8_t>(dice.Between(1, 127))}));
    if (offsAsNoteOns) {
      track.push_back(Channel(end, 0x90 | channel, {key, 0}));
    } else {
      track.push_back(Channel(end, 0x80 | channel, {key, dice.Data()}));
    }
  }
  const int extras = dice.Between(0, 10);
  for (int i = 0; i < extras; ++i) {
    const std::uint64_t tick = dice.Below(budget + 1);
    switch (dice.Below(7)) {
      case 0: track.push_back(Channel(tick, 0xB0 | channel, {1, dice.Data()})); break;
      case 1: track.push_back(Channel(tick, 0xE0 | channel, {dice.Data(), dice.Data()})); break;
      case 2: track.push_back(Channel(tick, 0xD0 | channel, {dice.Data()})); break;
      case 3: track.push_back(Channel(tick, 0xA0 | channel, {dice.Data(), dice.Data()})); break;
      case 4: track.push_back(Channel(tick, 0xC0 | channel, {dice.Data()})); break;
      case 5: track.push_back(Meta(tick, 0x05, Text(dice, dice.Between(0, 8)))); break;
      default: track.push_back(Meta(tick, 0x01, Text(dice, dice.Between(0, 20)))); break;
    }
  }
  SortByTick(&track);
  // The last event's tick is at most budget, so End of Track falls between it and budget.
  track.push_back(EndOfTrack(std::min(budget, LastTick(track) + dice.Below(budget / 8 + 1))));
  return track;
}

// The tempos, signatures and markers of a piece.
Track ConductorTrack(Dice& dice, std::uint64_t budget, const std::vector<std::uint32_t>& tempos) {
  Track track;
  if (dice.Percent(50)) track.push_back(Meta(0, 0x03, Text(dice, dice.Between(0, 16))));
  if (dice.Percent(20)) track.push_back(Meta(0, 0x02, Text(dice, dice.Between(0, 30))));
  if (dice.Percent(10)) {
    track.push_back(Meta(0, 0x54, {dice.Pick<std::uint8_t>({0x00, 0x20, 0x41, 0x60}), 0, 0, 0, 0}));
  }
  if (dice.Percent(60)) track.push_back(Meta(0, 0x58, {4, 2, 24, 8}));
  if (dice.Percent(40)) {
    track.push_back(Meta(0, 0x59, {dice.Pick<std::uint8_t>({0, 1, 2, 7, 0xFF, 0xFE, 0xF9}), dice.Pick<std::uint8_t>({0, 1})}));
  }
  if (dice.Percent(10)) track.push_back(Meta(0, 0x20, {static_cast<std::uint8_t>(dice.Below(16))}));
  if (dice.Percent(10)) track.push_back(Meta(0, 0x21, {static_cast<std::uint8_t>(dice.Below(4))}));
  for (std::size_t i = 0; i < tempos.size(); ++i) {
    // The first tempo sits at tick 0; later changes may come anywhere up to budget.
    track.push_back(Tempo(i == 0 ? 0 : dice.Below(budget + 1), tempos[i]));
  }
  const int marks = dice.Between(0, 3);
  for (int i = 0; i < marks; ++i) {
    const std::uint8_t type = dice.Pick<std::uint8_t>({0x01, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x4B, 0x60, 0x7F});
    track.push_back(Meta(dice.Below(budget + 1), type, Text(dice, dice.Between(0, 24))));
  }
  SortByTick(&track);
  // Ends no earlier than its last event and usually near the budget: with budget 288 it draws from
  // 216 to 288.
  track.push_back(EndOfTrack(std::max(LastTick(track), budget - dice.Below(budget / 4 + 1))));
  return track;
}

// Several tracks' events as one track, for a format 0 file.
Track Merged(const std::vector<Track>& parts) {
  // Each part's End of Track is dropped so only one remains, placed at the latest of the parts'
  // ends.
  Track track;
  for (const Track& part : parts) {
    for (const TrackEvent& event : part) {
      if (!IsEndOfTrack(event)) track.push_back(event);
    }
  }
  // Stable, so at a shared tick the earlier part's events come first, which puts the conductor's
  // tempo ahead of notes at tick 0.
  SortByTick(&track);
  std::uint64_t end = 0;
  for (const Track& part : parts) end = std::max(end, LastTick(part));
  track.push_back(EndOfTrack(end));
  return track;
}

// One track chunk per track in track order; chunks of other names added earlier are lost.
void PlanChunks(Draft* draft) {
  draft->chunks.clear();
  for (std::size_t i = 0; i < draft->tracks.size(); ++i) {
    ChunkPlan chunk;
    chunk.track = static_cast<int>(i);
    draft->chunks.push_back(chunk);
  }
}

// A sound file: a second or so of music at an ordinary tempo, now and then a
// fast one, at any division.
Draft SoundPiece(Dice& dice) {
  Draft draft;
  draft.division = dice.Pick<std::uint16_t>({96, 96, 96, 120, 120, 192, 192, 240, 384, 384, 480, 480, 480, 960, 960,
                                             24, 48, 1, 3, 1000, 0x7FFF});
  std::vector<std::uint32_t> tempos;
  // 85 percent of pieces have a starting tempo of 0.3 to 0.9 seconds a quarter note; the rest play
  // at the player's default until a change.
  if (dice.Percent(85)) tempos.push_back(static_cast<std::uint32_t>(dice.Between(300'000, 900'000)));
  const int changes = dice.Between(0, 3);
  for (int i = 0; i < changes; ++i) tempos.push_back(static_cast<std::uint32_t>(dice.Between(250'000, 1'000'000)));
  if (dice.Percent(6)) {
    const std::uint32_t fast = dice.Pick<std::uint32_t>({1, 2, 7, 100, 1000, 20'000, 60'000});
    if (tempos.empty()) {
      tempos.push_back(fast);
    } else {
      tempos[dice.Below(tempos.size())] = fast;
    }
  }
  // The player starts at 500,000 microseconds a quarter note until a tempo says otherwise.
  std::uint64_t slowest = 500'000;
  for (std::uint32_t tempo : tempos) slowest = std::max<std::uint64_t>(slowest, tempo);
  // The ticks that fit a second and a half at the slowest tempo in play. Division 96 with no tempo
  // slower than the default gives 1,500,000 × 96 / 500,000 = 288 ticks; division 1 with a 900,000
  // tempo gives 1, kept at 1 by the max. A fast tempo never shrinks the budget because slowest
  // starts at the default.
  draft.budget = std::max<std::uint64_t>(1, 1'500'000ull * draft.division / slowest);
  draft.runningStatus = dice.Percent(50);

  // 25 percent format 0, 65 percent format 1, 10 percent format 2.
  const int form = dice.Below(100);
  if (form < 25) {
    draft.format = 0;
    std::vector<Track> parts = {ConductorTrack(dice, draft.budget, tempos)};
    const int voices = dice.Between(1, 3);
    for (int i = 0; i < voices; ++i) parts.push_back(MusicTrack(dice, draft.budget));
    draft.tracks.push_back(Merged(parts));
  } else if (form < 90) {
    draft.format = 1;
    // Tempos need a track to live in, so the conductor track is left out only when there are none,
    // and then only one time in five.
    if (dice.Percent(80) || !tempos.empty()) draft.tracks.push_back(ConductorTrack(dice, draft.budget, tempos));
    const int voices = dice.Percent(5) ? dice.Between(8, 16) : dice.Between(1, 4);
    for (int i = 0; i < voices; ++i) draft.tracks.push_back(MusicTrack(dice, draft.budget));
  } else {
    draft.format = 2;
    const int sequences = dice.Between(1, 3);
    for (int i = 0; i < sequences; ++i) {
      draft.tracks.push_back(Merged({ConductorTrack(dice, draft.budget, tempos), MusicTrack(dice, draft.budget)}));
    }
  }
  PlanChunks(&draft);
  return draft;
}

// Needs at least one track; SoundPiece always makes one and ManyTracks makes sixteen or more.
Track& SomeTrack(Dice& dice, Draft* draft) { return draft->tracks[dice.Below(draft->tracks.size())]; }

// A channel message of the track, one added when it has none.
std::size_t SomeChannelMessage(Dice& dice, Track* track) {
  // Channel messages always carry at least one data byte, which StatusAmongData relies on.
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < track->size(); ++i) {
    if ((*track)[i].channel) found.push_back(i);
  }
  if (!found.empty()) return found[dice.Below(found.size())];
  const std::size_t place = SomePlace(dice, *track);
  // A controller message on channel 0 added at some place; its index is that place.
  InsertAt(track, place, Channel(0, 0xB0, {10, dice.Data()}));
  return place;
}

Bytes DataFor(Dice& dice, std::uint8_t status) {
  Bytes data = {dice.Data()};
  if (DataBytes(status) == 2) data.push_back(dice.Data());
  return data;
}

// Indices into chunks of the track chunks, in file order.
std::vector<std::size_t> TrackChunks(const Draft& draft) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < draft.chunks.size(); ++i) {
    if (draft.chunks[i].track >= 0) found.push_back(i);
  }
  return found;
}

ChunkPlan& SomeTrackChunk(Dice& dice, Draft* draft) {
  const std::vector<std::size_t> found = TrackChunks(*draft);
  return draft->chunks[found[dice.Below(found.size())]];
}

ChunkPlan OtherChunk(Dice& dice) {
  ChunkPlan chunk;
  const char* name = dice.Pick<const char*>({"XFIH", "XFKM", "JUNK", "MTrK", "mtrk", "MThd", "RIFF", "CAT "});
  std::copy(name, name + 4, chunk.name.begin());
  // The zero goes at one of the four places, start included.
  if (dice.Percent(15)) chunk.name[dice.Below(4)] = 0;  // a name cut short by a zero byte
  chunk.body = Text(dice, dice.Between(0, 24));
  return chunk;
}

// A careless length for a chunk of another name: most are right.
void CarelessLength(Dice& dice, ChunkPlan* chunk) {
  // Of the 40 rolls, 12 change the length and the other 28 keep it right.
  switch (dice.Below(40)) {
    case 0: chunk->lengthField = 0xFFFF'FFFC; break;  // -4: back over its own length
    case 1:
    case 2: chunk->lengthField = 0xFFFF'FFFF; break;
    case 3: chunk->lengthField = 0xFFFF'FFEC; break;
    case 4:
    case 5: chunk->lengthField = 0x7FFF'FFFF; break;
    case 6:
    case 7: chunk->lengthField = 0; break;
    case 8:
    case 9: chunk->lengthChange = -1; break;
    case 10:
    case 11: chunk->lengthChange = 1; break;
    default: break;
  }
}

// Replaces the piece's tracks with count tracks of one note each, on channels cycling through all
// sixteen, and replans the chunks, so it must come before any twist that edits tracks or chunks.
void ManyTracks(Dice& dice, Draft* draft) {
  const int count = dice.Pick({16, 100, 127, 127, 127, 128, 128, 129, 200, 255, 256});
  draft->tracks.clear();
  for (int i = 0; i < count; ++i) {
    const std::uint8_t channel = static_cast<std::uint8_t>(i % 16);
    const std::uint8_t key = static_cast<std::uint8_t>(dice.Between(24, 108));
    const std::uint64_t start = dice.Below(draft->budget + 1);
    Track track = {Channel(start, 0x90 | channel, {key, 100}), Channel(draft->budget, 0x80 | channel, {key, 0})};
    track.push_back(EndOfTrack(draft->budget));
    draft->tracks.push_back(std::move(track));
  }
  draft->format = 1;
  PlanChunks(draft);
}

void DropEndOfTrack(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  if (!track.empty() && IsEndOfTrack(track.back())) track.pop_back();
}

// End of Track carrying one or two zero data bytes in place of none, at the track's last tick.
void EndOfTrackWithLength(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  const std::uint64_t tick = LastTick(track);
  if (!track.empty() && IsEndOfTrack(track.back())) track.pop_back();
  track.push_back(Meta(tick, 0x2F, Bytes(dice.Between(1, 2), 0)));
}

void EventsAfterEnd(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  const int count = dice.Between(1, 3);
  for (int i = 0; i < count; ++i) {
    // Note starts after End of Track, each 0 to 3 ticks past the one before.
    track.push_back(Channel(LastTick(track) + dice.Below(4), 0x90 | dice.Below(16), {dice.Data(), dice.Data()}));
  }
}

// The previous track ends on a channel message and without an End of Track;
// the next one starts with data bytes for that message's status.
void RunningIntoNextTrack(Dice& dice, Draft* draft) {
  // Adds a second track when there is only one and replans the chunks, which is safe only because
  // chunk twists come later in the table.
  if (draft->tracks.size() < 2) {
    draft->tracks.push_back(MusicTrack(dice, draft->budget));
    PlanChunks(draft);
  }
  // next is between 1 and the last index, so a previous track always exists.
  const std::size_t next = 1 + dice.Below(draft->tracks.size() - 1);
  Track& previous = draft->tracks[next - 1];
  if (!previous.empty() && IsEndOfTrack(previous.back())) previous.pop_back();
  Track& track = draft->tracks[next];
  if (dice.Percent(25)) {
    // The previous track ends on a system exclusive message instead: the data
    // bytes that follow would be read as its length.
    previous.push_back(SystemExclusive(LastTick(previous), 0xF0, {0x7E, 0x7F, 0x09, 0x01, 0xF7}));
    // Two data bytes at the start of the next track with no status of their own.
    track.insert(track.begin(), Raw(0, {dice.Data(), dice.Data()}));
    return;
  }
  const std::uint8_t status = static_cast<std::uint8_t>(dice.Pick<std::uint8_t>({0x90, 0xB0, 0xC0, 0xD0, 0xE0}) | dice.Below(16));
  Bytes last = {status};
  for (std::uint8_t byte : DataFor(dice, status)) last.push_back(byte);
  // Written with its status, whatever came before it.
  previous.push_back(Raw(LastTick(previous), last));
  // Data bytes of the right count for status, with nothing before them in their track.
  track.insert(track.begin(), Raw(0, DataFor(dice, status)));
}

// Data bytes at the start of a track while the previous one ended on its End
// of Track, a meta event.
void DataAfterPreviousEnd(Dice& dice, Draft* draft) {
  if (draft->tracks.size() < 2) {
    draft->tracks.push_back(MusicTrack(dice, draft->budget));
    PlanChunks(draft);
  }
  Track& track = draft->tracks[1 + dice.Below(draft->tracks.size() - 1)];
  track.insert(track.begin(), Raw(0, {dice.Data(), dice.Data()}));
}

// Puts a meta event or system exclusive message right after a channel message, then bare data
// bytes for that message's status, so a reader must decide whether running status survives the
// event between.
void RunningAfter(Dice& dice, Draft* draft, bool afterMeta) {
  Track& track = SomeTrack(dice, draft);
  const std::size_t at = SomeChannelMessage(dice, &track);
  // The status byte of the chosen message, whether or not TrackBytes will write it.
  const std::uint8_t status = track[at].body[0];
  TrackEvent between = afterMeta ? Meta(0, dice.Pick<std::uint8_t>({0x01, 0x06, 0x7F, 0x03}), Text(dice, dice.Between(0, 6)))
                                 : SystemExclusive(0, 0xF0, {0x41, 0x10, 0x42, 0x12, 0xF7});
  InsertAt(&track, at + 1, std::move(between));
  // at + 2 because the event in between now sits at at + 1.
  InsertAt(&track, at + 2, Raw(0, DataFor(dice, status)));
}

void RunningAfterMeta(Dice& dice, Draft* draft) { RunningAfter(dice, draft, true); }
void RunningAfterSystemExclusive(Dice& dice, Draft* draft) { RunningAfter(dice, draft, false); }

void DataBeforeAnyStatus(Dice& dice, Draft* draft) {
  // The first track, whatever format, so these data bytes come before any status in the file.
  Track& track = draft->tracks[0];
  track.insert(track.begin(), Raw(0, {dice.Data(), dice.Data()}));
}

void StatusAmongData(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  TrackEvent& event = track[SomeChannelMessage(dice, &track)];
  // Replaces one data byte, never the status at index 0, with a byte from 0x80 to 0xFF.
  event.body[1 + dice.Below(event.body.size() - 1)] = static_cast<std::uint8_t>(0x80 + dice.Below(128));
}

void WrongMetaLength(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  std::uint8_t type = 0x51;
  std::size_t length = 0;
  // Each case pairs a meta type with lengths other than its own; End of Track gets one or two
  // bytes.
  switch (dice.Below(5)) {
    case 0: type = 0x51, length = dice.Pick<std::size_t>({0, 1, 2, 4, 5}); break;
    case 1: type = 0x54, length = dice.Pick<std::size_t>({0, 4, 6}); break;
    case 2: type = 0x58, length = dice.Pick<std::size_t>({0, 2, 3, 5}); break;
    case 3: type = 0x59, length = dice.Pick<std::size_t>({0, 1, 3}); break;
    default: type = 0x2F, length = dice.Pick<std::size_t>({1, 2}); break;
  }
  Bytes data(length);
  // Data bytes from 1 to 15, never zero.
  for (std::uint8_t& byte : data) byte = static_cast<std::uint8_t>(dice.Between(1, 15));
  InsertAt(&track, SomePlace(dice, track), Meta(0, type, data));
}

void LongMeta(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  const std::uint8_t type = dice.Pick<std::uint8_t>({0x01, 0x05, 0x03, 0x06, 0x02, 0x7F, 0x60});
  // Lengths on both sides of 256, so the length is written as a two-byte number.
  const std::size_t length = dice.Pick<std::size_t>({254, 255, 256, 257, 300, 1000, 4000});
  InsertAt(&track, SomePlace(dice, track), Meta(0, type, Text(dice, length)));
}

// Meta types the reader has no case for, and the sequence number.
void OddMetaType(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  const std::uint8_t type = dice.Pick<std::uint8_t>({0x00, 0x00, 0x0A, 0x0F, 0x10, 0x2E, 0x30, 0x50, 0x52, 0x5F, 0x80, 0x90,
                                                     0xF0, 0xF7, 0xFF});
  InsertAt(&track, SomePlace(dice, track), Meta(0, type, Junk(dice, dice.Pick<std::size_t>({0, 1, 2, 3, 5, 30}))));
}

void SystemExclusiveWithoutEnd(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  // Ends without F7; the fourth byte comes from Data, so it is never F7 either.
  Bytes data = {0x43, 0x10, 0x4C};
  data.push_back(dice.Data());
  InsertAt(&track, SomePlace(dice, track), SystemExclusive(0, 0xF0, data));
}

void EmptySystemExclusive(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  // Half the time a length of zero, half the time F7 alone.
  InsertAt(&track, SomePlace(dice, track), SystemExclusive(0, 0xF0, dice.Percent(50) ? Bytes{} : Bytes{0xF7}));
}

void EscapeEvent(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  // An F7 event whose data is a whole system exclusive message (F0 ... F7), or 30 percent of the
  // time none at all.
  InsertAt(&track, SomePlace(dice, track), SystemExclusive(0, 0xF7, dice.Percent(30) ? Bytes{} : Bytes{0xF0, 0x7E, 0xF7}));
}

void OtherSystemStatus(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  const std::uint8_t status =
      dice.Pick<std::uint8_t>({0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE});
  Bytes body = {status};
  // Two data bytes after F2, one after F1 or F3, none after the rest.
  const int data = status == 0xF2 ? 2 : (status == 0xF1 || status == 0xF3) ? 1 : 0;
  for (int i = 0; i < data; ++i) body.push_back(dice.Data());
  InsertAt(&track, SomePlace(dice, track), Raw(0, body));
}

// A number written longer than it needs, in up to the four bytes a reader takes.
void PaddedNumber(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  // An empty track has no event to pad, so it always gets a meta event whose length takes 2 to 4
  // bytes.
  if (track.empty() || dice.Percent(40)) {
    InsertAt(&track, SomePlace(dice, track), Meta(0, 0x01, Text(dice, dice.Between(0, 9)), dice.Between(2, 4)));
  } else {
    track[dice.Below(track.size())].deltaBytes = dice.Between(2, 4);
  }
}

// Five bytes is one more than a variable-length number may take.
void FiveByteNumber(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  const std::size_t place = SomePlace(dice, track);
  switch (dice.Below(3)) {
    case 0:
      // place equals size only for an empty track or one with no End of Track; with no event there
      // to pad, the case falls through to inserting a meta event.
      if (place < track.size()) {
        track[place].deltaBytes = 5;
        break;
      }
      [[fallthrough]];
    case 1: InsertAt(&track, place, Meta(0, 0x01, Text(dice, 3), 5)); break;
    default: InsertAt(&track, place, SystemExclusive(0, 0xF0, {0x7E, 0xF7}, 5)); break;
  }
}

void FastTempo(Dice& dice, Draft* draft) {
  // Always the first track, where the conductor sits in format 1.
  Track& track = draft->tracks[0];
  InsertAt(&track, SomePlace(dice, track), Tempo(0, dice.Pick<std::uint32_t>({1, 1, 2, 3, 10, 100, 1000, 5000})));
}

void ZeroTempo(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  InsertAt(&track, SomePlace(dice, track), Tempo(0, 0));
}

// A rest of days before an event, or several whose sum passes what an int
// holds; the events after keep their own delta times.
void LongRest(Dice& dice, Draft* draft) {
  // Shifts every event from place on by rest and puts a meta event at previous + rest in front of
  // them, so only that marker carries the rest. With previous at tick 10, the next event at 12 and
  // a rest of 100,000, the marker lands at 100,010 and the next event at 100,012, still 2 ticks
  // on.
  Track& track = SomeTrack(dice, draft);
  const std::uint64_t rest = dice.Pick<std::uint64_t>({0x0FFF'FFFF, 0x0FF0'0000, 0x00FF'FFFF, 0x001F'FFFF, 100'000});
  const int rests = dice.Percent(30) ? dice.Between(8, 10) : 1;
  std::size_t place = SomePlace(dice, track);
  for (int i = 0; i < rests; ++i) {
    const std::uint64_t previous = place == 0 ? 0 : track[place - 1].tick;
    // The events after place are shifted before the marker goes in, so the marker stays ahead of
    // them.
    for (std::size_t j = place; j < track.size(); ++j) track[j].tick += rest;
    TrackEvent mark = Meta(0, dice.Pick<std::uint8_t>({0x01, 0x06}), Text(dice, 2));
    mark.tick = previous + rest;
    track.insert(track.begin() + static_cast<std::ptrdiff_t>(place), std::move(mark));
    ++place;
  }
}

// Many note starts at one tick.
void NoteBurst(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  const int notes = dice.Pick({1000, 2000, 2047, 2048, 2049, 2100, 3000});
  const std::size_t place = SomePlace(dice, track);
  Track burst;
  for (int i = 0; i < notes; ++i) {
    // Channel cycles through all sixteen and the key rises by one every sixteen notes, wrapping at
    // 128.
    burst.push_back(Channel(0, static_cast<std::uint8_t>(0x90 | (i % 16)), {static_cast<std::uint8_t>(i / 16 % 128), 64}));
  }
  // All at the tick of the displaced event, or the last tick when appended.
  const std::uint64_t tick = place < track.size() ? track[place].tick : LastTick(track);
  for (TrackEvent& event : burst) event.tick = tick;
  track.insert(track.begin() + static_cast<std::ptrdiff_t>(place), burst.begin(), burst.end());
}

// About a hundred thousand messages within one second.
void EventFlood(Dice& dice, Draft* draft) {
  Track& track = SomeTrack(dice, draft);
  const int events = dice.Pick({90'000, 99'999, 100'000, 100'001, 120'000});
  // The events are spread over half the budget: event i falls at i × span / events, so with span
  // 144 and 100,000 events about 694 share each tick.
  const std::uint64_t span = std::max<std::uint64_t>(1, draft->budget / 2);
  Track flood;
  for (int i = 0; i < events; ++i) {
    flood.push_back(Channel(static_cast<std::uint64_t>(i) * span / events, 0xB0 | (i % 16), {1, static_cast<std::uint8_t>(i % 128)}));
  }
  // End of Track is taken off first and put back after the sort, at the new last tick.
  if (!track.empty() && IsEndOfTrack(track.back())) track.pop_back();
  track.insert(track.end(), flood.begin(), flood.end());
  SortByTick(&track);
  track.push_back(EndOfTrack(LastTick(track)));
}

void OtherChunkWhereTrackIsDue(Dice& dice, Draft* draft) {
  const std::vector<std::size_t> tracks = TrackChunks(*draft);
  ChunkPlan chunk = OtherChunk(dice);
  CarelessLength(dice, &chunk);
  // Inserting at a track chunk's index puts the new chunk in front of it; 40 percent of the time
  // in front of the first track.
  const std::size_t at = dice.Percent(40) ? tracks.front() : tracks[dice.Below(tracks.size())];
  draft->chunks.insert(draft->chunks.begin() + static_cast<std::ptrdiff_t>(at), std::move(chunk));
}

void OtherChunkAfterTracks(Dice& dice, Draft* draft) {
  ChunkPlan chunk = OtherChunk(dice);
  CarelessLength(dice, &chunk);
  draft->chunks.push_back(std::move(chunk));
}

void NonAsciiChunkName(Dice& dice, Draft* draft) {
  if (dice.Percent(50)) {
    // Sets the high bit on one of four name bytes of a track chunk.
    SomeTrackChunk(dice, draft).name[dice.Below(4)] |= 0x80;
  } else {
    ChunkPlan chunk = OtherChunk(dice);
    chunk.name[dice.Below(4)] = static_cast<std::uint8_t>(0x80 + dice.Below(128));
    // May land anywhere among the chunks, including after the last.
    draft->chunks.insert(draft->chunks.begin() + dice.Below(draft->chunks.size() + 1), std::move(chunk));
  }
}

void TrackLengthShort(Dice& dice, Draft* draft) {
  // The written length falls short of the true one by 1 to 8, never below zero.
  SomeTrackChunk(dice, draft).lengthChange = -dice.Pick<std::int64_t>({1, 1, 1, 2, 2, 3, 4, 5, 8});
}

void TrackLengthLong(Dice& dice, Draft* draft) {
  // Half the time the last track chunk, where the extra length runs into the file's end or its
  // tail.
  ChunkPlan& chunk = dice.Percent(50) ? draft->chunks[TrackChunks(*draft).back()] : SomeTrackChunk(dice, draft);
  chunk.lengthChange = dice.Pick<std::int64_t>({1, 1, 2, 3, 4, 10, 100});
}

// The last track's length runs past the file's end; its End of Track is inside.
void LastTrackPastTheEnd(Dice& dice, Draft* draft) {
  ChunkPlan& chunk = draft->chunks[TrackChunks(*draft).back()];
  // With End of Track removed, the declared length is the only thing to stop reading.
  if (dice.Percent(25)) {
    // Nothing then stops the reader before the file's end.
    Track& track = draft->tracks[static_cast<std::size_t>(chunk.track)];
    if (!track.empty() && IsEndOfTrack(track.back())) track.pop_back();
  }
  if (dice.Percent(60)) {
    chunk.lengthChange = dice.Pick<std::int64_t>({1, 2, 10, 1000});
  } else {
    chunk.lengthField = dice.Pick<std::uint32_t>({0x7FFF'FFFF, 0x00FF'FFFF, 0x7FFF'FFF0, 0x8000'0000});
  }
}

void NegativeTrackLength(Dice& dice, Draft* draft) {
  ChunkPlan& chunk = dice.Percent(50) ? draft->chunks[TrackChunks(*draft).back()] : SomeTrackChunk(dice, draft);
  // Lengths with the high bit set, read as negative by a signed reader.
  chunk.lengthField = dice.Pick<std::uint32_t>({0xFFFF'FFFF, 0xFFFF'FFFC, 0x8000'0000, 0xFFFF'FF00});
}

// A length of 0 before the track's events, or a track that is truly empty.
void ZeroTrackLength(Dice& dice, Draft* draft) {
  ChunkPlan& chunk = SomeTrackChunk(dice, draft);
  if (dice.Percent(50)) {
    // A cleared track writes a body of zero bytes; a length field of 0 instead leaves the events
    // in place after it.
    draft->tracks[static_cast<std::size_t>(chunk.track)].clear();
  } else {
    chunk.lengthField = 0;
  }
}

void LooseBytes(Dice& dice, Draft* draft) {
  ChunkPlan& chunk = draft->chunks[dice.Below(draft->chunks.size())];
  const int count = dice.Between(1, 3);
  // Bytes ahead of a chunk's name; the choices include M and the FF 2F pair.
  for (int i = 0; i < count; ++i) chunk.before.push_back(dice.Pick<std::uint8_t>({0x00, 'M', 0xFF, 0x2F}));
}

void BytesAfterLastChunk(Dice& dice, Draft* draft) {
  // 30 percent of the time a track chunk name followed by just two bytes of its four-byte length;
  // otherwise 1 to 40 random bytes.
  draft->tail = dice.Percent(30) ? Bytes{'M', 'T', 'r', 'k', 0, 0} : Junk(dice, dice.Between(1, 40));
}

void FileCut(Dice& dice, Draft* draft) {
  // Both cuts are cleared, so a second FileCut replaces the first.
  draft->cutInHeader.reset();
  draft->cutPermille.reset();
  if (dice.Percent(15)) {
    // The header is 14 bytes, four for the magic, four for its length and six of fields, so 0 to
    // 13 always ends the file inside it.
    draft->cutInHeader = dice.Below(14);
  } else {
    // Thousandths of what follows the header: 500 on 1,000 bytes after it keeps 500.
    draft->cutPermille = dice.Below(1000);
  }
}

void HeaderLength(Dice& dice, Draft* draft) {
  draft->headerLength = dice.Pick<std::uint32_t>({0x0000'0106, 0x0100'0006, 0xFFFF'FF06, 7, 8, 5, 0, 0xFFFF'FFFF});
  if (dice.Percent(50)) {
    // Half the time the header gets the extra bytes that its length asks for: 0x106 gets 0x100, 7
    // gets 1, 8 gets 2; any other length gets none.
    const std::uint32_t extra = draft->headerLength == 0x0000'0106 ? 0x100 : draft->headerLength == 7 ? 1 : draft->headerLength == 8 ? 2 : 0;
    draft->headerExtra = Bytes(extra, 0);
  }
}

void OddFormat(Dice& dice, Draft* draft) {
  draft->format = dice.Pick<std::uint16_t>({3, 0x7F, 0x80, 0xFF, 0x0100, 0x0102, 0x8001, 0xFFFF, 0, 2});
}

void TrackCount(Dice& dice, Draft* draft) {
  // The counts below are set relative to the track chunks there are: one fewer, one or two more,
  // or that many plus 0x100.
  const std::uint16_t tracks = static_cast<std::uint16_t>(TrackChunks(*draft).size());
  draft->count = dice.Pick<std::uint16_t>({0, 0, static_cast<std::uint16_t>(tracks - 1), static_cast<std::uint16_t>(tracks + 1),
                                           static_cast<std::uint16_t>(tracks + 2), 127, 128, 129, 255, 256,
                                           static_cast<std::uint16_t>(0x100 + tracks), 0x0180, 0x8001, 0xFFFF});
}

void OddDivision(Dice& dice, Draft* draft) {
  draft->division = dice.Pick<std::uint16_t>({0, 0, 0, 0x7FFF, 0x8000, 0xE728, 0xE250, 0x80FF, 0xFF00});
}

void NotMidi(Dice& dice, Draft* draft) {
  const char* magic = dice.Pick<const char*>({"MThD", "RIFF", "MTrk", "Mthd"});
  std::copy(magic, magic + 4, draft->magic.begin());
}

// weight sets a twist's odds: its share of all the weights.
struct Twist {
  const char* name;
  int weight;
  void (*apply)(Dice&, Draft*);
};

// Applied in this order: what replaces the tracks first, then what changes
// their events, their chunks, the header, and last the cut.
constexpr Twist Twists[] = {
    {"many tracks", 6, ManyTracks},
    {"no End of Track", 8, DropEndOfTrack},
    {"End of Track with a length", 4, EndOfTrackWithLength},
    {"events after End of Track", 6, EventsAfterEnd},
    {"running status into the next track", 8, RunningIntoNextTrack},
    {"data bytes after the previous track's End of Track", 6, DataAfterPreviousEnd},
    {"running status after a meta event", 8, RunningAfterMeta},
    {"running status after a system exclusive", 6, RunningAfterSystemExclusive},
    {"data bytes before any status", 4, DataBeforeAnyStatus},
    {"status byte among data bytes", 10, StatusAmongData},
    {"meta event of the wrong length", 10, WrongMetaLength},
    {"long meta event", 8, LongMeta},
    {"odd meta type", 6, OddMetaType},
    {"system exclusive without F7", 6, SystemExclusiveWithoutEnd},
    {"empty system exclusive", 6, EmptySystemExclusive},
    {"F7 escape", 4, EscapeEvent},
    {"other system status", 6, OtherSystemStatus},
    {"padded number", 8, PaddedNumber},
    {"five-byte number", 4, FiveByteNumber},
    {"fast tempo", 8, FastTempo},
    {"tempo of zero", 4, ZeroTempo},
    {"long rest", 2, LongRest},
    {"burst of notes", 4, NoteBurst},
    {"flood of events", 1, EventFlood},
    {"other chunk where a track is due", 8, OtherChunkWhereTrackIsDue},
    {"other chunk after the tracks", 8, OtherChunkAfterTracks},
    {"non-ASCII chunk name", 4, NonAsciiChunkName},
    {"track length short", 12, TrackLengthShort},
    {"track length long", 10, TrackLengthLong},
    {"last track past the file's end", 10, LastTrackPastTheEnd},
    {"negative track length", 4, NegativeTrackLength},
    {"zero track length", 4, ZeroTrackLength},
    {"loose bytes between chunks", 4, LooseBytes},
    {"bytes after the last chunk", 6, BytesAfterLastChunk},
    {"file cut short", 8, FileCut},
    {"header length", 6, HeaderLength},
    {"odd format", 6, OddFormat},
    {"track count", 10, TrackCount},
    {"odd division", 6, OddDivision},
    {"not a MIDI file", 2, NotMidi},
};
// The number of twists in the table; twist indices run from 0 to this minus one.
constexpr int TwistRows = static_cast<int>(sizeof Twists / sizeof Twists[0]);

// Walks the weights down from a roll below their sum: with the first two weights 6 and 8, a roll
// of 10 passes the first (10 - 6 = 4) and stops at the second, index 1.
int PickTwist(Dice& dice) {
  int total = 0;
  for (const Twist& twist : Twists) total += twist.weight;
  int roll = static_cast<int>(dice.Below(static_cast<std::uint64_t>(total)));
  for (int i = 0; i < TwistRows; ++i) {
    if (roll < Twists[i].weight) return i;
    roll -= Twists[i].weight;
  }
  return TwistRows - 1;
}

// running starts at 0 for each track, so every track's first channel message keeps its status.
Bytes TrackBytes(const Track& track, bool runningStatus) {
  Bytes out;
  std::uint64_t previous = 0;
  std::uint8_t running = 0;
  for (const TrackEvent& event : track) {
    // An event whose tick falls behind the previous one is written with a delta of 0 instead of a
    // negative one.
    const std::uint64_t tick = std::max(event.tick, previous);
    PutNumber(&out, tick - previous, event.deltaBytes);
    previous = tick;
    const bool leaveOutStatus = runningStatus && event.channel && event.body[0] == running;
    out.insert(out.end(), event.body.begin() + (leaveOutStatus ? 1 : 0), event.body.end());
    // Only a channel message sets the running status; anything else clears it, so a meta or system
    // exclusive event forces the next status to be written.
    running = event.channel ? event.body[0] : 0;
  }
  return out;
}

Bytes FileBytes(const Draft& draft) {
  Bytes out(draft.magic.begin(), draft.magic.end());
  PutBig(&out, draft.headerLength, 4);
  PutBig(&out, draft.format, 2);
  // The default count is of track chunks in the plan, so other-named chunks do not add to it.
  PutBig(&out, draft.count.value_or(static_cast<std::uint16_t>(TrackChunks(draft).size())), 2);
  PutBig(&out, draft.division, 2);
  out.insert(out.end(), draft.headerExtra.begin(), draft.headerExtra.end());
  // The end of the header as written, extra bytes included, from which cutPermille measures.
  const std::size_t headerEnd = out.size();
  for (const ChunkPlan& chunk : draft.chunks) {
    out.insert(out.end(), chunk.before.begin(), chunk.before.end());
    out.insert(out.end(), chunk.name.begin(), chunk.name.end());
    const Bytes body = chunk.track >= 0 ? TrackBytes(draft.tracks[chunk.track], draft.runningStatus) : chunk.body;
    // True length 20 with lengthChange -3 gives 17; with -30 it gives 0, not a negative.
    const std::int64_t length = std::max<std::int64_t>(0, static_cast<std::int64_t>(body.size()) + chunk.lengthChange);
    // lengthField, when set, is written as is and ignores the true length.
    PutBig(&out, chunk.lengthField.value_or(static_cast<std::uint32_t>(length)), 4);
    out.insert(out.end(), body.begin(), body.end());
  }
  out.insert(out.end(), draft.tail.begin(), draft.tail.end());
  if (draft.cutInHeader) {
    out.resize(std::min<std::size_t>(out.size(), *draft.cutInHeader));
  } else if (draft.cutPermille) {
    // Truncates only; the product is at most the bytes after the header, so the file never grows.
    out.resize(headerEnd + (out.size() - headerEnd) * *draft.cutPermille / 1000);
  }
  return out;
}

}  // namespace

Piece MakePiece(std::uint64_t seed, std::uint64_t index) {
  // Both halves come from fresh dice, so a piece depends on its seed and index alone, and main can
  // remake it by index after a worker is done with it.
  Dice dice(Dice(seed).Next() ^ Dice(~index).Next());
  Draft draft = SoundPiece(dice);
  Piece piece;
  const int roll = dice.Below(100);
  // 40 percent of pieces get no twist, 35 percent one, 17 percent two, 8 percent three; the same
  // twist may be picked more than once.
  const int twists = roll < 40 ? 0 : roll < 75 ? 1 : roll < 92 ? 2 : 3;
  for (int i = 0; i < twists; ++i) piece.twists.push_back(PickTwist(dice));
  // Sorting applies the twists in table order, whatever order they were picked in.
  std::sort(piece.twists.begin(), piece.twists.end());
  for (int twist : piece.twists) Twists[twist].apply(dice, &draft);
  piece.bytes = FileBytes(draft);
  return piece;
}

int TwistCount() { return TwistRows; }

// twist must be an index from 0 to TwistCount() - 1.
const char* TwistName(int twist) { return Twists[twist].name; }

}  // namespace midi_differential
