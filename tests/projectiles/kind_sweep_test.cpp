#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "projectiles/core/kind_registry.h"
#include "projectiles/core/records.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/boss_state.h"
#include "tests/support/kind_counts.h"
#include "tests/projectiles/shot_fixture.h"

// The one sweep over the kind registry: every kind of every family, with what
// sets one family apart from another in one row of the table below. A family
// whose kinds are in the registry but not in the table fails the sweep.
namespace {

struct FamilyRow {
  const char* family;
  // Where the first shots a spawner arms lie, from its boss's corner.
  float reachLeft;
  float reachRight;
  float reachTop;
  float reachBottom;
  // Fields besides the animation frame that the mover writes into idle
  // records: the falling families drift theirs sideways on the park row, a
  // curving chain whose tail is off the screen (as the parked one is) is made
  // idle again every frame, with its start angle, turn timer 0 and drifts 0.
  std::vector<const char*> idleRewrites;
  // Whatever flies falls, and is parked only past the bottom of the screen.
  bool falls;
};

const std::vector<FamilyRow>& Families() {
  static const std::vector<FamilyRow> rows = {
      //  family            reach x         reach y         idle rewrites                                 falls
      {"CurvingStreams",   100.0f, 300.0f, 100.0f, 150.0f, {},                                           false},
      {"CurvingChains",    150.0f, 300.0f, 0.0f, 50.0f,    {"Angle", "TurnTimer", "DriftX", "DriftY"}, false},
      {"AimedLines",       50.0f, 400.0f,  50.0f, 200.0f,  {},                                           false},
      {"AimedFans",        25.0f, 400.0f,  50.0f, 200.0f,  {},                                           false},
      {"AimedRings",       100.0f, 400.0f, 100.0f, 150.0f, {},                                           false},
      {"TimedSpreads",     0.0f, 410.0f,   30.0f, 200.0f,  {"x"},                                        true},
      {"DropGroups",       0.0f, 410.0f,   30.0f, 200.0f,  {"x"},                                        true},
      {"TimedDrops",       0.0f, 410.0f,   30.0f, 200.0f,  {"x"},                                        true},
      {"RotatingStreams",  100.0f, 300.0f, 100.0f, 150.0f, {},                                           false},
      {"SpareShot",        0.0f, 0.0f,     0.0f, 0.0f,     {},                                           false},
  };
  return rows;
}

const FamilyRow* RowOf(const kinds::Kind& kind) {
  for (const FamilyRow& row : Families()) {
    if (std::string(kind.family) == row.family) return &row;
  }
  return nullptr;
}

std::vector<const kinds::Kind*> AllKinds() {
  std::vector<const kinds::Kind*> all;
  for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
    for (int i = 0; i < list->count; ++i) all.push_back(&list->kinds[i]);
  }
  return all;
}

unsigned char* RecordOf(const kinds::Kind& kind, int i) {
  return static_cast<unsigned char*>(kind.pool.address) + static_cast<std::size_t>(i) * kind.pool.record->size;
}

const registry::Field& FieldOf(const kinds::Kind& kind, const char* name) {
  const registry::Field* field = registry::FindField(*kind.pool.record, name);
  if (field == nullptr) {
    ADD_FAILURE() << kind.name << " has no field " << name;
    static const registry::Field none{};
    return none;
  }
  return *field;
}

std::int32_t IntOf(const kinds::Kind& kind, int i, const char* name) {
  std::int32_t value;
  std::memcpy(&value, RecordOf(kind, i) + FieldOf(kind, name).offset, sizeof value);
  return value;
}

// A coordinate as a float, whether the record keeps it as int or float.
float CoordinateOf(const kinds::Kind& kind, int i, const char* name) {
  const registry::Field& field = FieldOf(kind, name);
  if (field.type == registry::ValueType::Int32) return static_cast<float>(IntOf(kind, i, name));
  float value;
  std::memcpy(&value, RecordOf(kind, i) + field.offset, sizeof value);
  return value;
}

void SetFloat(const kinds::Kind& kind, int i, const char* name, float value) {
  std::memcpy(RecordOf(kind, i) + FieldOf(kind, name).offset, &value, sizeof value);
}

void SetInt(const kinds::Kind& kind, int i, const char* name, std::int32_t value) {
  std::memcpy(RecordOf(kind, i) + FieldOf(kind, name).offset, &value, sizeof value);
}

std::vector<int> ActiveRecords(const kinds::Kind& kind) {
  std::vector<int> active;
  for (int i = 0; i < kind.pool.count; ++i) {
    if (IntOf(kind, i, "Active") != 0) active.push_back(i);
  }
  return active;
}

const BossRecord& BossOf(const kinds::Kind& kind) {
  const BossRecord* const bosses[] = {&Boss1, &Boss2, &Boss3};
  return *bosses[kind.stage - 1];
}

