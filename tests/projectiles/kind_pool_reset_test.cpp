/*
 * Checks ResetObjectPools against every registered kind after booting the program and filling its
 * state with junk. Records are read through each kind's pool address and record size and matched
 * by record type name, so each record type has one block of expected parked values. The random
 * start frame is read as each record's first four bytes. The random test replays the seeded
 * sequence in kind_counts' family order to show the reset draws exactly one value per framed
 * record. The last test compares two resets byte for byte, with those frame bytes zeroed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "projectiles/core/kind_registry.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/core/records.h"
#include "tests/support/kind_counts.h"
#include "tests/support/program_fixture.h"
#include "tests/support/state_scramble.h"

namespace {

using scramble::JunkFloat;


// Walks the lists from FirstKindList and returns the first one whose family matches, or nullptr
// when none does.
const kinds::KindList* FamilyList(const char* family) {
  for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
    if (std::string(list->family) == family) return list;
  }
  return nullptr;
}

std::string RecordOf(const kinds::Kind& kind) { return kind.pool.record->name; }

// The number of start frames the reset draws from, 0 for a record without one.
int FrameRange(const kinds::Kind& kind) {
  const std::string record = RecordOf(kind);
  if (record == "FallingShotRecord" || record == "AimedShotRecord") return 10;
  if (record == "FanShotRecord") return 7;
  // Ring records take 7 frames in the AimedFans family, like fan records, and 10 elsewhere.
  if (record == "RingShotRecord") return std::string(kind.family) == "AimedFans" ? 7 : 10;
  return 0;
}

// Views the pool's raw address as an array of Record; the caller must pick the type RecordOf
// names.
template <typename Record>
Record* Records(const kinds::Kind& kind) {
  return static_cast<Record*>(kind.pool.address);
}

int FrameOf(const kinds::Kind& kind, int i) {
  std::int32_t frame;
  // Record i starts at i times the record size, and the frame is its first four bytes, copied out
  // with memcpy so no record type or alignment is assumed.
  std::memcpy(&frame, static_cast<const unsigned char*>(kind.pool.address) + i * kind.pool.record->size, sizeof frame);
  return frame;
}

class KindPoolResetTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    // State is scrambled before the reset, so any field the reset does not write still holds junk;
    // the Phase check below relies on this.
    scramble::ScrambleState({"Random"});
    ResetObjectPools();
  }

  // Every kind of every list, gathered in registry order for each test.
  std::vector<const kinds::Kind*> kinds_ = [] {
    std::vector<const kinds::Kind*> all;
    for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
      for (int i = 0; i < list->count; ++i) all.push_back(&list->kinds[i]);
    }
    return all;
  }();
};

TEST_F(KindPoolResetTest, EveryRecordOfEveryKindIsParkedAsItsTypeWants) {
  // Ring records of the AimedFans family park at this angle instead of ParkAngle.
  const float fanRingAngle = -0.0162496f;
  for (const kinds::Kind* kind : kinds_) {
    SCOPED_TRACE(kind->name);
    const std::string record = RecordOf(*kind);
    const int count = kind->pool.count;
    const int range = FrameRange(*kind);
    for (int i = 0; i < count; ++i) {
      SCOPED_TRACE(i);
      // A framed record's frame lies in [0, range), for example 0 to 6 for fan records.
      if (range > 0) {
        EXPECT_GE(FrameOf(*kind, i), 0);
        EXPECT_LT(FrameOf(*kind, i), range);
      }
      if (record == "FallingShotRecord") {
        const FallingShotRecord& r = Records<FallingShotRecord>(*kind)[i];
        EXPECT_EQ(r.FireCounter, 0);
        EXPECT_EQ(r.x, ParkX);
        EXPECT_EQ(r.y, ParkY);
        EXPECT_EQ(r.vx, 0.0f);
        EXPECT_EQ(r.Active, 0);
      } else if (record == "AimedShotRecord") {
        // Phase is compared bit for bit, which holds for any junk value, even one unequal to
        // itself as a float.
        const AimedShotRecord& r = Records<AimedShotRecord>(*kind)[i];
        EXPECT_EQ(r.x, ParkX);
        EXPECT_EQ(r.y, ParkY);
        EXPECT_EQ(r.Angle, ParkAngle);
        EXPECT_EQ(r.Speed, 0.0f);
        EXPECT_EQ(r.Active, 0);
        // Only the two pushed lines use it, and their spawners set it.
        EXPECT_EQ(std::memcmp(&r.Phase, &JunkFloat, sizeof r.Phase), 0) << "the phase is not the reset's";
      } else if (record == "FanShotRecord" || record == "RingShotRecord") {
        const bool fanRing = record == "RingShotRecord" && std::string(kind->family) == "AimedFans";
        auto check = [&](const auto& r) {
          EXPECT_EQ(r.FireCounter, 0);
          EXPECT_EQ(r.x, ParkX);
          EXPECT_EQ(r.y, ParkY);
          EXPECT_EQ(r.Angle, fanRing ? fanRingAngle : ParkAngle);
          EXPECT_EQ(r.Speed, 0.0f);
          EXPECT_EQ(r.Active, 0);
        };
        if (record == "FanShotRecord") {
          check(Records<FanShotRecord>(*kind)[i]);
        } else {
          check(Records<RingShotRecord>(*kind)[i]);
        }
      } else if (record == "ChainShotRecord") {
        const ChainShotRecord& r = Records<ChainShotRecord>(*kind)[i];
        EXPECT_EQ(r.x, ParkX);
        EXPECT_EQ(r.y, ParkY);
        EXPECT_EQ(r.DriftX, 0.0f);
        EXPECT_EQ(r.DriftY, 0.0f);
        EXPECT_EQ(r.Angle, ParkAngle);
        EXPECT_EQ(r.Speed, 0.0f);
        EXPECT_EQ(r.TurnTimer, 0.0f);
        EXPECT_EQ(r.Active, 0);
      } else if (record == "RayShotRecord") {
        // Ray records park at (-500, 500) rather than at ParkX, ParkY.
        const RayShotRecord& r = Records<RayShotRecord>(*kind)[i];
        EXPECT_EQ(r.x, -500);
        EXPECT_EQ(r.y, 500);
        EXPECT_EQ(r.PathTimer, 0.0f);
        EXPECT_EQ(r.Active, 0);
      } else if (record == "SpareShotRecord") {
        const SpareShotRecord& r = Records<SpareShotRecord>(*kind)[i];
        EXPECT_EQ(r.x, ParkX);
        EXPECT_EQ(r.y, ParkY);
        EXPECT_EQ(r.Angle, ParkAngle);
        EXPECT_EQ(r.Speed, 0.0f);
        EXPECT_EQ(r.Active, 0);
      } else {
        // A record type with no branch here fails the test instead of passing unchecked.
        ADD_FAILURE() << "no reset known for " << record;
      }
    }
  }
}

TEST_F(KindPoolResetTest, EveryKindClockStartsFromZero) {
  int clocks = 0;
  for (const kinds::Kind* kind : kinds_) {
    // Kinds without a clock have a null address and are skipped; the count of the rest must match
    // kind_counts::Clocks.
    if (kind->clock.address == nullptr) continue;
    ++clocks;
    EXPECT_EQ(*static_cast<const int*>(kind->clock.address), 0) << kind->name;
  }
  EXPECT_EQ(clocks, kind_counts::Clocks);
}

// One draw of the random sequence per record with a start frame, pool after
// pool in the stated order, and no other draw.
TEST_F(KindPoolResetTest, StartFramesAreDrawnOncePerRecordInTheStatedOrder) {
  SeedRandom(12345);
  ResetObjectPools();
  // The value that follows the reset's own draws.
  const int after = NextRandom();
  // Reseeding replays the sequence. Each framed record, in kind_counts family order, then list
  // order, then record order, must equal the next value modulo its range; a draw of 100 with range
  // 7 gives frame 2.
  SeedRandom(12345);
  int draws = 0;
  for (const kind_counts::Family& family : kind_counts::Families) {
    SCOPED_TRACE(family.name);
    const kinds::KindList* list = FamilyList(family.name);
    ASSERT_NE(list, nullptr);
    for (int k = 0; k < list->count; ++k) {
      const kinds::Kind& kind = list->kinds[k];
      const int range = FrameRange(kind);
      // Kinds without frames take no draw.
      if (range == 0) continue;
      for (int i = 0; i < kind.pool.count; ++i) {
        ASSERT_EQ(FrameOf(kind, i), NextRandom() % range) << kind.name << "[" << i << "]";
        ++draws;
      }
    }
  }
  // If the reset drew more or fewer values than the replay, this next value would differ from
  // after.
  EXPECT_EQ(NextRandom(), after);
  // Ensures the replay really checked a large number of records.
  EXPECT_GT(draws, 3000);
}

TEST_F(KindPoolResetTest, AnimatedPoolsStartOnDifferentFrames) {
  for (const kinds::Kind* kind : kinds_) {
    // Only framed pools of at least 20 records are expected to show more than three distinct start
    // frames.
    if (FrameRange(*kind) == 0 || kind->pool.count < 20) continue;
    std::set<int> frames;
    for (int i = 0; i < kind->pool.count; ++i) frames.insert(FrameOf(*kind, i));
    EXPECT_GT(frames.size(), 3u) << kind->name;
  }
}

// Apart from the random start frames, a second reset changes nothing.
TEST_F(KindPoolResetTest, TwoResetsInARowLeaveTheSameState) {
  auto snapshot = [this] {
    std::vector<unsigned char> bytes;
    for (const kinds::Kind* kind : kinds_) {
      const auto* at = static_cast<const unsigned char*>(kind->pool.address);
      std::vector<unsigned char> pool(at, at + kind->pool.size);
      if (FrameRange(*kind) > 0) {
        // Zeroes each framed record's first four bytes, the start frame, which every reset draws
        // anew.
        for (int i = 0; i < kind->pool.count; ++i) std::memset(&pool[i * kind->pool.record->size], 0, 4);
      }
      bytes.insert(bytes.end(), pool.begin(), pool.end());
    }
    return bytes;
  };
  const std::vector<unsigned char> first = snapshot();
  ResetObjectPools();
  EXPECT_EQ(snapshot(), first);
}

}  // namespace
