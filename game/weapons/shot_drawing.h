#pragma once

// Once a frame in the stages and the ending, after the bosses: the flying
// shots of the four pools and the muzzle flashes raised since the last call.
// Nothing is drawn unless the ship is in play (ShipType 1).
void DrawPlayerShots();
