#pragma once

// How many projectile kinds the game has, by family and by stage: each count
// written once here for every test that checks it.
namespace kind_counts {

inline constexpr int Kinds = 188;
inline constexpr int Spawners = 149;  // kinds with a spawner
inline constexpr int Clocks = 12;     // kinds with a clock of their own
inline constexpr int StageKinds[3] = {39, 65, 84};

struct Family {
  const char* name;
  int kinds;
  int spawners;
  int arms;
};

// In the order the pool reset visits them.
inline constexpr Family Families[] = {
    {"CurvingStreams", 6, 6, 6}, {"CurvingChains", 6, 6, 0}, {"AimedLines", 52, 42, 0},
    {"AimedFans", 34, 34, 34},   {"AimedRings", 5, 2, 2},    {"TimedSpreads", 31, 22, 22},
    {"DropGroups", 30, 20, 2},   {"TimedDrops", 11, 11, 11}, {"RotatingStreams", 12, 6, 6},
    {"SpareShot", 1, 0, 0},
};

constexpr int SumOfFamilies(int Family::*count) {
  int sum = 0;
  for (const Family& f : Families) sum += f.*count;
  return sum;
}
static_assert(SumOfFamilies(&Family::kinds) == Kinds);
static_assert(SumOfFamilies(&Family::spawners) == Spawners);
static_assert(StageKinds[0] + StageKinds[1] + StageKinds[2] == Kinds);

}  // namespace kind_counts