class KindSweepTest : public ShotTest {
 protected:
  // The ship wanders over its clamp, a different place every frame.
  static void MoveShip(int frame) {
    PlayerX = static_cast<float>(layout::X0 + (frame * 37) % 301);
    PlayerY = static_cast<float>(layout::H - 380 + (frame * 53) % 321);
    PlayerAlive = 1;
  }

  // First over a grid of its clamp, corners included, then wandering.
  static void MoveShipOverTheClamp(int frame) {
    static const std::vector<std::pair<int, int>> grid = [] {
      std::vector<int> xs, ys;
      for (int x = 0; x < 300; x += 50) xs.push_back(x);
      xs.push_back(300);
      for (int y = 0; y < 320; y += 40) ys.push_back(y);
      ys.push_back(320);
      std::vector<std::pair<int, int>> at;
      for (int x : xs)
        for (int y : ys) at.emplace_back(x, y);
      return at;
    }();
    if (frame >= static_cast<int>(grid.size())) return MoveShip(frame);
    PlayerX = static_cast<float>(layout::X0 + grid[frame].first);
    PlayerY = static_cast<float>(layout::H - 380 + grid[frame].second);
    PlayerAlive = 1;
  }

  // On the field, where every gun of the bosses lies on the screen of every
  // layout. Halves and quarters, so that the sums are exact; Boss2's emitters
  // reach from 30 to 410 right of its corner, Boss3's to 350.
  static void PlaceBosses() {
    Boss1.x = static_cast<float>(layout::X0) + 20.5f;
    Boss1.y = 10.25f;
    Boss2.x = static_cast<float>(layout::X0) - 70.0f;
    Boss2.y = 40.75f;
    Boss3.x = static_cast<float>(layout::X0) - 39.75f;
    Boss3.y = 20.5f;
  }
};

// A family is swept as soon as its kinds are in the registry; it only needs
// its row above.
TEST_F(KindSweepTest, EveryFamilyOfTheRegistryHasARowOfTheSweep) {
  std::set<std::string> families;
  for (const kinds::Kind* kind : AllKinds()) {
    EXPECT_NE(RowOf(*kind), nullptr) << kind->name << " of " << kind->family << " is not swept";
    families.insert(kind->family);
  }
  EXPECT_EQ(families.size(), Families().size());
}

TEST_F(KindSweepTest, AfterTheResetNoDrawerPutsAnythingOnTheScreen) {
  for (const kinds::Kind* kind : AllKinds()) {
    kind->draw();
    ASSERT_EQ(InkOnScreen().pixels, 0) << kind->name;
  }
}

// The movers and drawers run in every frame of their stage whether or not a
// kind ever fires. Through a thousand frames of them, with the ship
// wandering, a parked record stays idle and out of sight, whatever its mover
// does with it, and never touches the ship; only the fields its family's row
// names and the animation frame change.
TEST_F(KindSweepTest, AThousandFramesOfEveryMoverAndDrawerKeepEveryParkedRecordOutOfPlay) {
  for (const kinds::Kind* kind : AllKinds()) {
    SCOPED_TRACE(kind->name);
    const FamilyRow* row = RowOf(*kind);
    ASSERT_NE(row, nullptr);
    std::set<std::size_t> rewritten;
    for (const char* name : row->idleRewrites) rewritten.insert(FieldOf(*kind, name).offset);
    if (const registry::Field* frame = registry::FindField(*kind->pool.record, "Frame")) rewritten.insert(frame->offset);
    const auto* pool = static_cast<const unsigned char*>(kind->pool.address);
    const std::vector<unsigned char> parked(pool, pool + kind->pool.size);
    oxDraw::ClearScreen();
    for (int frame = 0; frame < 1000; ++frame) {
      MoveShipOverTheClamp(frame);
      kind->move();
      kind->draw();
      ASSERT_EQ(PlayerAlive, 1) << "frame " << frame << ", ship at " << PlayerX << ", " << PlayerY;
    }
    EXPECT_EQ(InkOnScreen().pixels, 0);
    const std::size_t size = kind->pool.record->size;
    for (int i = 0; i < kind->pool.count; ++i) {
      for (std::size_t b = 0; b < size; b += 4) {
        if (rewritten.count(b) != 0) continue;
        ASSERT_EQ(std::memcmp(pool + i * size + b, parked.data() + i * size + b, 4), 0)
            << "record " << i << ", bytes " << b;
      }
      EXPECT_EQ(IntOf(*kind, i, "Active"), 0) << "record " << i;
      const float x = CoordinateOf(*kind, i, "x"), y = CoordinateOf(*kind, i, "y");
      EXPECT_TRUE(OutsideScreenBox(x, y, 40.0f)) << "record " << i << " at " << x << ", " << y;
    }
  }
}

