#pragma once

// The ship: its movement, its drawing, the death burst after a hit, the
// invincibility that follows and the continue prompt once the stock is spent.

// After the present: the polled keys, then the position kept inside the field.
void UpdatePlayerMovement();

// Draws the flame and the ship, then runs the death state: the burst after a
// hit, the invincibility count, the forgiving of a hit while invincible.
void UpdatePlayerShip();

// The three steps of the burst, in this order, on every frame it runs.
void UpdateDeathBurst();
void DrawDeathBurst();
void MoveDeathBurst();

// Just before the present: once the stock is spent, shows the prompt and
// pauses the stage.
void ShowContinuePrompt();
