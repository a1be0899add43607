#pragma once

#include <initializer_list>

// Every data file the game loads from beside the program, with the smallest
// size and the cells its drawers cut. The generator draws from this table and
// the tests check the written files against it, so the two cannot drift.
// Header-only: the tests include it without linking the generator.
namespace assets {

// A row of `count` equal cells, the first with its top-left corner at (x, y).
struct CellRow {
  int x, y, w, h, count;
};

struct ImageEntry {
  const char* path;
  // Smallest bitmap that holds every cut rectangle; 0 when nothing cuts it.
  int minWidth, minHeight;
  // The size the generator writes.
  int width, height;
  // What the drawers cut; rows with count 0 are unused.
  CellRow cuts[3];
};

constexpr int kPlaceholderSize = 16;

// The shapes of the asset list's rows (projectiles/shared/asset_list.inc).
constexpr ImageEntry Strip(int cellW, int cellH, int count) {
  return {nullptr, cellW * count, cellH, cellW * count, cellH, {{0, 0, cellW, cellH, count}, {}, {}}};
}
constexpr ImageEntry Single(int w, int h) { return Strip(w, h, 1); }
// Pictures that are loaded but never cut: any bitmap will do.
constexpr ImageEntry Placeholder() { return {nullptr, 0, 0, kPlaceholderSize, kPlaceholderSize, {{}, {}, {}}}; }
// Cut in rows of their own, or drawn larger than what is cut.
constexpr ImageEntry Cuts(int minWidth, int minHeight, int width, int height, std::initializer_list<CellRow> rows) {
  ImageEntry entry{nullptr, minWidth, minHeight, width, height, {{}, {}, {}}};
  int i = 0;
  for (const CellRow& row : rows) entry.cuts[i++] = row;
  return entry;
}
constexpr ImageEntry WithPath(const char* path, ImageEntry entry) {
  entry.path = path;
  return entry;
}

// The distinct image files in load order (a file loaded twice appears once).
inline constexpr ImageEntry kImages[] = {
#define IMAGE(handle, path, ...) WithPath(path, __VA_ARGS__),
#define IMAGE_AGAIN(handle, path)
#define SOUND(handle, path)
#include "projectiles/shared/asset_list.inc"
#undef IMAGE
#undef IMAGE_AGAIN
#undef SOUND
};

inline constexpr int kImageCount = static_cast<int>(sizeof(kImages) / sizeof(kImages[0]));

inline constexpr const char* kShotSound = "SOUND/SHOT.WAV";
inline constexpr const char* kBombSound = "SOUND/BOM.WAV";
inline constexpr const char* kStageMusic = "MIDI/QUOLT1.MID";
inline constexpr const char* kEndingMusic = "MIDI/QUOLT2.MID";

inline constexpr int kSampleRate = 22050;

// The window icon, compiled into the program as its one built-in resource.
inline constexpr int kIconSize = 32;
inline constexpr const char* kIconType = "ICON";
inline constexpr const char* kIconName = "MAIN";

}  // namespace assets
