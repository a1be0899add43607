#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assets/art.h"
#include "tools/assets/lettering.h"
#include "tools/assets/pixel_font.h"

namespace art {
namespace {

// Score digits sit on whatever the stage shows: light faces, dark outlines.
Canvas BigDigits() {
  Canvas c(200, 25);
  TextStyle style{Rgb(255, 255, 255), Rgb(120, 210, 255)};
  style.outlineWidth = 1.6f;
  style.face = Face::kGothic;
  for (int d = 0; d < 10; ++d) DrawLettering(c, std::to_string(d), 20 * d + 10.0f, 2.5f, 19.5f, style);
  c.Rim(kRimDark);
  return c;
}

// Only the band y 70..80 is read: small digits (7 x 10 each from x 8), seven
// falling-star colours (3 x 10 each from x 139) and the stock label (24 x 10
// at x 200). Each piece is drawn and outlined in a canvas of its own cell so
// no outline spills into a neighbouring cell.
Canvas ScoreBand() {
  Canvas c(224, 80);
  for (int d = 0; d < 10; ++d) {
    Canvas digit(7, 10);
    PixelText(digit, std::to_string(d), 1, 1, Rgb(255, 240, 170));
    digit.Rim(kRimDark);
    c.Paste(digit, 8 + 7 * d, 70);
  }
  static constexpr Col kStars[7] = {Rgb(255, 255, 255), Rgb(255, 240, 120), Rgb(120, 230, 255), Rgb(255, 140, 200),
                                    Rgb(140, 255, 150), Rgb(255, 170, 80),  Rgb(150, 150, 255)};
  for (int s = 0; s < 7; ++s) {
    int x = 139 + 3 * s;
    for (int row = 3; row < 10; ++row) {
      // A streak falling down: bright head at the bottom, tail fading upwards.
      float k = (row + 1) / 10.0f;
      c.Over(x + 1, 70 + row, kStars[s] * (0.35f + 0.65f * k), 1);
      if (row >= 7) {
        c.Over(x, 70 + row, kStars[s] * 0.55f, 1);
        c.Over(x + 2, 70 + row, kStars[s] * 0.55f, 1);
      }
    }
  }
  // The stock label: a little ship and a times sign, in pixels.
  static constexpr const char* kShip[8] = {"....W....", "...WWW...", "...WCW...", "..BWWWB..",
                                           ".BBWWWBB.", "BBBWWWBBB", "R..WRW..R", "...O.O..."};
  Canvas label(24, 10);
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 9; ++col) {
      Col colour;
      switch (kShip[row][col]) {
        case 'W': colour = Rgb(232, 236, 246); break;
        case 'C': colour = Rgb(60, 200, 255); break;
        case 'B': colour = Rgb(80, 120, 220); break;
        case 'R': colour = Rgb(230, 60, 50); break;
        case 'O': colour = Rgb(255, 170, 60); break;
        default: continue;
      }
      label.Over(2 + col, 1 + row, colour, 1);
    }
  }
  PixelText(label, "x", 14, 1, Rgb(255, 240, 170));
  label.Rim(kRimDark);
  c.Paste(label, 200, 70);
  return c;
}

Canvas Plate(int w, int h) {
  Canvas c(w, h);
  Shape plate = Rect(3, 3, w - 3.0f, h - 3.0f, 10);
  Fill(c, plate, [&](const Sample& s) {
    return Mix(Rgb(36, 44, 86), Rgb(18, 20, 44), std::clamp(s.y / h, 0.0f, 1.0f));
  });
  Stroke(c, Grow(plate, -3), 2, Rgb(110, 160, 255));
  c.Rim(kRimDark);
  return c;
}

Canvas Ranking() {
  // Columns 20..380 are on screen.
  Canvas c(400, 100);
  Fill(c, Rect(40, 78, 360, 84, 3), [](const Sample& s) {
    return Mix(Rgb(255, 200, 60), Rgb(255, 90, 40), std::clamp((s.x - 40) / 320, 0.0f, 1.0f));
  });
  TextStyle style{Rgb(255, 250, 200), Rgb(255, 150, 40)};
  style.outlineWidth = 3;
  style.slant = 0.18f;
  DrawLettering(c, "RANKING", 200, 14, 52, style, 330);
  c.Rim(kRimDark);
  return c;
}

Canvas Good() {
  Canvas c(300, 100);
  TextStyle style{Rgb(255, 255, 220), Rgb(255, 190, 40)};
  style.outlineWidth = 3;
  style.slant = 0.15f;
  DrawLettering(c, "GOOD!", 150, 6, 56, style, 280);
  TextStyle sub{Rgb(210, 240, 255), Rgb(110, 180, 255)};
  sub.outlineWidth = 2;
  DrawLettering(c, "ALL STAGES CLEAR", 150, 74, 15, sub, 260);
  c.Rim(kRimDark);
  return c;
}

Canvas Continue() {
  Canvas c = Plate(200, 100);
  TextStyle style{Rgb(255, 255, 255), Rgb(150, 210, 255)};
  DrawLettering(c, "CONTINUE?", 100, 16, 28, style, 176);
  Shape key = Rect(80, 56, 120, 90, 6);
  Fill(c, key, MetalShader(Rgb(230, 230, 240), 4));
  TextStyle keyStyle{Rgb(40, 40, 60), Rgb(60, 60, 90)};
  keyStyle.outlineWidth = 0;
  keyStyle.face = Face::kGothic;
  DrawLettering(c, "Y", 100, 63, 20, keyStyle);
  return c;
}

}  // namespace

void AddPanelArt(Paintings& out) {
  out.push_back({"IMAGE/SUJI09_2.BMP", BigDigits});
  out.push_back({"IMAGE/MYMY.BMP", ScoreBand});
  out.push_back({"IMAGE/RANKING1.BMP", Ranking});
  out.push_back({"IMAGE/MYGOODN.BMP", Good});
  out.push_back({"IMAGE/CONTINU1.BMP", Continue});
}

}  // namespace art
