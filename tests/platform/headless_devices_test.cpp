/*
 * Checks the headless platform's sound buffers, text rendering, cursor, single-instance lock,
 * window and joysticks. It drives them through the plat calls and reads back state and log entries
 * through headless accessors. Each test starts from headless::Reset. Sound buffers are integer
 * handles into a fixed table: a create returns a slot index or -1, and calls on handles with no
 * live buffer are harmless and read frequency 0. Text renders each character as a box whose size
 * follows the cell height, so a mask can be compared row by row as strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/cursor.h"
#include "platform/faults.h"
#include "platform/headless/headless.h"
#include "platform/instance.h"
#include "platform/joystick.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

class HeadlessDevicesTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
};

// Builds a format; blockAlign is bytes per frame, so 2 channels of 16 bits give 4.
plat::PcmFormat Format(int tag, int channels, int bits) {
  plat::PcmFormat format;
  format.formatTag = tag;
  format.channels = channels;
  format.bitsPerSample = bits;
  format.blockAlign = channels * bits / 8;
  return format;
}

TEST_F(HeadlessDevicesTest, OnlyPlainPcmOfOneOrTwoChannelsAndEightOrSixteenBitsMakesABuffer) {
  ASSERT_TRUE(plat::OpenSoundDevice());
  struct Case {
    int tag, channels, bits;
    bool playable;
  };
  // Each unplayable case differs from a playable one in a single field: the tag, the channel count
  // or the bit depth.
  const Case cases[] = {
      {1, 1, 8, true},  {1, 2, 16, true}, {1, 1, 16, true}, {2, 1, 16, false}, {3, 1, 16, false},
      {1, 0, 16, false}, {1, 3, 16, false}, {1, 1, 24, false}, {1, 2, 32, false},
  };
  for (const Case& c : cases) {
    const int buffer = plat::CreateSoundBuffer(Format(c.tag, c.channels, c.bits), nullptr, 64);
    // A non-negative handle means a buffer was made.
    EXPECT_EQ(buffer >= 0, c.playable) << c.tag << " " << c.channels << " " << c.bits;
  }
}

TEST_F(HeadlessDevicesTest, WithoutASoundDeviceNoBufferIsMade) {
  headless::Config config;
  config.soundDevice = false;
  headless::Reset(config);
  EXPECT_FALSE(plat::OpenSoundDevice());
  EXPECT_EQ(plat::CreateSoundBuffer(Format(1, 1, 16), nullptr, 64), -1);
  // The failed open is still logged, with 0 in its a field.
  EXPECT_EQ(headless::LogOf(headless::LogKind::SoundDeviceOpen)[0].a, 0);
}

TEST_F(HeadlessDevicesTest, BuffersRecordTheirSettingsAndEveryCallIsLogged) {
  ASSERT_TRUE(plat::OpenSoundDevice());
  const std::uint8_t samples[4] = {};
  const int buffer = plat::CreateSoundBuffer(Format(1, 1, 16), samples, 4);
  ASSERT_GE(buffer, 0);
  plat::SetSoundVolume(buffer, -500);
  plat::SetSoundPan(buffer, 2000);
  plat::SetSoundFrequency(buffer, 11025);
  plat::RewindSoundBuffer(buffer);
  plat::PlaySoundBuffer(buffer);

  headless::SoundBufferState state = headless::SoundBufferInfo(buffer);
  EXPECT_TRUE(state.live);
  EXPECT_TRUE(state.playing);
  EXPECT_EQ(state.size, 4u);
  EXPECT_EQ(state.volume, -500);
  EXPECT_EQ(state.pan, 2000);
  EXPECT_EQ(plat::GetSoundFrequency(buffer), 11025);
  EXPECT_EQ(state.plays, 1);
  EXPECT_EQ(state.rewinds, 1);

  // Values a mixer refuses leave the settings alone; frequency 0 restores the recording's.
  plat::SetSoundVolume(buffer, 100);
  // The pan and the frequency below are refused as well, alongside the positive volume above.
  plat::SetSoundPan(buffer, 20000);
  plat::SetSoundFrequency(buffer, 50);
  state = headless::SoundBufferInfo(buffer);
  EXPECT_EQ(state.volume, -500);
  EXPECT_EQ(state.pan, 2000);
  EXPECT_EQ(state.frequency, 11025);
  plat::SetSoundFrequency(buffer, 0);
  // Format sets no rate, yet 22050 comes back, so that is the rate the buffer was made with.
  EXPECT_EQ(plat::GetSoundFrequency(buffer), 22050);

  const auto volumes = headless::LogOf(headless::LogKind::SoundVolume);
  // Both volume calls are logged, the refused one too, with the handle in a and the value in b.
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_EQ(volumes[0].a, buffer);
  EXPECT_EQ(volumes[0].b, -500);
  // The create entry carries the byte size, 4, in b.
  EXPECT_EQ(headless::LogOf(headless::LogKind::SoundCreate)[0].b, 4);

  plat::StopSoundBuffer(buffer);
  EXPECT_FALSE(headless::SoundBufferInfo(buffer).playing);
  plat::ReleaseSoundBuffer(buffer);
  EXPECT_FALSE(headless::SoundBufferInfo(buffer).live);
  // A released handle reads frequency 0, like any handle without a live buffer.
  EXPECT_EQ(plat::GetSoundFrequency(buffer), 0);
}

TEST_F(HeadlessDevicesTest, TheBufferTableHoldsSevenHundredAndReusesFreedSlots) {
  ASSERT_TRUE(plat::OpenSoundDevice());
  // Handles are handed out in order from 0 to 699.
  for (int i = 0; i < 700; ++i) ASSERT_EQ(plat::CreateSoundBuffer(Format(1, 1, 8), nullptr, 1), i);
  EXPECT_EQ(plat::CreateSoundBuffer(Format(1, 1, 8), nullptr, 1), -1);
  plat::ReleaseSoundBuffer(123);
  // Slot 123 is the only free one, so the next create takes it.
  EXPECT_EQ(plat::CreateSoundBuffer(Format(1, 1, 8), nullptr, 1), 123);
  plat::CloseSoundDevice();
  // Closing the device releases every buffer still live.
  EXPECT_EQ(headless::LiveSoundBufferCount(), 0);
}

TEST_F(HeadlessDevicesTest, CallsOnBuffersThatDoNotExistAreHarmless) {
  ASSERT_TRUE(plat::OpenSoundDevice());
  // -1 and 100000 lie outside the table, 700 is one past its end, and 5 was never created.
  for (const int buffer : {-1, 5, 700, 100000}) {
    plat::PlaySoundBuffer(buffer);
    plat::SetSoundVolume(buffer, -100);
    plat::ReleaseSoundBuffer(buffer);
    EXPECT_EQ(plat::GetSoundFrequency(buffer), 0);
  }
  EXPECT_EQ(headless::LiveSoundBufferCount(), 0);
}

// The box font: "row" strings of a 2-character line 8 pixels high, 4 wide each.
std::string Row(const plat::TextMask& mask, int y) {
  std::string row;
  // A pixel of 255 prints as # and any other value as a dot; rows are stepped by pitch, not by
  // width.
  for (int x = 0; x < mask.width; ++x) row += mask.pixels[y * mask.pitch + x] == 255 ? '#' : '.';
  return row;
}

TEST_F(HeadlessDevicesTest, EachCharacterIsAHollowBoxInsetByOnePixel) {
  plat::TextStyle style;
  style.cellHeight = 8;
  plat::TextMask mask;
  ASSERT_TRUE(plat::RenderText(style, "AB", &mask));
  // Width is half the cell height per character: 8 gives 4, so two characters give 8.
  EXPECT_EQ(mask.width, 8);
  EXPECT_EQ(mask.height, 8);
  // Each 4-wide cell holds its box in columns 1 to 2 and rows 1 to 6, one pixel in from every
  // edge.
  EXPECT_EQ(Row(mask, 0), "........");
  EXPECT_EQ(Row(mask, 1), ".##..##.");
  EXPECT_EQ(Row(mask, 3), ".##..##.");
  EXPECT_EQ(Row(mask, 6), ".##..##.");
  EXPECT_EQ(Row(mask, 7), "........");

  style.cellHeight = 12;
  style.weight = 700;
  style.underline = true;
  ASSERT_TRUE(plat::RenderText(style, "W", &mask));
  // A cell height of 12 gives a character 6 wide.
  EXPECT_EQ(mask.width, 6);
  EXPECT_EQ(Row(mask, 1), ".####.");
  EXPECT_EQ(Row(mask, 2), ".####.");
  EXPECT_EQ(Row(mask, 5), ".####.");  // 2-pixel sides leave no hole in a 4-wide box
  // The underline fills the bottom row across the whole width, edge pixels included.
  EXPECT_EQ(Row(mask, 11), "######");
}

TEST_F(HeadlessDevicesTest, TextIsCountedInCharactersNotBytes) {
  plat::TextStyle style;
  style.cellHeight = 16;
  plat::TextMask mask;
  ASSERT_TRUE(plat::RenderText(style, "エラー発生", &mask));
  // Five characters take fifteen UTF-8 bytes; width counts characters, so it is 5 times 8 for cell
  // height 16.
  EXPECT_EQ(mask.width, 5 * 8);
  // An empty string still renders, with width 0, and is logged.
  ASSERT_TRUE(plat::RenderText(style, "", &mask));
  EXPECT_EQ(mask.width, 0);
  const auto renders = headless::LogOf(headless::LogKind::TextRender);
  ASSERT_EQ(renders.size(), 2u);
  EXPECT_EQ(renders[0].text, "エラー発生");
  // The render entry holds the width in a and the cell height in b.
  EXPECT_EQ(renders[0].a, 40);
  EXPECT_EQ(renders[0].b, 16);
}

TEST_F(HeadlessDevicesTest, AFontThatCannotBeOpenedRendersNothing) {
  // The fault fires once: the first render fails and leaves no pixels, and the second succeeds.
  headless::FailAt(plat::Fault::FontOpen);
  plat::TextMask mask;
  EXPECT_FALSE(plat::RenderText(plat::TextStyle(), "SCORE", &mask));
  EXPECT_EQ(mask.pixels, nullptr);
  EXPECT_TRUE(plat::RenderText(plat::TextStyle(), "SCORE", &mask));
  // The failed render is logged too, with -1 in a.
  EXPECT_EQ(headless::LogOf(headless::LogKind::TextRender)[0].a, -1);
}

TEST_F(HeadlessDevicesTest, AConfinedCursorStaysInItsRectangle) {
  EXPECT_TRUE(headless::CursorVisible());
  plat::SetCursorVisible(false);
  EXPECT_FALSE(headless::CursorVisible());

  // The position is set outside the rectangle before confining, so the reads must clamp it.
  headless::SetCursorScreenPosition(700, -20);
  plat::ConfineCursor(0, 0, 640, 480);
  EXPECT_TRUE(headless::CursorConfined());
  int x = 0;
  int y = 0;
  plat::GetCursorScreenPosition(&x, &y);
  // The right edge is exclusive, so x clamps to 639 in a 640-wide rectangle; y clamps from -20 up
  // to 0.
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 0);
  headless::SetCursorScreenPosition(100, 900);
  plat::GetCursorScreenPosition(&x, &y);
  EXPECT_EQ(y, 479);
  // Once the cursor is released, the raw position comes back unclamped.
  plat::ReleaseCursor();
  headless::SetCursorScreenPosition(-5, 900);
  plat::GetCursorScreenPosition(&x, &y);
  EXPECT_EQ(x, -5);
  EXPECT_EQ(y, 900);
  EXPECT_EQ(headless::LogOf(headless::LogKind::CursorConfine)[0].text, "0,0,640,480");
  EXPECT_EQ(headless::LogCount(headless::LogKind::CursorHide), 1);
  EXPECT_EQ(headless::LogCount(headless::LogKind::CursorRelease), 1);
}

TEST_F(HeadlessDevicesTest, TheInstanceLockIsTakenUnlessAnotherCopyHoldsIt) {
  EXPECT_EQ(plat::AcquireInstanceLock("T:OxMutex"), plat::InstanceLock::Acquired);
  EXPECT_TRUE(headless::InstanceLockHeld());
  plat::ReleaseInstanceLock();
  EXPECT_FALSE(headless::InstanceLockHeld());

  // With another holder, acquiring reports AlreadyHeld and takes nothing here.
  headless::SetInstanceHeldElsewhere(true);
  EXPECT_EQ(plat::AcquireInstanceLock("T:OxMutex"), plat::InstanceLock::AlreadyHeld);
  EXPECT_FALSE(headless::InstanceLockHeld());
  plat::RaiseRunningInstance("T:OxMutex");
  EXPECT_EQ(headless::LogOf(headless::LogKind::InstanceRaiseOther)[0].text, "T:OxMutex");
}

TEST_F(HeadlessDevicesTest, TheWindowIsRecordedAndNeverActivatesItself) {
  plat::WindowDesc desc;
  desc.title = "QUOLT VIRN SF SHOOTING GAME";
  desc.clientWidth = 360;
  desc.clientHeight = 480;
  ASSERT_TRUE(plat::CreateMainWindow(desc));
  EXPECT_TRUE(plat::HasMainWindow());
  // Creating does not show the window; ShowMainWindow has to be called.
  EXPECT_FALSE(headless::WindowShown());
  plat::ShowMainWindow();
  EXPECT_TRUE(headless::WindowShown());
  EXPECT_EQ(headless::PendingEventCount(), 0u);  // the test decides when the program is active
  plat::DestroyMainWindow();
  EXPECT_FALSE(plat::HasMainWindow());
  const auto created = headless::LogOf(headless::LogKind::WindowCreate);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].text, "QUOLT VIRN SF SHOOTING GAME");
  EXPECT_EQ(created[0].a, 360);
  EXPECT_EQ(created[0].b, 480);
}

TEST_F(HeadlessDevicesTest, DestroyingTheWindowDiscardsWhatWasQueuedForIt) {
  ASSERT_TRUE(plat::CreateMainWindow(plat::WindowDesc()));
  // Two posted events and one pushed key are queued while the window exists.
  plat::PostEvent({plat::EventType::Close, 0, 0});
  plat::PostEvent({plat::EventType::Quit, 0, 0});
  headless::PushKeyDown(plat::vk::Escape);
  plat::DestroyMainWindow();
  plat::Event event;
  ASSERT_TRUE(plat::PollEvent(&event));
  // Only Quit survives the destroy; the Close event and the key are discarded with the window.
  EXPECT_EQ(event.type, plat::EventType::Quit);
  EXPECT_FALSE(plat::PollEvent(&event));

  // Without a window nothing is discarded: tests queue events before any window exists.
  headless::PushKeyDown(plat::vk::Escape);
  // A destroy with no window leaves the queued key in place.
  plat::DestroyMainWindow();
  EXPECT_EQ(headless::PendingEventCount(), 1u);
}

TEST_F(HeadlessDevicesTest, JoysticksAnswerOnlyWhenPresent) {
  int x = -1;
  int y = -1;
  // No joystick is present after Reset, so index 0 fails.
  EXPECT_FALSE(plat::ReadJoystick(0, &x, &y));
  headless::SetJoystick(1, true, 100, 65535);
  EXPECT_TRUE(plat::ReadJoystick(1, &x, &y));
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 65535);
  // Indices 2 and -1 fail as well.
  EXPECT_FALSE(plat::ReadJoystick(2, &x, &y));
  EXPECT_FALSE(plat::ReadJoystick(-1, &x, &y));
  const auto reads = headless::LogOf(headless::LogKind::JoystickRead);
  // Every read is logged, failed ones included, four in all.
  ASSERT_EQ(reads.size(), 4u);
  EXPECT_EQ(reads[1].a, 1);
  EXPECT_EQ(reads[1].b, 1);
}

}  // namespace
