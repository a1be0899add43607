#pragma once

#include <cstddef>
#include <cstdint>

// One piece played on the installed FluidSynth the way SDL2_mixer 2.6.2 plays
// music: fresh settings at 44,100 frames a second, a synthesizer, a player
// given the file's bytes (fluid_player_add_mem), played once, then 4,096
// frames mixed at a time. The player keeps its default clock, the frames
// written ("sample"), which moves it on every 64 frames.
namespace midi_differential {

struct SynthOptions {
  const char* soundFont = nullptr;  // none by default: the reader and player are what is compared
  double capSeconds = 30;           // of music mixed, at most
};

// What FluidSynth made of a piece. Plain data: it is sent whole through a
// pipe from the process that played the piece.
struct SynthOutcome {
  bool loaded = false;    // still playing after the first mix: the reader took the file
  bool finished = false;  // every event sent, or the player stopped, within the cap
  bool hung = false;      // gave no answer within the time limit
  bool crashed = false;   // the process playing it died
  int loadErrors = 0;     // error lines logged while the file was read
  char firstError[160] = {};
  std::int64_t sent = 0;        // events handed to the playback callback
  std::int64_t noteStarts = 0;  // note-ons of velocity above 0 among them
  std::int32_t totalTicks = 0;  // fluid_player_get_total_ticks once read
  // The player's own lists (-1 when they could not be read): its tracks and
  // the events they keep, End of Track events included.
  std::int32_t tracks = -1;
  std::int64_t events = -1;
  std::int64_t sendableKept = -1;    // those events but End of Track: what the player sends in the end
  std::int64_t noteStartsKept = -1;  // note-ons of velocity above 0 among them
  std::int64_t framesMixed = 0;
};

SynthOutcome PlayOnSynth(const std::uint8_t* bytes, std::size_t size, const SynthOptions& options);

}  // namespace midi_differential
