/*
 * Builds the ending theme as six MIDI tracks over one 20-bar chord chart. A conductor track sets
 * tempo and metre, a piano plays a melody from per-bar note strings, a second piano plays broken
 * chords, and a bass plays two notes per bar. Strings come in from bar 8 and brushed drums play
 * bars 10 to 17. Each track takes its tones from ChordTones and its set-up from SetUp, and
 * EncodeSmf closes every track at 20 bars.
 */
#include "tools/assets/music.h"
#include "tools/assets/score.h"

// "QUOLT2": the ending theme, C major, 80 beats per minute, 20 bars (60 s):
// piano over strings, brushed drums only in the second half. It keeps
// looping over the title after the ending, so it stays gentle.
namespace art {
namespace {

constexpr int kTicksPerQuarter = 480;
// With 480 ticks per quarter, an eighth is 240 ticks and a 4/4 bar is 1920, so the loop point
// falls at 20 × 1920 = 38400.
constexpr std::uint32_t kEighth = 240, kBar = 1920;
constexpr int kBars = 20;

// Intro 0-1, A 2-9, B 10-17, close 18-19.
constexpr const char* kChords[kBars] = {"C",  "G", "C", "G", "Am", "Em", "F",  "C",   "F", "G",
                                        "Am", "F", "C", "G", "Am", "F",  "Dm7", "G", "F", "C"};
// One string per bar, read by PlayLine with an eighth note as its length unit.
constexpr const char* kMelody[kBars] = {
    "r/8",         "r/8",           "G4/2 C5/2 E5/4",   "D5/2 B4/2 G4/4",  "A4/2 C5/2 E5/3 D5",
    "B4/6 G4/2",   "A4/2 C5/2 F5/4", "E5/2 D5/2 C5/4",   "A4/2 C5/2 D5/2 F5/2", "E5/4 D5/4",
    "C6/3 B5 A5/4", "A5/3 G5 F5/4",  "E5/2 G5/2 C6/4",   "D6/6 B5/2",       "C6/3 B5 A5/2 E5/2",
    "F5/3 G5 A5/4", "F5/2 E5/2 D5/2 C5/2", "B4/4 D5/4", "A4/4 C5/4",       "C5/6 r/2"};

enum Channel { kMelodyPiano, kAccompaniment, kBass, kStrings };

MidiTrack Melody() {
  MidiTrack t("Piano melody");
  SetUp(t, kMelodyPiano, 0, 100, 70);
  // The melody grows louder from bar 10 (88 instead of 80).
  for (int bar = 0; bar < kBars; ++bar) PlayLine(t, bar * kBar, kMelodyPiano, kMelody[bar], kEighth, bar >= 10 ? 88 : 80, 0.97);
  return t;
}

MidiTrack Accompaniment() {
  MidiTrack t("Piano accompaniment");
  SetUp(t, kAccompaniment, 0, 84, 52);
  for (int bar = 0; bar < kBars; ++bar) {
    std::vector<int> c = ChordTones(kChords[bar]);
    // Uses the chord's first three tones: tones 0 and 2 low, then an octave up 0, 1, 2, 1, 0,
    // ending on tone 2 low. Eighths 0 and 4 are accented at 62.
    int broken[8] = {c[0], c[2], c[0] + 12, c[1] + 12, c[2] + 12, c[1] + 12, c[0] + 12, c[2]};
    for (int i = 0; i < 8; ++i) t.Note(bar * kBar + i * kEighth, kEighth - 10, kAccompaniment, broken[i], i % 4 ? 50 : 62);
  }
  return t;
}

MidiTrack Bass() {
  MidiTrack t("Bass");
  SetUp(t, kBass, 32, 86, 64);  // acoustic bass
  for (int bar = 0; bar < kBars; ++bar) {
    int root = ChordTones(kChords[bar])[0] - 12;
    // The chord's first tone an octave down on beat one, and a fifth above it (7 semitones) on
    // beat three, each 30 ticks short of a half bar.
    t.Note(bar * kBar, kBar / 2 - 30, kBass, root, 84);
    t.Note(bar * kBar + kBar / 2, kBar / 2 - 30, kBass, root + 7, 74);
  }
  return t;
}

MidiTrack Strings() {
  MidiTrack t("Strings");
  SetUp(t, kStrings, 48, 70, 80);
  for (int bar = 8; bar < kBars; ++bar) {
    // The strings enter quietly at bar 8 (velocity 50) and rise to 66 from bar 10.
    for (int k : ChordTones(kChords[bar])) t.Note(bar * kBar, kBar - 20, kStrings, k + 12, bar < 10 ? 50 : 66);
  }
  return t;
}

MidiTrack Drums() {
  MidiTrack t("Drums");
  SetUp(t, kDrumChannel, 0, 72, 64);
  enum { kKick = 36, kSideStick = 37, kClosedHat = 42, kRide = 51 };
  for (int bar = 10; bar < 18; ++bar) {
    std::uint32_t start = bar * kBar;
    t.Note(start, 60, kDrumChannel, kKick, 70);
    t.Note(start + 5 * kEighth, 60, kDrumChannel, kKick, 56);
    t.Note(start + 2 * kEighth, 60, kDrumChannel, kSideStick, 60);
    t.Note(start + 6 * kEighth, 60, kDrumChannel, kSideStick, 60);
    // Eight cymbal eighths per bar: ride on the downbeat, closed hat after it, with the on-beats
    // louder.
    for (int e = 0; e < 8; ++e) t.Note(start + e * kEighth, 60, kDrumChannel, e == 0 ? kRide : kClosedHat, e % 2 ? 32 : 44);
  }
  return t;
}

}  // namespace

std::vector<std::uint8_t> EndingTheme() {
  MidiTrack conductor("QUOLT2");
  conductor.Tempo(0, 80);
  conductor.TimeSignature(0, 4, 2);
  std::vector<MidiTrack> tracks = {conductor, Melody(), Accompaniment(), Bass(), Strings(), Drums()};
  return EncodeSmf(tracks, kTicksPerQuarter, kBars * kBar);
}

}  // namespace art
