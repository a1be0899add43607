#pragma once

#include <cstddef>
#include <cstdint>

// Whether the synthesizer (FluidSynth 2.3, through SDL2_mixer; the headless
// sequencer asks the same) can play a Standard MIDI File as it stands. The
// synthesizer reads a piece only once its play has started, on the mixer's
// thread, and the game's thread waits on the mixer: a piece it cannot read, or
// one that asks for more work than it can do in time, must be turned away
// before it is handed over.
namespace plat {

// What the synthesizer would make of a piece.
struct MidiPieceReading {
  // nullptr when the piece may be handed over; otherwise why not, as a short
  // phrase (a static string) that completes "the music X cannot be played
  // (...)".
  const char* trouble = nullptr;
  // Whether the piece was refused for the work it asks of the synthesizer
  // (its events, how many fall due at once or in a second, how long it is)
  // rather than because the synthesizer cannot read it.
  bool overLimit = false;
  // What the synthesizer's reader holds once it has read the piece: its
  // tracks, the events it keeps (End of Track events included), how many of
  // those its player sends on (all but End of Track), the note starts among
  // them, and the longest track's length in ticks. Complete only for a piece
  // that may be handed over.
  int tracks = 0;
  std::int64_t events = 0;
  std::int64_t sentEvents = 0;
  std::int64_t noteStarts = 0;
  std::int64_t lastTick = 0;
};

// Reads a piece as the synthesizer's reader and player would: one pass over
// the bytes and one over the events kept (at most MidiLoadEvents, in a fixed
// pool), with a few tens of kilobytes of stack, whatever the piece holds.
// Nothing outside [bytes, bytes + size) is read. For the game's thread: one
// check at a time.
MidiPieceReading ReadMidiPiece(const std::uint8_t* bytes, std::size_t size);

// ReadMidiPiece's trouble alone.
const char* MidiPieceTrouble(const std::uint8_t* bytes, std::size_t size);

// The synthesizer's player holds 128 tracks, but its reader takes the track
// count's low byte as a signed one: a count of 128 or more loads no track.
inline constexpr int MidiMaxTracks = 127;

// How much a piece may ask of the synthesizer, as the mixer drives it: 44,100
// frames a second, 1,024 a call (23 ms) as the game opens the device, the
// player stepping every 64 frames (every 1.45 ms) and sending at each step
// every event its tempo has reached.
//
// Each note start costs a voice (there are 256; when all are sounding an
// older one is cut off) and each event some work in the mix it falls due in.
// Rendered with the TimGM6mb SoundFont, 4,096 frames a call, one core of the
// machine the game is built on needed per second of music:
//   0.27-0.47 s  sixteen channels starting a note at every tick and ending it
//                at the next, 960 ticks a quarter at 120 beats a minute
//                (61,440 events a second, at most 320 note starts in 10 ms);
//   0.38-0.61 s  100,000 events a second, as the same at 1,562 ticks a quarter
//                or as 2,048 note starts at once every 20.5 ms;
//   0.65-0.97 s  200,000 a second; 1.15-1.43 s at 400,000.
// A burst of note starts at one instant took the mix it fell in 9 ms for 320
// notes, 15-24 ms for 2,048 (about one of the game's 23 ms mixes), 58-98 ms
// for 16,384. The burst and rate limits sit between what plays and what
// cannot: 2,048 note starts in 10 ms is 6 times the busiest piece above, and
// costs one late mix at most rather than a stall; 100,000 events a second is
// 1.6 times that piece and half of what one core renders in time.
inline constexpr int MidiBurstNotes = 2048;  // note starts within one burst window
inline constexpr std::int64_t MidiBurstWindowMicroseconds = 10'000;
inline constexpr int MidiRateEvents = 100'000;  // events sent on within one rate window
inline constexpr int MidiRateWindowMilliseconds = 1'000;

// The synthesizer reads the whole piece into a list of its own in the first
// mix of every play, the mixer held all the while, keeping every channel
// message, system exclusive message with data, text, lyric, tempo and End of
// Track; the bytes of a system exclusive message, a text or a lyric it copies
// into a block of their own. That first mix took, in processor time on the
// machine the game is built on (five plays each, 4,096 frames a mix, events
// one tick apart):
//   200,000 notes                      30-40 ms
//   200,000 empty texts                49-67 ms
//   200,000 texts of 79 bytes          82-114 ms
//   200,000 system exclusives of 79    83-113 ms
//   200,000 markers (read, not kept)   2-3 ms
//   1,000,000 notes, control changes or empty texts  180-450 ms
// holding 48 bytes an event, 80 a text. Counting an event whose bytes are
// copied twice, 200,000 load in about 60 ms at most: more than ten times the
// events of the busiest piece of music found in the wild (17,836).
inline constexpr int MidiLoadEvents = 200'000;  // events the reader keeps, weighed
inline constexpr int MidiLoadCopiedEventWeight = 2;

}  // namespace plat
