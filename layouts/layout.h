#pragma once

// The screen layout this executable was built for. The play field is always
// 360 x 480; a layout fixes the screen size W x H, the field's left edge X0 and
// the offset DY = H - 480 by which 480-high art is bottom-aligned.
namespace layout {
extern const char Name[];        // "640x480", "800x600", "360x600" or "360x480"
extern const int W;
extern const int H;
extern const int X0;
extern const int DY;
extern const int FullScreen;     // 1: exclusive full screen; 0: a captioned window
extern const int WindowFlags;    // bit 0: not topmost; bit 1: frames run while inactive
extern const int NewGameStock;   // the player's stock at a new game

inline constexpr int FieldWidth = 360;
inline constexpr int FieldHeight = 480;
}  // namespace layout
