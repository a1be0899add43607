#pragma once

// The power capsule: one at a time falls now and then; the collision pass
// marks it collected, and the next update powers the ship's weapons up.
void SpawnPowerCapsule();
void MovePowerCapsule();
// Draws the capsule, or, once collected, powers the weapons and parks it.
void UpdatePowerCapsule();
