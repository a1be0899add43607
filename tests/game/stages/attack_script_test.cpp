#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/stages/attack_script.h"
#include "projectiles/core/kind_registry.h"
#include "projectiles/families/timed_spreads/timed_spreads.h"
#include "tests/game/play_fixture.h"
#include "tests/support/kind_counts.h"
#include "tests/support/state_snapshot.h"

namespace {

struct Script {
  int stage;
  const AttackWindow* windows;
  int rows;
  int wrap;
  int distinctSpawners;
  std::vector<std::string> firstCalls;  // n = 1, in call order
  int firstAttack;                      // the first n that calls anything
  std::map<int, std::vector<std::string>> doubleCalls;  // n -> spawners called twice
  std::set<std::string> neverCalled;    // kinds of the stage no window names
};

std::string NameOf(Spawner spawn) {
  for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
    for (int i = 0; i < list->count; ++i) {
      if (list->kinds[i].spawn == spawn) return list->kinds[i].name;
    }
  }
  return "?";
}

std::vector<std::string> Letters(const std::string& stem, const std::string& letters) {
  std::vector<std::string> out;
  for (char c : letters) out.push_back(stem + c);
  return out;
}

std::set<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::set<std::string> out;
  for (const auto& part : parts) out.insert(part.begin(), part.end());
  return out;
}

// The spawners a script calls at counter value n, in call order.
std::vector<std::string> CallsAt(const Script& s, int n) {
  std::vector<std::string> calls;
  for (int r = 0; r < s.rows; ++r) {
    if (n < s.windows[r].from || n > s.windows[r].to) continue;
    for (Spawner spawn : s.windows[r].spawners) {
      if (spawn != nullptr) calls.push_back(NameOf(spawn));
    }
  }
  return calls;
}

const std::vector<Script>& Scripts() {
  static const std::vector<Script> scripts = {
      {1, Boss1AttackWindows, 21, Boss1AttackWrap, 25,
       {"AimedFan1D", "RotatingStream1I", "RotatingStream1J"}, 1, {},
       Join({{"TimedDrop1A", "TimedDrop1B", "AimedLine1A", "AimedLine1I", "SpareShot1A", "DropGroup1C",
              "DropGroup1D", "DropGroup1E"},
             Letters("RotatingStream1", "ABCDEF")})},
      {2, Boss2AttackWindows, 19, Boss2AttackWrap, 41, Letters("DropGroup2", "HIJKLMNOP"), 1,
       {{250, {"TimedSpread2K", "TimedSpread2L", "TimedSpread2M", "TimedSpread2N"}},
        {700, {"TimedSpread2K", "TimedSpread2L"}}},
       Join({Letters("TimedDrop2", "ABCDEFGHI"), Letters("TimedSpread2", "ABCDEFG"), {"AimedRing2A"},
             Letters("DropGroup2", "ABCDEFG")})},
      {3, Boss3AttackWindows, 36, Boss3AttackWrap, 61, {}, 30, {},
       Join({Letters("DropGroup3", "ABCDEFGHI"), Letters("AimedLine3", "BCDEFLOPQR"),
             {"TimedSpread3E", "TimedSpread3F", "AimedRing3A", "AimedRing3B"}})},
  };
  return scripts;
}

// Stage 1's attack script has 21 rows and 25 distinct spawners, stage 2's 19
// and 41, stage 3's 36 and 61; each also has its first calls, the counter
// values that call a spawner twice, and the kinds of its stage that no row
// names.
TEST(AttackScriptTable, EachScriptHasItsRowsSpawnersAndDoubleCalls) {
  for (const Script& s : Scripts()) {
    SCOPED_TRACE("stage " + std::to_string(s.stage));
    std::set<std::string> named;
    for (int r = 0; r < s.rows; ++r) {
      EXPECT_LE(s.windows[r].from, s.windows[r].to);
      EXPECT_NE(s.windows[r].spawners[0], nullptr) << "row " << r;
      for (Spawner spawn : s.windows[r].spawners) {
        if (spawn != nullptr) named.insert(NameOf(spawn));
      }
    }
    EXPECT_EQ(named.count("?"), 0u);
    EXPECT_EQ(static_cast<int>(named.size()), s.distinctSpawners);

    EXPECT_EQ(CallsAt(s, 1), s.firstCalls);
    int first = 0;
    for (int n = 1; n <= s.wrap && first == 0; ++n) {
      if (!CallsAt(s, n).empty()) first = n;
    }
    EXPECT_EQ(first, s.firstAttack);

    std::map<int, std::vector<std::string>> doubles;
    for (int n = 1; n <= s.wrap; ++n) {
      std::map<std::string, int> times;
      for (const std::string& name : CallsAt(s, n)) times[name] += 1;
      for (const auto& [name, count] : times) {
        EXPECT_LE(count, 2);
        if (count == 2) doubles[n].push_back(name);
      }
    }
    EXPECT_EQ(doubles, s.doubleCalls);

    std::set<std::string> unnamed;
    for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
      for (int i = 0; i < list->count; ++i) {
        const kinds::Kind& kind = list->kinds[i];
        if (kind.stage == s.stage && named.count(kind.name) == 0) unnamed.insert(kind.name);
        if (named.count(kind.name) != 0) {
          EXPECT_EQ(kind.stage, s.stage) << kind.name;
        }
      }
    }
    EXPECT_EQ(unnamed, s.neverCalled);
    EXPECT_EQ(named.size() + unnamed.size(), static_cast<std::size_t>(kind_counts::StageKinds[s.stage - 1]));
  }
}

