/*
 * Draws small machine details onto a Canvas by filling shapes: seams clipped to a hull, an engine
 * nozzle, a lens in a socket, a round light and a turret. Later fills cover earlier ones, so most
 * pieces paint dark or outer layers first and the bright highlight last. None of them keeps state;
 * each only adds paint to the canvas it is given.
 */
#include "tools/assets/art_pieces.h"

#include <cmath>

namespace art {

void PanelLines(Canvas& canvas, const Shape& hull, float spacing, Col colour) {
  // Growing by -3 pulls the clip shape inside the hull, so seams stop 3 units short of its
  // outline.
  Shape inside = Grow(hull, -3);
  const Box& b = hull.box;
  // Plates on a grid, mirrored about the hull's axis; every third row runs
  // unbroken so the plating does not read as brickwork.
  float cx = (b.x0 + b.x1) / 2;
  int row = 0;
  // Rows start one spacing below the top and stop 2 short of the bottom: spacing 10 in a box from
  // y 0 to 40 gives lines at 10, 20 and 30 (rows 0, 1, 2), and row 2 gets no vertical seams.
  for (float y = b.y0 + spacing; y < b.y1 - 2; y += spacing, ++row) {
    Fill(canvas, Intersect(Rect(b.x0, y - 0.5f, b.x1, y + 0.5f), inside), colour, 0.55f);
    if (row % 3 == 2) continue;
    // Vertical seams start 1.5 spacings right of centre and repeat every 3 spacings, each mirrored
    // to 2*cx - x: with cx 50, spacing 10 and x1 100 the pairs are 65/35 and 95/5.
    for (float x = cx + spacing * 1.5f; x < b.x1; x += spacing * 3) {
      for (float seam : {x, 2 * cx - x}) {
        Fill(canvas, Intersect(Rect(seam - 0.5f, y, seam + 0.5f, y + spacing), inside), colour, 0.55f);
      }
    }
  }
}

void Nozzle(Canvas& canvas, float cx, float y, float width) {
  float h = width * 0.45f;
  // h is 0.45 of the width; the three nested rectangles shrink to 0.7 and then 0.36 of the width,
  // from dark casing to orange to a near-white core.
  Fill(canvas, Rect(cx - width / 2, y - h / 2, cx + width / 2, y + h / 2, h * 0.3f), Rgb(56, 56, 66));
  Fill(canvas, Rect(cx - width * 0.35f, y - h * 0.3f, cx + width * 0.35f, y + h * 0.3f, h * 0.2f),
       Rgb(255, 150, 60));
  Fill(canvas, Rect(cx - width * 0.18f, y - h * 0.15f, cx + width * 0.18f, y + h * 0.15f), Rgb(255, 240, 190));
}

void Eye(Canvas& canvas, float cx, float cy, float radius, Col colour, float glow) {
  Fill(canvas, Circle(cx, cy, radius + 1.5f), Rgb(36, 30, 36));
  Fill(canvas, Circle(cx, cy, radius), GlassShader(colour, cx, cy, radius));
  // The halo is added only for a positive glow, so the default of 0 draws a plain lens.
  if (glow > 0) Glow(canvas, cx, cy, glow, colour, 0.35f, 1.5f);
}

void Light(Canvas& canvas, float cx, float cy, Col colour) {
  Fill(canvas, Circle(cx, cy, 2.2f), colour);
  Fill(canvas, Circle(cx - 0.5f, cy - 0.5f, 0.9f), Rgb(255, 255, 255));
}

void Turret(Canvas& canvas, float cx, float cy, float radius, float angle, Col colour) {
  // Angle 0 points up (negative y); angle pi/2 gives (1, 0), to the right.
  float dx = std::sin(angle), dy = -std::cos(angle);
  for (float side : {-1.0f, 1.0f}) {
    // Each barrel sits 0.32 radius to one side along the perpendicular and runs 1.8 radii out;
    // barrels go down before the dome so it covers their roots.
    float ox = -dy * radius * 0.32f * side, oy = dx * radius * 0.32f * side;
    Fill(canvas, Capsule(cx + ox, cy + oy, cx + ox + dx * radius * 1.8f, cy + oy + dy * radius * 1.8f, radius * 0.17f),
         MetalShader(Rgb(160, 162, 172), 1.2f));
  }
  Fill(canvas, Circle(cx, cy, radius), MetalShader(Tint(colour, -0.45f), radius * 0.3f));
  Fill(canvas, Circle(cx, cy, radius * 0.72f), MetalShader(colour, radius * 0.35f));
  Fill(canvas, Circle(cx - radius * 0.22f, cy - radius * 0.22f, radius * 0.22f), Tint(colour, 0.5f));
}

}  // namespace art
