#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/common/midi_check.h"
#include "tests/support/midi_pieces.h"

// The MIDI check times a piece on FluidSynth's player clock: a step every 64
// frames at 44,100 Hz, each sending every event up to the tick that the tempo
// in force at the step's start reaches, a tempo counting from the step after
// it. Here FluidSynth itself plays the pieces, set up as SDL2_mixer sets it
// up, 64 frames a call, and the note starts it sends are counted per step.
namespace {

using midi_pieces::Bytes;

struct Steps {
  std::vector<int> notes;  // note starts sent at each step
  int total = 0;
};

struct Counter {
  fluid_synth_t* synth = nullptr;
  int notes = 0;
};

int CountNoteStart(void* data, fluid_midi_event_t* event) {
  Counter* counter = static_cast<Counter*>(data);
  if (fluid_midi_event_get_type(event) == 0x90 && fluid_midi_event_get_velocity(event) != 0) ++counter->notes;
  return fluid_synth_handle_midi_event(counter->synth, event);
}

// The note starts of each of the first `steps` steps of a play.
Steps PlayOnFluidSynth(const Bytes& piece, int steps) {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", 44'100.0);
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = new_fluid_player(synth);
  Counter counter;
  counter.synth = synth;
  fluid_player_set_playback_callback(player, CountNoteStart, &counter);
  fluid_player_add_mem(player, piece.data(), piece.size());
  fluid_player_set_loop(player, 1);
  fluid_player_play(player);
  Steps result;
  std::int16_t frames[2 * 64];
  for (int step = 0; step < steps; ++step) {
    const int before = counter.notes;
    fluid_synth_write_s16(synth, 64, frames, 0, 2, frames, 1, 2);
    result.notes.push_back(counter.notes - before);
  }
  result.total = counter.notes;
  delete_fluid_player(player);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return result;
}

Bytes Tempo(std::uint32_t delta, std::uint32_t microsecondsPerQuarter) {
  return {static_cast<std::uint8_t>(delta), 0xFF, 0x51, 0x03, static_cast<std::uint8_t>(microsecondsPerQuarter >> 16),
          static_cast<std::uint8_t>(microsecondsPerQuarter >> 8), static_cast<std::uint8_t>(microsecondsPerQuarter)};
}

// Tempos at ticks 0 and 1, then `notes` note starts one tick apart from tick 2.
Bytes TwoTemposThenNotes(int division, std::uint32_t first, std::uint32_t second, int notes) {
  Bytes events = Tempo(0, first);
  const Bytes then = Tempo(1, second);
  events.insert(events.end(), then.begin(), then.end());
  events.insert(events.end(), {0x01, 0x90, 0x3C, 0x64});
  for (int i = 1; i < notes; ++i) events.insert(events.end(), {0x01, static_cast<std::uint8_t>(i % 128), 0x64});
  events.insert(events.end(), {0x00, 0xFF, 0x2F, 0x00});
  return midi_pieces::Piece(0, division, {events});
}

int Most(const std::vector<int>& counts) {
  int most = 0;
  for (const int count : counts) most = count > most ? count : most;
  return most;
}

TEST(SynthesizerClockTest, AFastTempoRunsToThePlayersNextStepAndTheCheckSeesItSo) {
  const int notes = plat::MidiBurstNotes + 1;
  // 1 us a quarter at 32,767 ticks a quarter reaches 32 million ticks in the
  // player's second step, at 1 ms: every note comes in it, although the file
  // sets the slowest tempo at tick 1.
  const Bytes trap = TwoTemposThenNotes(0x7FFF, 1, 0xFF'FFFF, notes);
  const Steps trapSteps = PlayOnFluidSynth(trap, 4);
  EXPECT_EQ(trapSteps.notes[0], 0);
  EXPECT_EQ(trapSteps.notes[1], notes);
  EXPECT_STREQ(plat::MidiPieceTrouble(trap.data(), trap.size()), "too many notes start at once");

  // A millisecond a tick (500 ticks a quarter at 500,000 us) for the first
  // tempo: the second step reaches tick 1, and the slowest tempo holds from
  // there. One note in 16.8 s / 500 = 33.6 ms.
  const Bytes gentle = TwoTemposThenNotes(500, 500'000, 0xFF'FFFF, notes);
  const Steps gentleSteps = PlayOnFluidSynth(gentle, 200);
  EXPECT_LE(Most(gentleSteps.notes), 1);
  EXPECT_GE(gentleSteps.total, 5);
  EXPECT_EQ(plat::MidiPieceTrouble(gentle.data(), gentle.size()), nullptr);
}

TEST(SynthesizerClockTest, EventsFallDueAtTheFirstStepAtOrAfterTheirTime) {
  // A tick a millisecond, a note start at every tick: the steps fall at 0, 1,
  // 2, 4, 5, 7, 8, 10, 11 ... ms, so a step that skips a millisecond sends two.
  Bytes events{0x00, 0x90, 0x3C, 0x64};
  for (int i = 1; i < 40; ++i) events.insert(events.end(), {0x01, static_cast<std::uint8_t>(0x30 + i % 24), 0x64});
  events.insert(events.end(), {0x00, 0xFF, 0x2F, 0x00});
  const Bytes piece = midi_pieces::Piece(0, 500, {events});
  const Steps steps = PlayOnFluidSynth(piece, 10);
  EXPECT_EQ(steps.notes, (std::vector<int>{1, 1, 1, 2, 1, 2, 1, 2, 1, 2}));
  const plat::MidiPieceReading reading = plat::ReadMidiPiece(piece.data(), piece.size());
  EXPECT_EQ(reading.trouble, nullptr);
  EXPECT_EQ(reading.noteStarts, 40);
}

}  // namespace