// Every spawner, from a reset with the bosses on the field, arms something
// within its family's reach of its boss and the drawer shows it; a thousand
// more frames of firing, moving and drawing at a wandering ship, and then,
// with the spawner quiet, every shot leaves the screen and goes idle, and
// nothing of the pool shows.
TEST_F(KindSweepTest, EverySpawnerFiresAtItsBossAndEveryShotItFiresLeaves) {
  int spawners = 0;
  std::size_t inFlightWhileFiring = 0;
  for (const kinds::Kind* kind : AllKinds()) {
    if (kind->spawn == nullptr) continue;
    SCOPED_TRACE(kind->name);
    const FamilyRow* row = RowOf(*kind);
    ASSERT_NE(row, nullptr);
    ++spawners;
    ResetObjectPools();
    PlaceBosses();
    MoveShip(0);

    int calls = 0;
    while (ActiveRecords(*kind).empty() && calls < 1000) {
      kind->spawn();
      ++calls;
    }
    const std::vector<int> armed = ActiveRecords(*kind);
    ASSERT_FALSE(armed.empty()) << "nothing fired in " << calls << " calls";
    const BossRecord& boss = BossOf(*kind);
    for (int i : armed) {
      const float dx = CoordinateOf(*kind, i, "x") - boss.x;
      const float dy = CoordinateOf(*kind, i, "y") - boss.y;
      EXPECT_GE(dx, row->reachLeft) << i;
      EXPECT_LE(dx, row->reachRight) << i;
      EXPECT_GE(dy, row->reachTop) << i;
      EXPECT_LE(dy, row->reachBottom) << i;
    }
    oxDraw::ClearScreen();
    kind->draw();
    EXPECT_GT(InkOnScreen().pixels, 0);

    for (int frame = 0; frame < 1000; ++frame) {
      MoveShip(frame);
      kind->spawn();
      kind->move();
      kind->draw();
    }
    inFlightWhileFiring += ActiveRecords(*kind).size();
    int frames = 0;
    while (!ActiveRecords(*kind).empty() && frames < 6000) {
      MoveShip(frames);
      kind->move();
      kind->draw();
      ++frames;
    }
    EXPECT_TRUE(ActiveRecords(*kind).empty()) << "still in flight after " << frames << " frames";
    for (int i = 0; i < kind->pool.count; ++i) {
      const float x = CoordinateOf(*kind, i, "x"), y = CoordinateOf(*kind, i, "y");
      EXPECT_TRUE(OutsideScreenBox(x, y, 20.0f)) << i << " at " << x << ", " << y;
    }
    oxDraw::ClearScreen();
    kind->draw();
    EXPECT_EQ(InkOnScreen().pixels, 0);
  }
  EXPECT_EQ(spawners, kind_counts::Spawners);
  EXPECT_GT(inFlightWhileFiring, 500u);
}

// Whatever flies falls, at any x, and is parked only once it has passed the
// bottom of the screen: never earlier, never left behind.
TEST_F(KindSweepTest, FallingShotsFallAndRetireOnlyPastTheBottom) {
  const float frame = 1.0f / 60.0f;
  const float fastest = 300.0f * frame;
  const float bottom = static_cast<float>(layout::H);
  FrameDelta = frame;
  PlayerAlive = 0;
  int swept = 0;
  for (const kinds::Kind* kind : AllKinds()) {
    const FamilyRow* row = RowOf(*kind);
    ASSERT_NE(row, nullptr) << kind->name;
    if (!row->falls) continue;
    SCOPED_TRACE(kind->name);
    ++swept;
    const int n = kind->pool.count;
    for (int i = 0; i < n; ++i) {
      SetFloat(*kind, i, "x", -200.0f + 40.0f * static_cast<float>(i));
      SetFloat(*kind, i, "y", static_cast<float>(i));
      SetInt(*kind, i, "Active", 1);
    }
    for (int step = 0; step < 2000 && !ActiveRecords(*kind).empty(); ++step) {
      std::vector<int> wasActive(n);
      std::vector<float> wasY(n);
      for (int i = 0; i < n; ++i) {
        wasActive[i] = IntOf(*kind, i, "Active");
        wasY[i] = CoordinateOf(*kind, i, "y");
      }
      kind->move();
      for (int i = 0; i < n; ++i) {
        if (wasActive[i] == 0) continue;
        const float y = CoordinateOf(*kind, i, "y");
        if (IntOf(*kind, i, "Active") != 0) {
          ASSERT_GT(y, wasY[i]) << "record " << i << " falls";
          ASSERT_LE(y, bottom) << "record " << i << " is parked past H";
        } else {
          ASSERT_GT(wasY[i], bottom - fastest) << "record " << i << " parked above the bottom";
          ASSERT_EQ(y, ParkY);
        }
      }
    }
    EXPECT_TRUE(ActiveRecords(*kind).empty());
  }
  EXPECT_EQ(swept, 31 + 30 + 11);
}

}  // namespace
