/*
 * Turns the hand-written music notation into MIDI events. PitchClass reads a letter and an
 * optional sharp or flat, KeyOf adds the octave to make a MIDI key, and ChordTones builds a
 * chord's keys from a root in octave 3 and a quality suffix. PlayLine walks a line of
 * space-separated tokens, writing one note to the track for each token that is not a rest and
 * moving the tick on. Any malformed name goes to Fail, which prints its kind and text to stderr
 * and aborts.
 */
#include "tools/assets/score.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace art {
namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
  std::fprintf(stderr, "score: bad %.*s \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(text.size()), text.data());
  std::abort();
}

// Pitch class and the length of its name ("C" 1, "F#" 2).
int PitchClass(std::string_view name, std::size_t* used) {
  // Indexed by the letter minus 'A', so the table runs A to G.
  static constexpr int kNatural[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') Fail("note", name);
  int pc = kNatural[name[0] - 'A'];
  *used = 1;
  if (name.size() > 1 && name[1] == '#') {
    ++pc;
    *used = 2;
  } else if (name.size() > 1 && name[1] == 'b') {
    --pc;
    *used = 2;
  }
  // Adding 12 before the modulo keeps a flat on C, which gives -1, at 11.
  return (pc + 12) % 12;
}

}  // namespace

int KeyOf(std::string_view note) {
  std::size_t used = 0;
  int pc = PitchClass(note, &used);
  // Cb and B# cross the octave line; the names here never use them.
  std::string octave(note.substr(used));
  if (octave.empty() || !std::isdigit(static_cast<unsigned char>(octave[0]))) Fail("note", note);
  // Octave -1 starts at key 0. "C4" gives 12 * 5 + 0 = 60, and "F#5" gives 12 * 6 + 6 = 78.
  return 12 * (std::atoi(octave.c_str()) + 1) + pc;
}

std::vector<int> ChordTones(std::string_view name) {
  std::size_t used = 0;
  // The root falls in 48..59. "B7" gives 59, 63, 66 and 69.
  int root = 48 + PitchClass(name, &used);
  std::string_view quality = name.substr(used);
  if (quality.empty()) return {root, root + 4, root + 7};
  if (quality == "m") return {root, root + 3, root + 7};
  if (quality == "7") return {root, root + 4, root + 7, root + 10};
  if (quality == "m7") return {root, root + 3, root + 7, root + 10};
  if (quality == "dim") return {root, root + 3, root + 6};
  if (quality == "sus4") return {root, root + 5, root + 7};
  // Fail never returns, so no value is needed after it.
  Fail("chord", name);
}

std::uint32_t PlayLine(MidiTrack& track, std::uint32_t tick, int channel, std::string_view line,
                       std::uint32_t step, int velocity, double legato) {
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    if (pos >= line.size()) break;
    std::size_t end = line.find(' ', pos);
    if (end == std::string_view::npos) end = line.size();
    std::string_view token = line.substr(pos, end - pos);
    pos = end;
    std::string_view pitch = token;
    int units = 1;
    if (std::size_t slash = token.find('/'); slash != std::string_view::npos) {
      pitch = token.substr(0, slash);
      // A length that is not a number reads as 0 and is rejected below.
      units = std::atoi(std::string(token.substr(slash + 1)).c_str());
      if (units <= 0) Fail("length", token);
    }
    // Length in ticks: with step 120, "F#5/3" lasts 360.
    std::uint32_t length = step * static_cast<std::uint32_t>(units);
    if (pitch != "r") {
      // The held part is shortened by legato: 360 * 0.92 = 331.2, which rounds to 331. At least
      // one tick is held, so a very short note still sounds.
      auto held = static_cast<std::uint32_t>(std::lround(length * legato));
      track.Note(tick, held > 0 ? held : 1, channel, KeyOf(pitch), velocity);
    }
    // The tick moves on by the full length for notes and rests alike, so the legato shortfall
    // becomes a gap before the next note.
    tick += length;
  }
  return tick;
}

void SetUp(MidiTrack& track, int channel, int program, int volume, int pan) {
  // On the drum channel the program picks the kit (0 = standard).
  track.Program(0, channel, program);
  // Controllers 7 and 10 are the MIDI channel volume and pan.
  track.Control(0, channel, 7, volume);
  track.Control(0, channel, 10, pan);
}

}  // namespace art
