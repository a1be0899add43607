#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fnmatch.h>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app_frame.h"
#include "engine/ox_input.h"
#include "engine/state/registry.h"
#include "game/bosses/bosses.h"
#include "game/scenes/global_keys.h"
#include "projectiles/shared/boss_state.h"
#include "game/scenes/title_scene.h"
#include "platform/window.h"
#include "tests/support/program_fixture.h"
#include "tests/support/state_scramble.h"
#include "tools/harness/program_harness.h"

// A sweep over everything the state lists declare: scramble it all, take one
// of the game's reset occasions through the real code, and list every value
// that still holds the junk. That list must be exactly what the occasion is
// meant to leave alone, so an object added to a state list without a reset
// shows here, by name, without anyone having to remember this test.
namespace {

// The engine's own state and the loaded pictures are not the game's to reset.
const std::initializer_list<std::string_view> NotTheGames = {"AppFrame", "Input", "FrameTimer",
                                                             "Transition", "Assets"};

std::uint32_t SizeOf(registry::ValueType type) {
  switch (type) {
    case registry::ValueType::Int64:
      return 8;
    case registry::ValueType::Char:
      return 1;
    default:
      return 4;
  }
}

bool IsJunk(const unsigned char* bytes, std::uint32_t size) {
  for (std::uint32_t i = 0; i < size; ++i) {
    if (bytes[i] != scramble::Junk) return false;
  }
  return true;
}

// Runs of junk elements of one value as "Name[a..b].field"; a run covering
// the whole array drops the index.
void AddRuns(std::vector<std::string>& out, const std::string& name, const std::string& field, int count,
             std::uint32_t stride, const unsigned char* first, std::uint32_t size) {
  const int n = count == 0 ? 1 : count;
  int start = -1;
  for (int i = 0; i <= n; ++i) {
    const bool junk = i < n && IsJunk(first + stride * i, size);
    if (junk && start < 0) start = i;
    if (!junk && start >= 0) {
      std::string item = name;
      if (count != 0 && !(start == 0 && i == n)) {
        item += "[" + std::to_string(start) + (i - 1 > start ? ".." + std::to_string(i - 1) : "") + "]";
      }
      out.push_back(item + field);
      start = -1;
    }
  }
}

std::vector<std::string> JunkLeft() {
  std::vector<std::string> out;
  for (const registry::Area* area = registry::FirstArea(); area != nullptr; area = area->next) {
    bool skipped = false;
    for (std::string_view name : NotTheGames) skipped = skipped || name == area->name;
    if (skipped) continue;
    for (int e = 0; e < area->entryCount; ++e) {
      const registry::Entry& entry = area->entries[e];
      const auto* base = static_cast<const unsigned char*>(entry.address);
      if (entry.type == registry::ValueType::String) continue;
      if (entry.type == registry::ValueType::Char) {
        if (IsJunk(base, entry.size)) out.push_back(entry.name);
        continue;
      }
      if (entry.type != registry::ValueType::Record) {
        AddRuns(out, entry.name, "", entry.count, SizeOf(entry.type), base, SizeOf(entry.type));
        continue;
      }
      const registry::RecordType& record = *entry.record;
      for (int f = 0; f < record.fieldCount; ++f) {
        const registry::Field& field = record.fields[f];
        AddRuns(out, entry.name, std::string(".") + field.name, entry.count, record.size, base + field.offset,
                SizeOf(field.type));
      }
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The junk left that no pattern of `kept` names, and the patterns that name
// nothing left, one per line.
std::string Unexplained(const std::vector<std::string>& left, const std::vector<const char*>& kept) {
  std::string report;
  for (const std::string& name : left) {
    bool named = false;
    for (const char* pattern : kept) named = named || fnmatch(pattern, name.c_str(), 0) == 0;
    if (!named) report += "not reset: " + name + "\n";
  }
  for (const char* pattern : kept) {
    bool used = false;
    for (const std::string& name : left) used = used || fnmatch(pattern, name.c_str(), 0) == 0;
    if (!used) report += "reset after all: " + std::string(pattern) + "\n";
  }
  return report;
}

// What none of the three resets writes, each for its reason.
// What none of the three resets writes, each for its reason.
const std::vector<const char*> KeptByEveryReset = {
    // Written by every arming; no reset lists them.
    "AimedLine*Pool.Phase",
    "PlayerShotPool?.SideStep",
    "PlayerShotPool?.Speed",
    "SmallEnemyPool.Angle",
    "SmallEnemyPool.Speed",
    "MidEnemyPool.Angle",
    "DeathBurstPool.Spare18",
    // Only the first twenty curvers of each ending pool are put back.
    "EndingCurverPool?\\[20..29\\].*",
    // The high score lasts until the program ends; the ranking table is
    // written anew by every call that draws it; the number text by every
    // panel.
    "HighScore",
    "RankingScores",
    "NumberText",
    // Nothing ever turns the overlay layer on.
    "OverlayLayerOn",
    // Set each time the title is entered.
    "TitleCounter",
};

// The bosses' hit markers: only the stage-1 boss's are cleared.
const std::vector<const char*> BossMarkers = {"Boss2.Hit*", "Boss3.Hit*", "SpareBoss?.Hit*"};

// The title's control mode and flags: the title sets them, a new game keeps
// them.
const std::vector<const char*> TitleChoices = {"ExplosionStyle", "KeyboardControl", "MouseControl",
                                               "NoDeathMode"};

// What belongs to the whole game carries over from one stage to the next.
const std::vector<const char*> WholeGame = {
    "Score",         "PlayerStock",    "SpecialWeaponOn", "ShotLevelUp",  "PlayerX",
    "PlayerY",       "ShipType",       "Stage1Picture.*", "BackgroundLayer?.*",
};

std::vector<const char*> Joined(std::initializer_list<const std::vector<const char*>*> lists) {
  std::vector<const char*> all;
  for (const auto* list : lists) all.insert(all.end(), list->begin(), list->end());
  return all;
}

class ResetSweepTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    for (int i = 0; i < 3; ++i) harness::RunFrame();
  }
};

TEST_F(ResetSweepTest, ANewGameFromTheTitleLeavesOnlyWhatNoResetOwns) {
  scramble::ScrambleState(NotTheGames);
  LastKey = plat::vk::Return;
  FinishTitleFrame();
  EXPECT_EQ(Unexplained(JunkLeft(), Joined({&KeptByEveryReset, &BossMarkers, &TitleChoices})), "");
}

TEST_F(ResetSweepTest, TheReturnToTheTitleLeavesOnlyWhatNoResetOwns) {
  scramble::ScrambleState(NotTheGames);
  ReturnToTitle();
  EXPECT_EQ(Unexplained(JunkLeft(), Joined({&KeptByEveryReset, &BossMarkers})), "");
}

// The clear reads its boss and its explosions before it resets, so those are
// left as they were (the new game's sweep covers their reset).
TEST_F(ResetSweepTest, AStageClearLeavesTheWholeGamesValues) {
  std::vector<std::string_view> keep(NotTheGames);
  keep.push_back("Bosses");
  scramble::ScrambleState(keep);
  Boss1.HitPoints = 0.0f;
  Boss1.ClearTimer = 100.0f;
  UpdateStage1Clear();
  EXPECT_EQ(Unexplained(JunkLeft(), Joined({&KeptByEveryReset, &TitleChoices, &WholeGame})), "");
}

}  // namespace