// The wrap frame still runs the windows that end there; windows are closed
// at both ends; touching windows both run.
int Calls[3];
void SpawnerA() { Calls[0] += 1; }
void SpawnerB() { Calls[1] += 1; }
void SpawnerC() { Calls[2] += 1; }
const AttackWindow TestWindows[] = {
    {1, 2, {SpawnerA}},
    {2, 5, {SpawnerB, SpawnerC}},
    {5, 6, {SpawnerB}},
};

TEST(AttackScript, StepsTheCounterThenRunsEveryOpenWindowThenWraps) {
  struct Case {
    int before;
    int after;
    int a, b, c;
  };
  const Case cases[] = {
      {0, 1, 1, 0, 0},  // n is 1 on the first frame
      {1, 2, 1, 1, 1},  // touching windows both run
      {3, 4, 0, 1, 1},
      {4, 5, 0, 2, 1},  // named by two open windows: twice
      {5, 0, 0, 1, 0},  // the wrap frame runs the windows that end there
      {9, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int counter = c.before;
    std::memset(Calls, 0, sizeof Calls);
    RunAttackScript(counter, TestWindows, 3, 6);
    EXPECT_EQ(counter, c.after) << "from " << c.before;
    EXPECT_EQ(Calls[0], c.a) << "from " << c.before;
    EXPECT_EQ(Calls[1], c.b) << "from " << c.before;
    EXPECT_EQ(Calls[2], c.c) << "from " << c.before;
  }
}

class AttackScriptPlay : public PlayTest {};

TEST_F(AttackScriptPlay, EachScriptWrapsAtItsValue) {
  struct Case {
    int* counter;
    void (*run)();
    int wrap;
  };
  const Case cases[] = {{&Boss1AttackCounter, RunBoss1AttackScript, 4300},
                        {&Boss2AttackCounter, RunBoss2AttackScript, 2300},
                        {&Boss3AttackCounter, RunBoss3AttackScript, 4900}};
  for (const Case& c : cases) {
    *c.counter = c.wrap - 2;
    c.run();
    EXPECT_EQ(*c.counter, c.wrap - 1);
    c.run();
    EXPECT_EQ(*c.counter, 0);
    c.run();
    EXPECT_EQ(*c.counter, 1);
  }
}

std::vector<unsigned char> PoolBytes(const char* kind) {
  const kinds::Kind* k = kinds::FindKind(kind);
  const auto* at = static_cast<const unsigned char*>(k->pool.address);
  return std::vector<unsigned char>(at, at + k->pool.size);
}

// At 250 the second boss's script fires four spreads twice, at 700 two of
// them: the pools end as after two calls in a row, not one.
TEST_F(AttackScriptPlay, TheSecondBossCallsSpreadsTwiceAt250And700) {
  struct Case {
    int n;
    std::vector<void (*)()> inRowOrder;
    std::vector<const char*> kinds;
  };
  const Case cases[] = {
      {250,
       {SpawnTimedSpread2M, SpawnTimedSpread2N, SpawnTimedSpread2K, SpawnTimedSpread2L, SpawnTimedSpread2M,
        SpawnTimedSpread2N, SpawnTimedSpread2K, SpawnTimedSpread2L},
       {"TimedSpread2K", "TimedSpread2L", "TimedSpread2M", "TimedSpread2N"}},
      {700,
       {SpawnTimedSpread2K, SpawnTimedSpread2L, SpawnTimedSpread2K, SpawnTimedSpread2L},
       {"TimedSpread2K", "TimedSpread2L"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("n = " + std::to_string(c.n));
    ResetObjectPools();
    PlaceBoss(Boss2, 40.0f, 20.0f, 900.0f);
    // Bring the spreads' counters to where the script's earlier frames leave them.
    for (int n = 1; n < c.n; ++n) RunBoss2AttackScript();
    ASSERT_EQ(Boss2AttackCounter, c.n - 1);
    const StateSnapshot start;
    std::vector<std::vector<unsigned char>> before;
    for (const char* kind : c.kinds) before.push_back(PoolBytes(kind));
    RunBoss2AttackScript();
    std::vector<std::vector<unsigned char>> byScript;
    for (const char* kind : c.kinds) byScript.push_back(PoolBytes(kind));

    start.Restore();
    for (void (*spawn)() : c.inRowOrder) spawn();
    for (std::size_t i = 0; i < c.kinds.size(); ++i) {
      EXPECT_EQ(byScript[i], PoolBytes(c.kinds[i])) << c.kinds[i];
    }
    // Called once each, the pools would end elsewhere.
    start.Restore();
    for (std::size_t i = 0; i < c.inRowOrder.size() / 2; ++i) c.inRowOrder[i]();
    bool onceDiffers = false;
    for (std::size_t i = 0; i < c.kinds.size(); ++i) onceDiffers = onceDiffers || byScript[i] != PoolBytes(c.kinds[i]);
    EXPECT_TRUE(onceDiffers);
    bool anyChanged = false;
    for (std::size_t i = 0; i < c.kinds.size(); ++i) anyChanged = anyChanged || byScript[i] != before[i];
    EXPECT_TRUE(anyChanged);
  }
}

}  // namespace
