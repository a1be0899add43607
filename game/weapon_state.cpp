/*
 * Defines the storage declared in weapon_state.h: the shot, bomb and beam-anchor pools, which as
 * globals start zeroed and inactive, and the volley counters and flags, all starting at 0.
 */
#include "game/weapon_state.h"

RayShotRecord PlayerShotPoolA[PlayerShotCountA];
PlayerShotRecord PlayerShotPoolB[PlayerShotCountB];
PlayerShotRecord PlayerShotPoolC[PlayerShotCountC];
PlayerShotRecord PlayerShotPoolD[PlayerShotCountD];
BombRecord PlayerBombPool[PlayerBombCount];
BeamAnchorRecord BeamAnchorPool[BeamAnchorCount];

int VolleyCounterA = 0;
int VolleyCounterB = 0;
int VolleyCounterC = 0;
int VolleyCounterD = 0;
int BombVolleyCounter = 0;
int LaserCounter = 0;
int MuzzleFlashB = 0;
int MuzzleFlashC = 0;
int MuzzleFlashD = 0;
int SpecialWeaponOn = 0;
int ShotLevelUp = 0;
