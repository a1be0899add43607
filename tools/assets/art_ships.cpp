/*
 * Draws the player's ship and its exhaust flames from one 60 x 70 design, and builds the ship
 * sheet, flame sheet, laser emitter panel, window icon and placeholder picture. ShipFrame maps
 * design coordinates onto a canvas position, scale and bank, and its Sym, Piece and Mirror turn
 * outlines into polygons. DrawPlayerShip paints into a canvas of its own and pastes it, so the
 * dark rim wraps only the ship and not what the target already holds. AddShipArt registers the
 * sheet builders by file name.
 */
#include <algorithm>
#include <cmath>

#include "tools/assets/art.h"

namespace art {
namespace {

constexpr Col kHullLight = Rgb(222, 230, 242);
constexpr Col kWingBlue = Rgb(70, 112, 196);
constexpr Col kStripeRed = Rgb(222, 52, 46);
constexpr Col kPodGrey = Rgb(146, 156, 176);
constexpr Col kNozzle = Rgb(52, 52, 64);

// Maps the 60 x 70 drawing onto the canvas; each side is squeezed or widened
// by the bank so a leaning ship shows one wing foreshortened.
struct ShipFrame {
  // x and y place the design's top-left corner, scale multiplies every design unit, and bank leans
  // the ship; the sheets use values from -1 to 1.
  float x, y, scale, bank;
  Pt operator()(float dx, float dy) const {
    // Points left of the centre line x 30 are stretched by 1 + 0.28*bank and right ones by 1 -
    // 0.28*bank: at bank -1 a point at dx 4 maps to 30 - 26*0.72 = 11.28 and one at 56 to 30 +
    // 26*1.28 = 63.28, times scale.
    float side = dx < 30 ? 1.0f + 0.28f * bank : 1.0f - 0.28f * bank;
    return {x + (30 + (dx - 30) * side) * scale, y + dy * scale};
  }
  // The left half is listed top to bottom and its mirror about x 30 is appended in reverse, so the
  // points run round the outline in one direction and make one closed polygon.
  Shape Sym(const std::vector<Pt>& left) const {
    std::vector<Pt> all;
    for (Pt p : left) all.push_back((*this)(p.x, p.y));
    for (auto it = left.rbegin(); it != left.rend(); ++it) all.push_back((*this)(60 - it->x, it->y));
    return Poly(all);
  }
  Shape Piece(const std::vector<Pt>& pts) const {
    std::vector<Pt> all;
    for (Pt p : pts) all.push_back((*this)(p.x, p.y));
    return Poly(all);
  }
  // Reflects each point about x 30, giving the right-hand twin of a Piece.
  Shape Mirror(const std::vector<Pt>& pts) const {
    std::vector<Pt> all;
    for (Pt p : pts) all.push_back((*this)(60 - p.x, p.y));
    return Poly(all);
  }
};

}  // namespace

void DrawPlayerShip(Canvas& canvas, float x, float y, float scale, float bank) {
  ShipFrame f{x, y, scale, bank};
  // Bevel and every radius below scale with the ship, so the icon at 0.32 and the title at 2.4
  // keep the same proportions.
  float bevel = 2.5f * scale;
  // A transparent canvas the size of the target: Rim then outlines only the ship's own pixels
  // before Paste composites them.
  Canvas ship(canvas.width(), canvas.height());

  Shape wings = f.Sym({{30, 24}, {10, 44}, {3, 52}, {4, 56}, {16, 55}, {26, 50}, {30, 50}});
  Fill(ship, wings, MetalShader(kWingBlue, bevel));
  // Red flashes along the leading edges.
  Fill(ship, f.Piece({{22, 34}, {8, 48}, {10, 49}, {23, 37}}), kStripeRed);
  Fill(ship, f.Mirror({{22, 34}, {8, 48}, {10, 49}, {23, 37}}), kStripeRed);

  Shape fins = Union(f.Piece({{23, 50}, {15, 62}, {17, 66}, {25, 60}}),
                     f.Mirror({{23, 50}, {15, 62}, {17, 66}, {25, 60}}));
  Fill(ship, fins, MetalShader(Rgb(190, 60, 56), bevel));

  // Pods at x 21 and 39 are symmetric about 30; each runs from y 36 to 61, with its nozzle and
  // glow at y 63.
  for (float side : {21.0f, 39.0f}) {
    Pt a = f(side, 36), b = f(side, 61);
    Fill(ship, Capsule(a.x, a.y, b.x, b.y, 3.6f * scale), MetalShader(kPodGrey, bevel));
    Pt n = f(side, 63);
    Fill(ship, Rect(n.x - 3 * scale, n.y - 3 * scale, n.x + 3 * scale, n.y + 2.5f * scale, scale),
         kNozzle);
    Glow(ship, n.x, n.y, 2.5f * scale, Rgb(255, 170, 90), 0.9f);
  }

  // The body is drawn after the wings and pods so it covers their inner edges.
  Shape body = f.Sym({{30, 1}, {27, 9}, {25, 20}, {24, 34}, {24, 48}, {25, 60}, {30, 63}});
  Fill(ship, body, [&](const Sample& s) {
    Col c = Metal(kHullLight, s, bevel);
    // Shades the hull darker down its length: the factor is 1.02 at the top (s.y = y) and 0.84 at
    // the bottom of the 70-unit design.
    return c * (1.02f - 0.18f * (s.y - y) / (70 * scale));
  });
  Fill(ship, f.Piece({{29.3f, 40}, {28.2f, 40}, {28.2f, 58}, {29.3f, 58}}), Rgb(120, 130, 150));
  Fill(ship, f.Mirror({{29.3f, 40}, {28.2f, 40}, {28.2f, 58}, {29.3f, 58}}), Rgb(120, 130, 150));

  Pt canopy = f(30, 22);
  Fill(ship, Ellipse(canopy.x, canopy.y, 3.4f * scale, 7.5f * scale),
       GlassShader(Rgb(40, 170, 230), canopy.x, canopy.y, 7 * scale));
  Pt nose = f(30, 5);
  Fill(ship, Ellipse(nose.x, nose.y + 2 * scale, 1.3f * scale, 3 * scale), kStripeRed);

  // Rim runs before the wingtip glows so they are not outlined; the light is red on the left tip
  // and green on the right.
  ship.Rim(kRimDark);
  Pt tipL = f(4, 54), tipR = f(56, 54);
  Glow(ship, tipL.x, tipL.y, 2.2f * scale, Rgb(255, 80, 80), 1.0f);
  Glow(ship, tipR.x, tipR.y, 2.2f * scale, Rgb(90, 255, 120), 1.0f);
  canvas.Paste(ship, 0, 0);
}

// Flames hang from y 60 under the pods at x 21 and 39, placed with x + side*scale and no bank;
// frame picks one of three lengths and sways, mirrored per side, repeating every 3 frames.
void DrawPlayerFlame(Canvas& canvas, float x, float y, float scale, int frame) {
  static constexpr float kLength[3] = {17, 13, 15};
  static constexpr float kWobble[3] = {0.0f, 0.8f, -0.6f};
  float length = kLength[frame % 3];
  for (float side : {21.0f, 39.0f}) {
    float cx = x + side * scale;
    float top = y + 60 * scale;
    float sway = kWobble[frame % 3] * (side < 30 ? 1 : -1) * scale;
    auto flame = [&](float width, float len) {
      return Poly({{cx - width * scale, top},
                   {cx + width * scale, top},
                   {cx + sway + 0.5f * width * scale, top + len * 0.6f * scale},
                   {cx + sway, top + len * scale},
                   {cx + sway - 0.5f * width * scale, top + len * 0.6f * scale}});
    };
    // The outer blue flame is 3 units longer than the middle one, and the white core is 0.6 of the
    // middle length.
    Fill(canvas, flame(3.4f, length + 3), Rgb(60, 110, 255));
    Fill(canvas, flame(2.5f, length), Rgb(90, 210, 255));
    Fill(canvas, flame(1.4f, length * 0.6f), Rgb(245, 250, 255));
  }
}

namespace {

Canvas ShipSheet() {
  // Cells 0..2 lean; the game only ever cuts the upright cell 3.
  static constexpr float kBank[4] = {-1.0f, -0.5f, 0.5f, 0.0f};
  Canvas sheet(240, 70);
  // Each cell is 60 wide like the design, so cell n starts at x 60n.
  for (int cell = 0; cell < 4; ++cell) DrawPlayerShip(sheet, cell * 60.0f, 0, 1.0f, kBank[cell]);
  return sheet;
}

Canvas FlameSheet() {
  // 80 tall because the longest outer flame ends at 60 + 17 + 3 = 80.
  Canvas sheet(180, 80);
  for (int frame = 0; frame < 3; ++frame) DrawPlayerFlame(sheet, frame * 60.0f, 0, 1.0f, frame);
  return sheet;
}

// The laser emitter that floats ahead of the powered ship.
Canvas LaserPanel() {
  Canvas panel(60, 50);
  Shape frame = Mirrored({{30, 4}, {12, 10}, {3, 24}, {8, 40}, {20, 46}, {30, 46}}, 30);
  Fill(panel, frame, MetalShader(Rgb(96, 110, 150), 3));
  Fill(panel, Rect(16, 18, 44, 34, 4), Rgb(30, 40, 70));
  for (int i = 0; i < 3; ++i) {
    // Bars at x 22, 30 and 38 are centred on the panel's middle, x 30.
    float cx = 22 + i * 8.0f;
    Fill(panel, Rect(cx - 2, 20, cx + 2, 32, 1), Rgb(90, 255, 220));
  }
  Glow(panel, 30, 26, 18, Rgb(80, 255, 220), 0.5f);
  Fill(panel, Rect(27, 0, 33, 8, 2), MetalShader(Rgb(200, 210, 230), 2));
  panel.Rim(kRimDark);
  return panel;
}

}  // namespace

Canvas IconPicture() {
  Canvas icon(32, 32);
  Fill(icon, Circle(16, 16, 15.5f), [](const Sample& s) {
    // Lighter blue at y 2 shading to dark at y 30, clamped outside that span.
    return Mix(Rgb(40, 70, 150), Rgb(16, 22, 60), std::clamp((s.y - 2) / 28.0f, 0.0f, 1.0f));
  });
  Stroke(icon, Circle(16, 16, 14.5f), 1.0f, Rgb(120, 170, 255));
  // At scale 0.32 the ship is 19.2 pixels wide, and 6.5 + 30*0.32 = 16.1 puts its centre line in
  // the icon's middle; the flame goes first so the ship covers its root.
  DrawPlayerFlame(icon, 6.5f, 3.5f, 0.32f, 0);
  DrawPlayerShip(icon, 6.5f, 3.5f, 0.32f, 0);
  return icon;
}

Canvas PlaceholderPicture(int size) {
  Canvas c(size, size);
  float m = size / 2.0f;
  // A diamond whose corners sit 2 pixels in from each edge, with a circle of radius size/6: size
  // 16 gives corners at (8, 2), (14, 8), (8, 14), (2, 8) and a radius of about 2.67.
  Fill(c, Poly({{m, 2}, {static_cast<float>(size) - 2, m}, {m, static_cast<float>(size) - 2}, {2, m}}),
       Rgb(90, 100, 130));
  Fill(c, Circle(m, m, size / 6.0f), Rgb(200, 210, 230));
  return c;
}

void AddShipArt(Paintings& out) {
  // Each entry pairs a path with a builder function; nothing is drawn here.
  out.push_back({"IMAGE/MYME1.BMP", ShipSheet});
  out.push_back({"IMAGE/MYME1F1.BMP", FlameSheet});
  out.push_back({"IMAGE/RPANEL3R.BMP", LaserPanel});
}

}  // namespace art
