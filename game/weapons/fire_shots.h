#pragma once

// The arm functions of the four shot pools, called only by the cyclers with
// record k of every group the volley uses. Only idle records are armed; an
// active one is skipped and nothing is queued. Positions are whole pixels
// from the ship's truncated top-left corner; speeds and side steps are
// pixels per frame, doubled while ShotLevelUp is set.
void FirePlayerShotA(int i0, int i1, int i2, int i3);
void FirePlayerShotB(int i0, int i1, int i2);
void FirePlayerShotC(int i0, int i1, int i2, int i3, int i4, int i5);
void FirePlayerShotD(int i0, int i1, int i2);
