#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/ox_draw.h"
#include "platform/text.h"

LogFontBlock* FontBlock = nullptr;
int FontHeight = 0;
int TextFont = 0;
int TextDC = 0;
int TextColor = 0;
int TextBkColor = 0;
int TextTransparent = 0;

namespace {

LogFontBlock FontBlockStorage;

// The state of the back buffer's text context: a fresh one draws black on an
// opaque white background until SetTextColors says otherwise.
std::uint32_t InkRgb = 0x000000;
std::uint32_t BackgroundRgb = 0xFFFFFF;
bool OpaqueBackground = true;

constexpr int ShiftJisCharSet = 128;

std::uint32_t RgbFromColorRef(int colorRef) {
  const std::uint32_t c = static_cast<std::uint32_t>(colorRef);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

std::uint32_t Mix(std::uint32_t base, std::uint32_t ink, int coverage) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int b = static_cast<int>((base >> shift) & 0xFF), i = static_cast<int>((ink >> shift) & 0xFF);
    out |= static_cast<std::uint32_t>(b + ((i - b) * coverage + (i >= b ? 127 : -127)) / 255) << shift;
  }
  return out;
}

std::uint32_t ReadPixel(const Surface& s, int x, int y) {
  const std::size_t at = static_cast<std::size_t>(y) * s.pitch + x;
  return oxDraw::RgbFromPixel(s.pixels32 != nullptr ? s.pixels32[at] : s.pixels16[at]);
}

void WritePixel(Surface* s, int x, int y, std::uint32_t rgb) {
  const std::size_t at = static_cast<std::size_t>(y) * s->pitch + x;
  const std::uint32_t value = oxDraw::PixelFromRgb(rgb);
  if (s->pixels32 != nullptr) {
    s->pixels32[at] = value;
  } else {
    s->pixels16[at] = static_cast<std::uint16_t>(value);
  }
}

// The mask's ink in the text colour over the back buffer, or over the
// background colour filling the whole cell when the background is opaque;
// clipped to the back buffer, as text is clipped to its surface.
void Compose(const plat::TextMask& mask, int x, int y) {
  Surface* s = BackSurface;
  for (int my = 0; my < mask.height; ++my) {
    const int py = y + my;
    if (py < 0 || py >= s->height) continue;
    const std::uint8_t* row = mask.pixels + static_cast<std::size_t>(my) * mask.pitch;
    for (int mx = 0; mx < mask.width; ++mx) {
      const int px = x + mx;
      if (px < 0 || px >= s->width) continue;
      const int coverage = row[mx];
      if (!OpaqueBackground && coverage == 0) continue;
      const std::uint32_t base = OpaqueBackground ? BackgroundRgb : ReadPixel(*s, px, py);
      WritePixel(s, px, py, Mix(base, InkRgb, coverage));
    }
  }
}

}  // namespace

namespace oxDraw {

void InitText() {
  FontBlockStorage = LogFontBlock();
  FontBlock = &FontBlockStorage;
}

void FreeFontBlock() { FontBlock = nullptr; }

// Fields of the font block not set here keep their values from the call
// before; a face number other than 0 and 1 keeps the previous face.
void BeginText(int face, int height, int angle, int bold, int italic, int underline) {
  if (FontBlock == nullptr) return;
  LogFontBlock& f = *FontBlock;
  if (face == 0) std::snprintf(f.faceName, sizeof f.faceName, "%s", MinchoFaceName);
  if (face == 1) std::snprintf(f.faceName, sizeof f.faceName, "%s", GothicFaceName);
  f.height = height;
  FontHeight = height;
  f.width = 0;
  f.escapement = angle * 10;
  f.weight = bold == 1 ? 700 : bold == 0 ? 400 : 0;
  f.italic = static_cast<std::uint8_t>(italic);
  f.underline = static_cast<std::uint8_t>(underline);
  f.charSet = ShiftJisCharSet;
  TextFont = 1;
  TextDC = BackSurface != nullptr && BackSurface->lost == 0 ? 1 : 0;
  InkRgb = 0x000000;
  BackgroundRgb = 0xFFFFFF;
  OpaqueBackground = true;
}

void SetTextColors(int textColorRef, int backgroundColorRef, int transparent) {
  TextColor = textColorRef;
  TextBkColor = backgroundColorRef;
  TextTransparent = transparent != 0 ? 1 : 0;
  InkRgb = RgbFromColorRef(textColorRef);
  BackgroundRgb = RgbFromColorRef(backgroundColorRef);
  OpaqueBackground = transparent == 0;
}

// Lines are drawn horizontally whatever the escapement: the game draws none
// at an angle. Before any face was chosen the system's choice is the Gothic.
void PutText(int x, int y, const char* text) {
  if (TextFont == 0 || TextDC == 0 || FontBlock == nullptr || text == nullptr || BackSurface == nullptr) return;
  const LogFontBlock& f = *FontBlock;
  plat::TextStyle style;
  style.face = std::strcmp(f.faceName, MinchoFaceName) == 0 ? plat::FontFace::Mincho : plat::FontFace::Gothic;
  style.cellHeight = f.height;
  style.weight = f.weight;
  style.italic = f.italic != 0;
  style.underline = f.underline != 0;
  plat::TextMask mask;
  if (!plat::RenderText(style, text, &mask) || mask.pixels == nullptr) return;
  Compose(mask, x, y);
}

void EndText() {
  TextFont = 0;
  TextDC = 0;
}

}  // namespace oxDraw
