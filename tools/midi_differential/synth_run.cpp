#include "tools/midi_differential/synth_run.h"

#include <fluidsynth.h>

#include <cstdio>
#include <cstring>

namespace midi_differential {
namespace {

constexpr int MixFrames = 4096;  // what the mixer asks for at a time
constexpr double FramesPerSecond = 44'100;

// FluidSynth 2.3.1's player, track and event records (its fluid_midi.h), as
// far as they are read here: the tracks the reader loaded and the events each
// one keeps. Nothing in the library's interface tells these. They are read
// only from a library that says it is 2.3.1 and reads a trial file as
// expected (ListsReadable).
struct PlayerEvent {
  PlayerEvent* next;
  void* paramptr;
  unsigned int dtime;
  unsigned int param1;
  unsigned int param2;
  unsigned char type;
  unsigned char channel;
};
struct PlayerTrack {
  char* name;
  int num;
  PlayerEvent* first;
  PlayerEvent* cur;  // the next to send; none once the track has been played through
  PlayerEvent* last;
  unsigned int ticks;
};
struct PlayerHead {
  int status;
  int stopping;
  int ntracks;
  PlayerTrack* track[128];
};

struct Counts {
  std::int64_t sent = 0;
  std::int64_t noteStarts = 0;
  fluid_synth_t* synth = nullptr;
};

// The player's own sender, fluid_synth_handle_midi_event, after counting.
int CountEvent(void* data, fluid_midi_event_t* event) {
  Counts* counts = static_cast<Counts*>(data);
  ++counts->sent;
  if (fluid_midi_event_get_type(event) == 0x90 && fluid_midi_event_get_velocity(event) != 0) ++counts->noteStarts;
  return fluid_synth_handle_midi_event(counts->synth, event);
}

// Error lines land in the outcome of the piece being read; the rest are dropped.
SynthOutcome* loggingFor = nullptr;

void KeepErrorLine(int level, const char* message, void*) {
  if (loggingFor == nullptr || (level != FLUID_PANIC && level != FLUID_ERR)) return;
  if (loggingFor->loadErrors++ == 0) {
    std::snprintf(loggingFor->firstError, sizeof loggingFor->firstError, "%s", message);
  }
}

void CatchLog() {
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, KeepErrorLine, nullptr);
}

bool AllTracksPlayed(const PlayerHead* player) {
  for (int i = 0; i < player->ntracks; ++i) {
    if (player->track[i] != nullptr && player->track[i]->cur != nullptr) return false;
  }
  return true;
}

void CountKept(const PlayerHead* player, SynthOutcome* outcome) {
  outcome->tracks = player->ntracks;
  outcome->events = 0;
  outcome->sendableKept = 0;
  outcome->noteStartsKept = 0;
  for (int i = 0; i < player->ntracks; ++i) {
    if (player->track[i] == nullptr) continue;
    for (const PlayerEvent* event = player->track[i]->first; event != nullptr; event = event->next) {
      ++outcome->events;
      if (event->type != 0x2F) ++outcome->sendableKept;
      if (event->type == 0x90 && event->param2 != 0) ++outcome->noteStartsKept;
    }
  }
}

SynthOutcome Play(const std::uint8_t* bytes, std::size_t size, const SynthOptions& options, bool readLists);

// A trial file of two tracks, of 3 and 2 events, at 96 ticks a quarter note.
bool ListsReadable() {
  int major = 0, minor = 0, micro = 0;
  fluid_version(&major, &minor, &micro);
  if (major != 2 || minor != 3 || micro != 1) return false;
  static const std::uint8_t trial[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0, 96,
                                       'M', 'T', 'r', 'k', 0, 0, 0, 12, 0, 0x90, 60, 100, 96, 0x80, 60, 0, 0, 0xFF, 0x2F, 0,
                                       'M', 'T', 'r', 'k', 0, 0, 0, 8, 5, 0xC0, 3, 7, 0xFF, 0x2F, 0, 0};
  SynthOptions quick;
  quick.capSeconds = 0;
  const SynthOutcome outcome = Play(trial, sizeof trial, quick, true);
  return outcome.loaded && outcome.tracks == 2 && outcome.events == 5 && outcome.totalTicks == 96;
}

SynthOutcome Play(const std::uint8_t* bytes, std::size_t size, const SynthOptions& options, bool readLists) {
  SynthOutcome outcome;
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", FramesPerSecond);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (options.soundFont != nullptr) fluid_synth_sfload(synth, options.soundFont, 1);
  fluid_player_t* player = new_fluid_player(synth);
  Counts counts;
  counts.synth = synth;
  fluid_player_set_playback_callback(player, CountEvent, &counts);
  fluid_player_add_mem(player, bytes, size);
  fluid_player_set_loop(player, 1);
  fluid_player_play(player);

  static std::int16_t frames[2 * MixFrames];
  const std::int64_t capFrames = static_cast<std::int64_t>(options.capSeconds * FramesPerSecond);
  const PlayerHead* lists = readLists ? reinterpret_cast<const PlayerHead*>(player) : nullptr;

  // The file is read in the first mix, at the player's first step.
  loggingFor = &outcome;
  fluid_synth_write_s16(synth, MixFrames, frames, 0, 2, frames, 1, 2);
  loggingFor = nullptr;
  outcome.framesMixed = MixFrames;
  // A file that loads plays on for two seconds at least (the player waits for
  // the sound to die away); one the reader fails leaves it done at once.
  outcome.loaded = fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
  if (outcome.loaded) {
    outcome.totalTicks = fluid_player_get_total_ticks(player);
    if (lists != nullptr) CountKept(lists, &outcome);
    while (true) {
      if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) {
        outcome.finished = true;
        break;
      }
      // Every event is sent once each track has been played through. Without
      // the lists: once the player's tick has passed the last event's, as an
      // event falls due in the step that reaches its tick (a total past what
      // an int holds comes out short, and the piece is then cut short too).
      const bool allSent = lists != nullptr ? AllTracksPlayed(lists)
                                            : outcome.totalTicks >= 0 &&
                                                  fluid_player_get_current_tick(player) > outcome.totalTicks;
      if (allSent) {
        outcome.finished = true;
        break;
      }
      if (outcome.framesMixed >= capFrames) break;
      fluid_synth_write_s16(synth, MixFrames, frames, 0, 2, frames, 1, 2);
      outcome.framesMixed += MixFrames;
    }
  } else {
    outcome.finished = true;
  }
  outcome.sent = counts.sent;
  outcome.noteStarts = counts.noteStarts;

  delete_fluid_player(player);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return outcome;
}

}  // namespace

SynthOutcome PlayOnSynth(const std::uint8_t* bytes, std::size_t size, const SynthOptions& options) {
  static const bool logCaught = (CatchLog(), true);
  static const bool listsReadable = ListsReadable();
  (void)logCaught;
  return Play(bytes, size, options, listsReadable);
}

}  // namespace midi_differential
