#pragma once

#include <cstdint>

// A line of text rendered by the system's fonts into a coverage mask that the
// engine composes onto its back buffer.
namespace plat {

enum class FontFace { Mincho, Gothic };

struct TextStyle {
  FontFace face = FontFace::Gothic;
  int cellHeight = 16;  // pixels from the top of the cell to its bottom
  int weight = 400;     // 400 normal, 700 bold, 0 the font's own
  bool italic = false;
  bool underline = false;
};

// One byte per pixel: 0 background, 255 ink. Owned by the backend and valid
// until the next call.
struct TextMask {
  const std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// Renders a UTF-8 line; false when the font cannot be opened.
bool RenderText(const TextStyle& style, const char* utf8, TextMask* out);

}  // namespace plat
