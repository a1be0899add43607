/*
 * Draws one credits line by opening the engine's text state, setting its colours, putting the text
 * and closing the state again.
 */
#include "game/ending/text_line.h"

#include "engine/ox_draw.h"

namespace {

constexpr int GothicFace = 1;
constexpr int LineHeight = 12;
constexpr int White = 0xFFFFFF;
constexpr int Navy = 0x800000;  // a COLORREF: blue 0x80
constexpr int Opaque = 0;

}  // namespace

void DrawTextLine(int x, int y, const char* text) {
  oxDraw::BeginText(GothicFace, LineHeight, 0, 0, 0, 0);
  oxDraw::SetTextColors(White, Navy, Opaque);
  oxDraw::PutText(x, y, text);
  oxDraw::EndText();
}
