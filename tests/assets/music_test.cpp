/*
 * Checks the generated stage and ending music as Standard MIDI Files. Each parameterised test gets
 * its file already parsed by ReadSmf in SetUp. The tests check for format 1 with a first track of
 * meta events only. They check that each channel gets its program, volume and pan at tick 0 before
 * its first note. They check that notes open and close in pairs, that all tracks end on one tick,
 * and that the tempo map gives a playing time inside the piece's bounds. A last test feeds ReadSmf
 * a hand-built file to check running status and a cut-off event.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "tests/assets/asset_files.h"
#include "tests/assets/smf_reader.h"
#include "tools/assets/asset_table.h"

namespace {

// One parameter: the file's path and the bounds, in seconds, that the playing time worked out from
// its tempo map must fall between.
struct Piece {
  const char* path;
  double minSeconds, maxSeconds;
};

class GeneratedMusic : public testing::TestWithParam<Piece> {
 protected:
  void SetUp() override {
    std::string error;
    // A failed read ends the test here with ReadSmf's reason and byte position, so no test body
    // runs on a half-filled smf_.
    ASSERT_TRUE(ReadSmf(ReadBytes(GeneratedDataPath(GetParam().path)), &smf_, &error)) << error;
  }
  SmfFile smf_;
};

TEST_P(GeneratedMusic, IsAFormatOneFileWithAConductorTrack) {
  EXPECT_EQ(smf_.format, 1);
  EXPECT_GT(smf_.division, 0) << "metrical time (ticks per quarter note)";
  // In SMF a division with its top bit set means time-code timing, not ticks per quarter note.
  EXPECT_LT(smf_.division, 0x8000);
  ASSERT_GE(smf_.tracks.size(), 3u);
  bool tempoAtZero = false;
  for (const SmfEvent& e : smf_.tracks[0]) {
    EXPECT_EQ(e.status, 0xFF) << "the conductor track holds only meta events";
    // Meta type 0x51 is Set Tempo; one at tick 0 fixes the tempo from the first event on.
    if (e.metaType == 0x51 && e.tick == 0) tempoAtZero = true;
  }
  EXPECT_TRUE(tempoAtZero);
}

TEST_P(GeneratedMusic, EverySoundingChannelIsSetUpAtTickZero) {
  std::map<int, std::set<std::string>> setUp;  // channel -> program, volume, pan seen at tick 0
  std::set<int> sounding;
  for (const auto& track : smf_.tracks) {
    for (const SmfEvent& e : track) {
      // Meta and sysex events carry no channel; their low status bits would otherwise be read as
      // one.
      if (e.status == 0xFF || e.status == 0xF0 || e.status == 0xF7) continue;
      if (e.tick == 0 && e.kind() == 0xC0) setUp[e.channel()].insert("program");
      // Control change 7 is channel volume and 10 is pan, in the MIDI standard.
      if (e.tick == 0 && e.kind() == 0xB0 && e.data1 == 7) setUp[e.channel()].insert("volume");
      if (e.tick == 0 && e.kind() == 0xB0 && e.data1 == 10) setUp[e.channel()].insert("pan");
      if (e.kind() == 0xC0) {
        EXPECT_EQ(e.tick, 0u) << "program changes only in the set-up";
      }
      // insert(...).second is true only on a channel's first note-on, so each channel's set-up is
      // checked once, at its first sounding note.
      if (e.IsNoteOn() && sounding.insert(e.channel()).second) {
        EXPECT_EQ(setUp[e.channel()].size(), 3u) << "channel " << e.channel() + 1 << " plays before its set-up";
      }
    }
  }
  // channel() counts from 0, so 9 here is channel 10.
  EXPECT_TRUE(sounding.count(9)) << "drums play on channel 10";
  EXPECT_GE(sounding.size(), 4u);
}

TEST_P(GeneratedMusic, EveryNoteIsClosedBeforeTheLoopPoint) {
  std::uint32_t loopPoint = 0;
  // ReadSmf refuses a track without End of Track, so back() always exists; the latest end tick
  // over all tracks is taken as the loop point.
  for (const auto& track : smf_.tracks) loopPoint = std::max(loopPoint, track.back().tick);
  for (std::size_t t = 0; t < smf_.tracks.size(); ++t) {
    const auto& track = smf_.tracks[t];
    EXPECT_EQ(track.back().metaType, 0x2F);
    EXPECT_EQ(track.back().tick, loopPoint) << "track " << t << " ends off the loop point";
    std::map<std::pair<int, int>, int> held;
    for (const SmfEvent& e : track) {
      // Looked up before the status filter, so meta events also add an entry; it stays at 0 and
      // passes the final check.
      int& count = held[std::make_pair(e.channel(), e.data1)];
      if (e.status >= 0xF0) continue;
      if (e.IsNoteOn()) {
        // The old count is compared, so a second note-on of a key still held fails even though the
        // count goes on rising.
        EXPECT_EQ(count++, 0) << "key " << e.data1 << " struck again while held, tick " << e.tick;
      } else if (e.IsNoteOff()) {
        EXPECT_GT(count--, 0) << "note-off without a note, tick " << e.tick;
      }
    }
    for (const auto& [key, count] : held) EXPECT_EQ(count, 0) << "channel " << key.first + 1 << " key " << key.second;
  }
}

TEST_P(GeneratedMusic, LastsAsLongAsItsScene) {
  std::map<std::uint32_t, std::uint32_t> tempo;  // tick -> microseconds per quarter
  std::uint32_t end = 0;
  for (const auto& track : smf_.tracks) {
    for (const SmfEvent& e : track) {
      if (e.metaType == 0x51 && e.metaData.size() == 3) {
        // Set Tempo holds a 24-bit big-endian count of microseconds per quarter note; for example
        // bytes 07 A1 20 give 500000, which is 120 beats a minute.
        tempo[e.tick] = (e.metaData[0] << 16) | (e.metaData[1] << 8) | e.metaData[2];
      }
      end = std::max(end, e.tick);
    }
  }
  // Without a tempo at tick 0 the span before the first change would have no tempo to convert
  // with.
  ASSERT_TRUE(tempo.count(0));
  double seconds = 0;
  for (auto it = tempo.begin(); it != tempo.end(); ++it) {
    std::uint32_t until = std::next(it) == tempo.end() ? end : std::next(it)->first;
    // Each tempo holds from its tick to the next change, or to the last event; for example 960
    // ticks at division 480 and 500000 µs give 960 / 480 × 0.5 = 1 second.
    seconds += static_cast<double>(until - it->first) / smf_.division * it->second / 1e6;
  }
  EXPECT_GE(seconds, GetParam().minSeconds);
  EXPECT_LE(seconds, GetParam().maxSeconds);
}

// The stage theme loops through three stages, the ending theme runs about as
// long as the ending's minute.
INSTANTIATE_TEST_SUITE_P(Pieces, GeneratedMusic,
                         testing::Values(Piece{assets::kStageMusic, 60, 120}, Piece{assets::kEndingMusic, 50, 75}),
                         [](const testing::TestParamInfo<Piece>& info) {
                           return info.index == 0 ? std::string("StageTheme") : std::string("EndingTheme");
                         });

// The header declares length 6, format 0, one track and 96 ticks per quarter; the track chunk
// declares 11 bytes, and the events are deltas 0, 10 and 0.
TEST(SmfReader, RefusesATruncatedTrackAndReadsRunningStatus) {
  std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
                                    'M', 'T', 'r', 'k', 0, 0, 0, 11,
                                    0, 0x90, 60, 100,  // note on
                                    10, 60, 0,         // running status: velocity 0 closes it
                                    0, 0xFF, 0x2F, 0};
  SmfFile smf;
  std::string error;
  ASSERT_TRUE(ReadSmf(file, &smf, &error)) << error;
  // Note on, note off by running status at tick 10, End of Track.
  ASSERT_EQ(smf.tracks[0].size(), 3u);
  EXPECT_TRUE(smf.tracks[0][1].IsNoteOff());
  EXPECT_EQ(smf.tracks[0][1].tick, 10u);
  // Dropping the End of Track's type and length bytes and declaring the 9 bytes left makes the
  // chunk fit the file, but its last meta event is now cut off.
  file.resize(file.size() - 2);
  file[21] = 9;
  EXPECT_FALSE(ReadSmf(file, &smf, &error));
}

}  // namespace
