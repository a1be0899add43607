/*
 * Checks the kind registry from four sides: the stage frame call lists below, the family counts in
 * kind_counts, the state registry that holds each pool and clock, and the function registry that
 * makes roles callable by name. Each test walks the registry's linked lists of kinds from
 * FirstKindList, in list order, and compares what it finds with the expected names and counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/state/registry.h"
#include "projectiles/core/kind_registry.h"
#include "tests/support/kind_counts.h"

namespace {

std::vector<const kinds::Kind*> AllKinds() {
  std::vector<const kinds::Kind*> all;
  for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
    for (int i = 0; i < list->count; ++i) all.push_back(&list->kinds[i]);
  }
  return all;
}

// Splits on whitespace, so a list can wrap across string pieces at any space.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The kinds each stage frame moves and draws, in its call order.
const char* const Stage1Kinds =
    "TimedDrop1A TimedDrop1B AimedLine1C AimedLine1D AimedLine1E AimedLine1F AimedLine1G AimedLine1H "
    "SpareShot1A AimedLine1B AimedLine1J AimedLine1A AimedLine1I AimedFan1C AimedFan1D AimedFan1A "
    "TimedSpread1D TimedSpread1E TimedSpread1C TimedSpread1B DropGroup1A DropGroup1B TimedSpread1A "
    "DropGroup1C DropGroup1D DropGroup1E AimedFan1B RotatingStream1G RotatingStream1H RotatingStream1I "
    "RotatingStream1J RotatingStream1K RotatingStream1L RotatingStream1A RotatingStream1B RotatingStream1C "
    "RotatingStream1D RotatingStream1E RotatingStream1F";
const char* const Stage2Kinds =
    "TimedDrop2B TimedDrop2C TimedDrop2A TimedDrop2E TimedDrop2F TimedDrop2D TimedDrop2H TimedDrop2I "
    "TimedDrop2G AimedLine2D AimedLine2E AimedLine2F AimedLine2G AimedLine2H AimedLine2I AimedLine2J "
    "AimedLine2K AimedLine2L AimedLine2A AimedLine2B AimedLine2C AimedRing2B AimedRing2C TimedSpread2M "
    "TimedSpread2N TimedSpread2O TimedSpread2P TimedSpread2K TimedSpread2L TimedSpread2H TimedSpread2J "
    "TimedSpread2I DropGroup2H DropGroup2I DropGroup2J DropGroup2K DropGroup2L DropGroup2M DropGroup2N "
    "DropGroup2O DropGroup2P TimedSpread2F TimedSpread2G TimedSpread2D TimedSpread2E TimedSpread2A "
    "AimedRing2A TimedSpread2B TimedSpread2C DropGroup2A DropGroup2B DropGroup2C DropGroup2D DropGroup2E "
    "DropGroup2F DropGroup2G AimedFan2D AimedFan2E AimedFan2F AimedFan2G AimedFan2A AimedFan2B AimedFan2C "
    "CurvingChain2A CurvingChain2B";
const char* const Stage3Kinds =
    "AimedFan3J AimedFan3K AimedFan3L AimedFan3M AimedFan3N AimedFan3O AimedFan3P AimedFan3Q AimedFan3R "
    "AimedFan3S AimedFan3T AimedFan3U AimedFan3A AimedFan3B AimedFan3C AimedFan3D AimedFan3E AimedFan3F "
    "AimedFan3G AimedFan3H AimedFan3I AimedLine3L AimedLine3R AimedLine3S AimedLine3T AimedLine3U "
    "AimedLine3V AimedLine3W AimedLine3X AimedLine3Y AimedLine3B AimedLine3C AimedLine3D AimedLine3E "
    "AimedLine3F AimedLine3G AimedLine3H AimedLine3I AimedLine3J AimedLine3K AimedLine3M AimedLine3N "
    "AimedLine3O AimedLine3P AimedLine3Q TimedSpread3I TimedSpread3J TimedSpread3G TimedSpread3H "
    "TimedSpread3E TimedSpread3F TimedSpread3A AimedLine3Z AimedLine3AB AimedLine3A AimedLine3AA "
    "AimedLine3AC AimedLine3AD AimedFan3V AimedFan3W AimedRing3A AimedRing3B TimedSpread3B TimedSpread3C "
    "TimedSpread3D DropGroup3A DropGroup3B DropGroup3C DropGroup3D DropGroup3E DropGroup3F DropGroup3G "
    "DropGroup3H DropGroup3I CurvingStream3A CurvingStream3B CurvingStream3C CurvingStream3D "
    "CurvingStream3E CurvingStream3F CurvingChain3A CurvingChain3B CurvingChain3C CurvingChain3D";

TEST(KindRegistryTest, EveryKindOfTheStageFramesIsRegisteredOnceWithItsStage) {
  // Maps each listed name to its stage; emplace fails on a name already seen in any stage.
  std::map<std::string, int> listed;
  const char* const lists[] = {Stage1Kinds, Stage2Kinds, Stage3Kinds};
  for (int stage = 1; stage <= 3; ++stage) {
    const std::vector<std::string> names = Words(lists[stage - 1]);
    // Each list's length must match kind_counts for its stage.
    EXPECT_EQ(static_cast<int>(names.size()), kind_counts::StageKinds[stage - 1]);
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(listed.emplace(name, stage).second) << "listed twice";
      const kinds::Kind* kind = kinds::FindKind(name);
      ASSERT_NE(kind, nullptr);
      EXPECT_EQ(kind->stage, stage);
    }
  }
  // With each listed name found exactly once, and each registered name unique and listed, the
  // registry and the three lists hold the same kinds.
  EXPECT_EQ(kinds::KindCount(), kind_counts::Kinds);
  std::set<std::string> registered;
  for (const kinds::Kind* kind : AllKinds()) {
    EXPECT_TRUE(registered.insert(kind->name).second) << kind->name << " is registered twice";
    EXPECT_EQ(listed.count(kind->name), 1u) << kind->name << " is in no stage frame";
  }
}

// How many kinds each family has, how many of them have a spawner and an arm
// routine, which record type they use and how the arm routine is called.
TEST(KindRegistryTest, EachFamilyHasItsKindsRolesAndRecords) {
  struct Shape {
    std::set<std::string> records;
    const char* armParameters;
  };
  // Each family's record types and the parameter text its arm routines must declare; the text is
  // only compared for kinds that have an arm routine.
  const std::map<std::string, Shape> shapes = {
      {"CurvingStreams", {{"RayShotRecord"}, "k"}},
      {"CurvingChains", {{"ChainShotRecord"}, ""}},
      {"AimedLines", {{"AimedShotRecord"}, ""}},
      {"AimedFans", {{"FanShotRecord", "RingShotRecord"}, "index, groupFirst"}},
      {"AimedRings", {{"RingShotRecord"}, "index"}},
      {"TimedSpreads", {{"FallingShotRecord"}, "index, groupFirst"}},
      {"DropGroups", {{"FallingShotRecord"}, "slot, first"}},
      {"TimedDrops", {{"FallingShotRecord"}, "slot, index"}},
      {"RotatingStreams", {{"FanShotRecord"}, "slot, step"}},
      {"SpareShot", {{"SpareShotRecord"}, ""}},
  };
  // Equal sizes, plus each family finding its entry below, mean the table and kind_counts name the
  // same families.
  EXPECT_EQ(shapes.size(), std::size(kind_counts::Families));
  for (const kind_counts::Family& f : kind_counts::Families) {
    SCOPED_TRACE(f.name);
    ASSERT_EQ(shapes.count(f.name), 1u);
    const Shape& shape = shapes.at(f.name);
    int count = 0, spawners = 0, arms = 0;
    std::set<std::string> records;
    for (const kinds::Kind* kind : AllKinds()) {
      if (std::string(kind->family) != f.name) continue;
      ++count;
      spawners += kind->spawn != nullptr;
      // A kind counts as armed when either the one-argument or the two-argument pointer is set.
      if (kind->arm.withOne != nullptr || kind->arm.withTwo != nullptr) {
        ++arms;
        EXPECT_STREQ(kind->arm.parameters, shape.armParameters);
      }
      records.insert(kind->pool.record->name);
      EXPECT_NE(kind->move, nullptr);
      EXPECT_NE(kind->draw, nullptr);
    }
    EXPECT_EQ(count, f.kinds);
    EXPECT_EQ(spawners, f.spawners);
    EXPECT_EQ(arms, f.arms);
    // The record types in use must equal the table's set, so AimedFans must use both fan and ring
    // records.
    EXPECT_EQ(records, shape.records);
  }
}

// The pool and clock a kind names are the ones of the state lists, so the
// inspector, the checksum and the scramble see them too.
TEST(KindRegistryTest, PoolsAndClocksAreTheStateListsOwn) {
  int clocks = 0;
  for (const kinds::Kind* kind : AllKinds()) {
    SCOPED_TRACE(kind->name);
    // A pool's state name is the kind's name plus Pool, for example TimedDrop1APool for
    // TimedDrop1A.
    EXPECT_EQ(std::string(kind->pool.name), std::string(kind->name) + "Pool");
    const registry::Entry* pool = registry::FindEntry(kind->pool.name);
    ASSERT_NE(pool, nullptr);
    // The entry must be the same memory, record type and count, so the kind and the state lists
    // cannot disagree.
    EXPECT_EQ(pool->address, kind->pool.address);
    EXPECT_EQ(pool->record, kind->pool.record);
    EXPECT_EQ(pool->count, kind->pool.count);
    EXPECT_GE(pool->count, 2);
    EXPECT_LE(pool->count, 200);
    if (kind->clock.address == nullptr) continue;
    ++clocks;
    EXPECT_EQ(std::string(kind->clock.name), std::string(kind->name) + "Clock");
    const registry::Entry* clock = registry::FindEntry(kind->clock.name);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->address, kind->clock.address);
    // Clocks are single Int32 entries registered with a count of 0, unlike the pools.
    EXPECT_EQ(clock->type, registry::ValueType::Int32);
    EXPECT_EQ(clock->count, 0);
  }
  EXPECT_EQ(clocks, kind_counts::Clocks);
  for (const char* name : {"RotatingStream1GClock", "RotatingStream1LClock", "CurvingStream3AClock",
                           "CurvingStream3FClock"}) {
    EXPECT_NE(registry::FindEntry(name), nullptr) << name;
  }
}

// Every role without arguments can be called by its own name, as a script does.
TEST(KindRegistryTest, TheRolesWithoutArgumentsAreCallableByName) {
  int callables = 0;
  for (const kinds::Kind* kind : AllKinds()) {
    const std::string name = kind->name;
    struct Role {
      std::string function;
      void (*call)();
    };
    // Each role's function name is the role plus the kind's name, for example MoveTimedDrop1A.
    for (const Role& role : {Role{"Spawn" + name, kind->spawn}, Role{"Move" + name, kind->move},
                             Role{"Draw" + name, kind->draw}}) {
      const registry::Function* f = registry::FindFunction(role.function);
      // A kind without the role must have no function under that name.
      if (role.call == nullptr) {
        EXPECT_EQ(f, nullptr) << role.function;
        continue;
      }
      ASSERT_NE(f, nullptr) << role.function;
      EXPECT_EQ(f->call, role.call) << role.function;
      ++callables;
    }
  }
  // Every kind has a move and a draw, as the family test requires, and each spawner adds one, so
  // the total is twice the kinds plus the spawners.
  EXPECT_EQ(callables, 2 * kind_counts::Kinds + kind_counts::Spawners);
}

}  // namespace
