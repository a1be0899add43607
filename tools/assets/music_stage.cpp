/*
 * Builds the stage theme as seven MIDI tracks over one 44-bar chord chart: conductor, lead,
 * power-chord guitar, synth bass, strings from bar 12, a sixteenth-note arpeggio in bars 20 to 35,
 * and drums. Section boundaries shape the arrangement. The bridge (bars 28 to 35) switches guitar,
 * bass and drums to held or sparser patterns, section starts get a crash, and section ends get a
 * fill. MelodyOf picks each bar's line, and EncodeSmf ends all tracks at 44 × 1920 = 84480 ticks.
 */
#include <string>

#include "tools/assets/music.h"
#include "tools/assets/score.h"

// "QUOLT1": the stage theme, E minor, 152 beats per minute, 44 bars (about
// 70 s). It loops for the whole game, so its last bar turns back into the
// first on a B7.
namespace art {
namespace {

constexpr int kTicksPerQuarter = 480;
constexpr std::uint32_t kEighth = 240, kSixteenth = 120, kBar = 1920;
constexpr int kBars = 44;

// Intro 0-3, A 4-11, A' 12-19, B 20-27, bridge 28-35, A'' 36-43.
constexpr const char* kChords[kBars] = {
    "Em", "C",  "D", "B7", "Em", "C",  "D",  "Bm", "Em", "C",  "Am", "Em", "Em", "C",  "D",
    "Bm", "Em", "C", "D",  "B7", "Am", "Em", "C",  "D",  "Am", "Em", "C",  "B7", "C",  "D",
    "Em", "Em", "C", "D",  "B7", "B7", "Em", "C",  "D",  "Bm", "Em", "C",  "Am", "B7"};

bool InBridge(int bar) { return bar >= 28 && bar < 36; }
bool SectionStart(int bar) { return bar == 0 || bar == 4 || bar == 12 || bar == 20 || bar == 28 || bar == 36; }
bool SectionEnd(int bar) { return bar == 3 || bar == 11 || bar == 19 || bar == 27 || bar == 35 || bar == 43; }

constexpr const char* kThemeA[8] = {
    "B4 E5 G5 B5/3 A5 G5", "A5/2 G5 E5 C5/4",     "D5 F#5 A5 D6/3 C6 A5",  "B5/6 A5 F#5",
    "B4 E5 G5 B5/3 A5 G5", "A5/2 B5 C6 E6/4",     "D6/2 C6/2 B5/2 A5 D#5", "E5/6 r/2"};
constexpr const char* kThemeA2End[4] = {"E6/3 D6 B5/2 G5/2", "C6/3 B5 G5/2 E5/2", "F#5/2 A5/2 D6/2 F#6/2",
                                        "F#6/4 D#6/2 B5/2"};
constexpr const char* kThemeB[8] = {"C6/4 B5/2 A5/2",     "G5/4 E5/2 B5/2", "C6/2 D6/2 E6/2 G6/2", "F#6/6 E6 D6",
                                    "E6/4 D6/2 C6/2",     "B5/4 G5/2 E5/2", "A5/2 C6/2 E6/2 A6/2", "F#6/4 D#6/4"};
constexpr const char* kBridge[8] = {"E5/8", "F#5/8", "G5/6 F#5 E5", "B5/8", "C6/8", "D6/8", "D#6/8", "F#6/4 B5/4"};

// The intro bars are rests. Bars 12-15 reuse the first half of theme A with a new ending in 16-19,
// and bars 36-42 repeat theme A's first seven bars. Bar 43 has its own phrase, which leads into
// the loop.
std::string MelodyOf(int bar) {
  if (bar < 4) return "r/8";
  if (bar < 12) return kThemeA[bar - 4];
  if (bar < 16) return kThemeA[bar - 12];
  if (bar < 20) return kThemeA2End[bar - 16];
  if (bar < 28) return kThemeB[bar - 20];
  if (bar < 36) return kBridge[bar - 28];
  if (bar < 43) return kThemeA[bar - 36];
  return "F#5/4 D#5/2 B4/2";
}

// Moves a key by octaves into [floor, floor+12): Low(59, 40) gives 47.
int Low(int key, int floor) {
  while (key >= floor + 12) key -= 12;
  while (key < floor) key += 12;
  return key;
}

enum Channel { kLead, kGuitar, kBass, kStrings, kArp };

MidiTrack Lead() {
  MidiTrack t("Lead");
  SetUp(t, kLead, 81, 98, 64);  // sawtooth lead
  for (int bar = 0; bar < kBars; ++bar) {
    PlayLine(t, bar * kBar, kLead, MelodyOf(bar), kEighth, InBridge(bar) ? 92 : 104);
  }
  return t;
}

MidiTrack Guitar() {
  MidiTrack t("Power chords");
  SetUp(t, kGuitar, 30, 84, 44);  // distortion guitar
  for (int bar = 0; bar < kBars; ++bar) {
    // The root is kept between 40 and 51, so root, fifth and octave stay in one register whatever
    // the chord.
    int root = Low(ChordTones(kChords[bar])[0], 40);
    std::uint32_t start = bar * kBar;
    if (InBridge(bar)) {
      // In the bridge the power chord is held for the whole bar, 60 ticks short, instead of being
      // struck on every eighth.
      for (int k : {root, root + 7, root + 12}) t.Note(start, kBar - 60, kGuitar, k, 70);
      continue;
    }
    for (int i = 0; i < 8; ++i) {
      int velocity = (i == 0 || i == 3 || i == 6) ? 108 : 78;
      // Each chord lasts six tenths of an eighth (144 ticks), which leaves a gap before the next
      // hit.
      for (int k : {root, root + 7, root + 12}) t.Note(start + i * kEighth, kEighth * 6 / 10, kGuitar, k, velocity);
    }
  }
  return t;
}

MidiTrack Bass() {
  MidiTrack t("Bass");
  SetUp(t, kBass, 38, 104, 64);  // synth bass
  // Semitones above the root for each eighth: octave jumps on eighths 2 and 6, and a fifth on the
  // last.
  static constexpr int kPattern[8] = {0, 0, 12, 0, 0, 0, 12, 7};
  for (int bar = 0; bar < kBars; ++bar) {
    int root = Low(ChordTones(kChords[bar])[0], 28);
    std::uint32_t start = bar * kBar;
    if (InBridge(bar)) {
      t.Note(start, kBar / 2 - 40, kBass, root, 96);
      t.Note(start + kBar / 2, kBar / 2 - 40, kBass, root + 7, 90);
      continue;
    }
    for (int i = 0; i < 8; ++i) t.Note(start + i * kEighth, kEighth - 30, kBass, root + kPattern[i], i % 2 ? 88 : 104);
  }
  return t;
}

MidiTrack Strings() {
  MidiTrack t("Strings");
  SetUp(t, kStrings, 48, 72, 84);  // string ensemble
  // Strings start at bar 12 and play louder in the bridge (84 against 64).
  for (int bar = 12; bar < kBars; ++bar) {
    for (int k : ChordTones(kChords[bar])) t.Note(bar * kBar, kBar - 20, kStrings, k + 12, InBridge(bar) ? 84 : 64);
  }
  return t;
}

MidiTrack Arpeggio() {
  MidiTrack t("Arpeggio");
  SetUp(t, kArp, 80, 58, 30);  // square lead, quiet, to the left
  // Indexes into the four notes (three chord tones two octaves up, plus the first tone three
  // octaves up), going up, down and up again. Each bar plays this pattern twice as 16 sixteenths.
  static constexpr int kOrder[8] = {0, 1, 2, 3, 2, 1, 2, 3};
  for (int bar = 20; bar < 36; ++bar) {
    std::vector<int> tones = ChordTones(kChords[bar]);
    std::vector<int> up = {tones[0] + 24, tones[1] + 24, tones[2] + 24, tones[0] + 36};
    for (int i = 0; i < 16; ++i) {
      t.Note(bar * kBar + i * kSixteenth, kSixteenth - 20, kArp, up[kOrder[i % 8]], i % 4 == 0 ? 84 : 66);
    }
  }
  return t;
}

MidiTrack Drums() {
  MidiTrack t("Drums");
  SetUp(t, kDrumChannel, 0, 110, 64);
  enum { kKick = 36, kSnare = 38, kClosedHat = 42, kOpenHat = 46, kCrash = 49, kRide = 51 };
  static constexpr int kToms[4] = {50, 48, 47, 45};
  auto hit = [&](std::uint32_t tick, int key, int velocity) { t.Note(tick, 60, kDrumChannel, key, velocity); };
  for (int bar = 0; bar < kBars; ++bar) {
    std::uint32_t start = bar * kBar;
    // Converts a sixteenth within the bar into an absolute tick.
    auto at = [&](int sixteenth) { return start + sixteenth * kSixteenth; };
    if (SectionStart(bar)) hit(at(0), kCrash, 110);
    bool fill = SectionEnd(bar);
    // Bars 0-2 play a kick on every beat and hats on every eighth.
    if (bar < 3) {
      for (int q = 0; q < 4; ++q) hit(at(4 * q), kKick, 110);
      for (int e = 0; e < 8; ++e) hit(at(2 * e), kClosedHat, e % 2 ? 60 : 80);
    } else if (InBridge(bar)) {
      for (int k : {0, 10}) hit(at(k), kKick, 104);
      hit(at(8), kSnare, 106);
      for (int e = 0; e < 8; ++e) hit(at(2 * e), kRide, e % 2 ? 58 : 76);
    } else {
      // Main groove. On fill bars, the last snare and the last two hat eighths are left out to
      // make room for the fill.
      for (int k : {0, 6, 8, 10}) hit(at(k), kKick, k == 0 ? 118 : 100);
      for (int k : {4, 12}) {
        if (!(fill && k == 12)) hit(at(k), kSnare, 112);
      }
      for (int e = 0; e < 8; ++e) {
        if (fill && e >= 6) break;
        hit(at(2 * e), e == 7 ? kOpenHat : kClosedHat, e % 2 ? 64 : 86);
      }
    }
    if (fill) {
      // The fill covers the last four sixteenths, with velocity rising from 90 to 114. Bar 3, the
      // end of the intro, uses the snare, and the other section ends step down the four toms.
      for (int s = 12; s < 16; ++s) hit(at(s), bar == 3 ? kSnare : kToms[s - 12], 90 + (s - 12) * 8);
    }
  }
  return t;
}

}  // namespace

std::vector<std::uint8_t> StageTheme() {
  MidiTrack conductor("QUOLT1");
  conductor.Tempo(0, 152);
  conductor.TimeSignature(0, 4, 2);
  // The conductor track comes first and carries the tempo and time signature at tick 0.
  std::vector<MidiTrack> tracks = {conductor, Lead(), Guitar(), Bass(), Strings(), Arpeggio(), Drums()};
  return EncodeSmf(tracks, kTicksPerQuarter, kBars * kBar);
}

}  // namespace art
