#include "game/weapons/fire_shots.h"

#include "engine/ox_sound.h"
#include "game/weapons/weapon_state.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/ship_state.h"

namespace {

constexpr int StepNotWritten = -1;

// One group of a volley. The forward record (group 0) plays the shot sound
// when it is armed; a flash flag, where given, is raised on arming.
struct ShotArming {
  int dx;
  int dy;
  bool poweredOnly;  // armed only while SpecialWeaponOn
  int step;          // SideStep, or StepNotWritten
  int stepPowered;   // SideStep while ShotLevelUp
  int* flash;
  bool forward;
};

constexpr ShotArming VolleyB[] = {
    {0, -38, false, StepNotWritten, StepNotWritten, &MuzzleFlashB, true},
    {-30, -38, true, 3, 6, nullptr, false},
    {30, -38, true, 3, 6, nullptr, false},
};

// Groups 1 to 5 fly down behind the ship.
constexpr ShotArming VolleyC[] = {
    {0, -38, false, StepNotWritten, StepNotWritten, &MuzzleFlashC, true},
    {-15, 28, false, 2, 4, nullptr, false},
    {-15, 28, false, 1, 2, nullptr, false},
    {0, 28, false, StepNotWritten, StepNotWritten, &MuzzleFlashD, false},
    {15, 28, false, 1, 2, nullptr, false},
    {15, 28, false, 2, 4, nullptr, false},
};

constexpr ShotArming VolleyD[] = {
    {0, -38, false, StepNotWritten, StepNotWritten, &MuzzleFlashD, true},
    {-15, -38, true, 2, 4, nullptr, false},
    {15, -38, true, 2, 4, nullptr, false},
};

void Arm(PlayerShotRecord& shot, const ShotArming& arming) {
  if (shot.Active != 0) return;
  if (arming.poweredOnly && SpecialWeaponOn != 1) return;
  const bool levelUp = ShotLevelUp == 1;
  shot.x = ScreenPixel(PlayerX) + arming.dx;
  shot.y = ScreenPixel(PlayerY) + arming.dy;
  shot.Speed = levelUp ? 20 : 10;
  if (arming.step != StepNotWritten) shot.SideStep = levelUp ? arming.stepPowered : arming.step;
  shot.Active = 1;
  if (arming.flash != nullptr) *arming.flash = 1;
  if (arming.forward) oxSound::Play(SndShot, -1);
}

// Path shots: groups 0 and 1 only while powered; no sound.
void ArmPathShot(RayShotRecord& shot, int dx, bool poweredOnly) {
  if (shot.Active != 0) return;
  if (poweredOnly && SpecialWeaponOn != 1) return;
  shot.x = ScreenPixel(PlayerX) + dx;
  shot.y = ScreenPixel(PlayerY) + 10;
  shot.Active = 1;
}

}  // namespace

void FirePlayerShotA(int i0, int i1, int i2, int i3) {
  ArmPathShot(PlayerShotPoolA[i0], 12, true);
  ArmPathShot(PlayerShotPoolA[i1], 28, true);
  ArmPathShot(PlayerShotPoolA[i2], 12, false);
  ArmPathShot(PlayerShotPoolA[i3], 28, false);
}

void FirePlayerShotB(int i0, int i1, int i2) {
  const int records[] = {i0, i1, i2};
  for (int g = 0; g < 3; ++g) Arm(PlayerShotPoolB[records[g]], VolleyB[g]);
}

void FirePlayerShotC(int i0, int i1, int i2, int i3, int i4, int i5) {
  const int records[] = {i0, i1, i2, i3, i4, i5};
  for (int g = 0; g < 6; ++g) Arm(PlayerShotPoolC[records[g]], VolleyC[g]);
}

// While powered, the volley also switches on every beam anchor of the laser;
// nothing but a reset switches them off.
void FirePlayerShotD(int i0, int i1, int i2) {
  const int records[] = {i0, i1, i2};
  for (int g = 0; g < 3; ++g) Arm(PlayerShotPoolD[records[g]], VolleyD[g]);
  if (SpecialWeaponOn == 1) {
    for (BeamAnchorRecord& anchor : BeamAnchorPool) anchor.Active = 1;
  }
}
