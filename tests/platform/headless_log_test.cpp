/*
 * Checks the headless call log through calls that each add one entry: plat::SleepMs, plat::Beep,
 * plat::ShowMessageBox and plat::OpenMusic. The log is a ring of 8192 entries that counts what it
 * overwrites. LogOf filters by kind in order, and text fields keep their whole string.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/headless/headless.h"
#include "platform/music.h"
#include "platform/message_box.h"

namespace {

class HeadlessLogTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
};

TEST_F(HeadlessLogTest, TheRingKeepsTheNewestEntriesAndCountsTheRest) {
  // There are 8292 sleeps with a = 0..8291. The first 100 are pushed out, so the oldest entry kept
  // is 100 and the newest is 8291.
  for (int i = 0; i < 8192 + 100; ++i) plat::SleepMs(static_cast<std::uint32_t>(i));
  EXPECT_EQ(headless::LogDropped(), 100u);
  const auto log = headless::Log();
  ASSERT_EQ(log.size(), 8192u);
  EXPECT_EQ(log.front().a, 100);
  EXPECT_EQ(log.back().a, 8291);
  EXPECT_EQ(headless::LogCount(headless::LogKind::Sleep), 8192);

  // ClearLog empties the ring and resets the dropped count, and logging then goes on as before.
  headless::ClearLog();
  EXPECT_TRUE(headless::Log().empty());
  EXPECT_EQ(headless::LogDropped(), 0u);
  plat::Beep();
  EXPECT_EQ(headless::Log().size(), 1u);
}

TEST_F(HeadlessLogTest, LogOfPicksOneKindInOrder) {
  plat::SleepMs(1);
  plat::Beep();
  plat::SleepMs(2);
  const auto sleeps = headless::LogOf(headless::LogKind::Sleep);
  ASSERT_EQ(sleeps.size(), 2u);
  EXPECT_EQ(sleeps[0].a, 1);
  EXPECT_EQ(sleeps[1].a, 2);
  EXPECT_EQ(headless::LogCount(headless::LogKind::Beep), 1);
  EXPECT_EQ(headless::LogCount(headless::LogKind::MessageBox), 0);
}

TEST_F(HeadlessLogTest, AMessageBoxIsRecordedAsCaptionBarText) {
  plat::ShowMessageBox("エラー発生", "Screen : DirectDrawの初期化に失敗しました");
  const auto boxes = headless::LogOf(headless::LogKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  // Caption and text are joined with '|' and kept as their UTF-8 bytes.
  EXPECT_EQ(boxes[0].text, "エラー発生|Screen : DirectDrawの初期化に失敗しました");
}

TEST_F(HeadlessLogTest, ALongTextIsKeptWhole) {
  // 200 three-byte characters, and a path longer than any fixed buffer.
  std::string text;
  for (int i = 0; i < 200; ++i) text += "発";
  plat::ShowMessageBox("X", text.c_str());
  // A 5000-character folder name makes the logged path over 5000 bytes long.
  const std::string path = "/" + std::string(5000, 'd') + "/MIDI/QUOLT1.MID";
  plat::OpenMusic(path.c_str(), 1024);
  const auto boxes = headless::LogOf(headless::LogKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "X|" + text);
  const auto opens = headless::LogOf(headless::LogKind::MusicOpen);
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0].text, path);
}

TEST_F(HeadlessLogTest, EveryKindHasAName) {
  // LogKindName returns the enumerator's own name.
  EXPECT_STREQ(headless::LogKindName(headless::LogKind::WindowCreate), "WindowCreate");
  EXPECT_STREQ(headless::LogKindName(headless::LogKind::Present), "Present");
  EXPECT_STREQ(headless::LogKindName(headless::LogKind::EventWait), "EventWait");
}

}  // namespace
