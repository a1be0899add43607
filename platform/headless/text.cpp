#include <algorithm>
#include <cstddef>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/faults.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"
#include "platform/text.h"

// A box font: every character is a hollow rectangle in a cell half as wide as
// it is high, so tests can find the ink of each character and count them.
namespace {

// Bounds that no line of the game comes near; they keep a wild call from
// asking for gigabytes.
constexpr int MaxCellHeight = 2048;
constexpr int MaxMaskWidth = 16384;

// Reused from call to call: the ending renders a line every frame. Its room
// is taken at the reset, so that no frame's text grows it: the game's lines
// (the credits, 12 pixels high and under 40 characters) need a few thousand
// bytes.
constexpr std::size_t MaskRoom = 64 * 1024;
std::vector<std::uint8_t> mask;

int CountCodePoints(std::string_view text) {
  int count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

void Ink(int pitch, int x, int y) { mask[static_cast<std::size_t>(y) * pitch + x] = 255; }

void DrawBox(int pitch, int left, int top, int right, int bottom) {
  if (left > right || top > bottom) return;
  for (int x = left; x <= right; ++x) {
    Ink(pitch, x, top);
    Ink(pitch, x, bottom);
  }
  for (int y = top; y <= bottom; ++y) {
    Ink(pitch, left, y);
    Ink(pitch, right, y);
  }
}

}  // namespace

namespace headless::internal {
void ResetText() {
  mask.clear();
  mask.reserve(MaskRoom);
}
}  // namespace headless::internal

namespace plat {

// Logged with the text; a and b hold the mask's size, or -1 when the font
// could not be opened.
bool RenderText(const TextStyle& style, const char* utf8, TextMask* out) {
  const std::string_view text = utf8 != nullptr ? utf8 : "";
  if (ShouldFail(Fault::FontOpen)) {
    headless::internal::AddLog(headless::LogKind::TextRender, -1, -1, text);
    return false;
  }
  // A negative height asks for the character height, as with the desktop's fonts.
  const int cellHeight = std::clamp(style.cellHeight == INT_MIN ? MaxCellHeight : std::abs(style.cellHeight), 1,
                                    MaxCellHeight);
  const int cellWidth = std::max(1, cellHeight / 2);
  // Characters past the widest mask are cut off, as at the edge of a surface.
  const int glyphs = std::min(CountCodePoints(text), MaxMaskWidth / cellWidth);
  const int width = glyphs * cellWidth;
  const int pitch = std::max(1, width);
  mask.assign(static_cast<std::size_t>(pitch) * cellHeight, 0);

  const int outline = style.weight >= 700 ? 2 : 1;
  for (int g = 0; g < glyphs; ++g) {
    const int left = g * cellWidth;
    for (int ring = 0; ring < outline; ++ring) {
      DrawBox(pitch, left + 1 + ring, 1 + ring, left + cellWidth - 2 - ring, cellHeight - 2 - ring);
    }
  }
  if (style.underline) {
    for (int x = 0; x < width; ++x) Ink(pitch, x, cellHeight - 1);
  }

  headless::internal::AddLog(headless::LogKind::TextRender, width, cellHeight, text);
  if (out != nullptr) {
    out->pixels = mask.data();
    out->width = width;
    out->height = cellHeight;
    out->pitch = pitch;
  }
  return true;
}

}  // namespace plat
