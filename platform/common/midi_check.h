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

// Reads a piece as the synthesizer's reader and player would. Two passes over
// the bytes and a few kilobytes of stack, whatever the piece holds; nothing
// outside [bytes, bytes + size) is read.
MidiPieceReading ReadMidiPiece(const std::uint8_t* bytes, std::size_t size);

// ReadMidiPiece's trouble alone.
const char* MidiPieceTrouble(const std::uint8_t* bytes, std::size_t size);

// The synthesizer's player holds 128 tracks, but its reader takes the track
// count's low byte as a signed one: a count of 128 or more loads no track.
inline constexpr int MidiMaxTracks = 127;

// The limits below are measured on the synthesizer as the mixer drives it:
// 44,100 frames a second, its player stepping every 64 frames.
// (Figures and limits are written in midi_check.cpp's first lines.)
inline constexpr int MidiBurstNotes = 2048;  // note starts within one burst window
inline constexpr std::int64_t MidiBurstWindowMicroseconds = 10'000;
inline constexpr int MidiRateEvents = 100'000;  // events sent on within one rate window
inline constexpr int MidiRateWindowMilliseconds = 1'000;
inline constexpr int MidiLoadEvents = 200'000;  // events the reader keeps

}  // namespace plat
