#pragma once

// The tests of one player shot or bomb, at its whole-pixel position, against
// the small enemies, the mid enemies and the five boss records. Every box is
// inclusive and lies on the difference of the two top-left corners; the
// targets' float positions are truncated first. No test looks at a target's
// Active flag: an enemy still exploding, or a boss at 0 hit points, keeps
// taking hits and paying for them.

// Offsets from a target's corner within which the shot's corner hits it.
struct TargetBox {
  int left;
  int right;
  int top;
  int bottom;
};

inline constexpr TargetBox SmallEnemyBox = {-40, 50, -60, 50};
inline constexpr TargetBox ShotMidEnemyBox = {-60, 60, -80, 50};
// A bomb meets a mid enemy with the small enemies' box.
inline constexpr TargetBox BombMidEnemyBox = SmallEnemyBox;

// What a boss hit pays and costs, by weapon.
enum class BossWeapon {
  Heavy,  // pools B and C, bombs: retired; 100 points (Boss2 250)
  Light,  // pool D: retired; 50 points (Boss2 60)
  Path,   // pool A: throws sparks and flies on, a wider box, 50 points (Boss2 60)
};

// Small enemies whose y >= 10: marked and 100 points each; the weapon flies on.
void HitSmallEnemies(int x, int y);
// Mid enemies whose y >= 10: 100 points and 100 hit points a second of
// overlap; marked destroyed once they are gone. The weapon flies on.
void HitMidEnemies(int x, int y, const TargetBox& box);
// Bosses whose y >= 0, in the order Boss1, SpareBoss1, Boss3, SpareBoss2,
// Boss2, all at the position given, so one retired by an earlier boss is
// still tested against the later ones. True when a Heavy or Light weapon hit
// one and is to be retired.
bool HitBosses(int x, int y, BossWeapon weapon);
