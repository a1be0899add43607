#pragma once

// The player's side of the collisions, once a frame after the present (and
// after the ship and the bombs have moved): the ship picks up the capsule and
// the coins, then the four shot pools move one frame and are tested against
// the enemies and the bosses.
void RunCollisionPass();
