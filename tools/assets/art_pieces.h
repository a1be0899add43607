#pragma once

#include "tools/assets/shapes.h"

// Small machine pieces the ships, enemies and bosses are built from.
namespace art {

// Dark seams across a hull on a grid, kept inside its edge.
void PanelLines(Canvas& canvas, const Shape& hull, float spacing, Col colour);
// An engine nozzle opening upwards at (cx, y), with a hot glow inside.
void Nozzle(Canvas& canvas, float cx, float y, float width);
// A glowing lens (an eye, a sensor, a reactor core) in a dark socket.
void Eye(Canvas& canvas, float cx, float cy, float radius, Col colour, float glow = 0);
// A small round light.
void Light(Canvas& canvas, float cx, float cy, Col colour);
// A gun turret: a domed base and a barrel along angle (0 = up, pi = down).
void Turret(Canvas& canvas, float cx, float cy, float radius, float angle, Col colour);

}  // namespace art
