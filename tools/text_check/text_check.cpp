// Counts the heap allocations the SDL backend makes for text: every malloc,
// calloc and realloc of the process, SDL, SDL_ttf, FreeType and fontconfig
// included, is counted here before glibc serves it. First the credits' lines
// rendered again and again through the platform; then whole frames of the
// real program drawing what the ending draws (stars, panel, ranking, seven
// lines of text), and of the ending itself held in its credits. Prints one
// line per check (PASS, FAIL, or INFO for a figure) and "N passed, M failed";
// exits 1 on any failure.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "game/backgrounds/starfield.h"
#include "game/ending/ending_scene.h"
#include "game/ending/ranking.h"
#include "game/ending/score_panel.h"
#include "game/ending/text_line.h"
#include "game/register_game.h"
#include "game/resets/game_resets.h"
#include "game/scenes/scene_switch.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
#include "platform/text.h"
#include "tools/png/png_writer.h"

namespace {
std::atomic<std::uint64_t> allocations{0};
}

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(block, size);
}
}

namespace {

std::uint64_t Allocations() { return allocations.load(std::memory_order_relaxed); }

int passed = 0;
int failed = 0;

void Check(bool ok, const std::string& what) {
  std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what.c_str());
  std::fflush(stdout);
  ++(ok ? passed : failed);
}

void Info(const std::string& what) {
  std::printf("INFO: %s\n", what.c_str());
  std::fflush(stdout);
}

// The ending's own credits.
const char* const* const Lines = CreditLines;
constexpr int LineCount = CreditLineCount;

plat::TextStyle CreditsStyle() {
  plat::TextStyle style;
  style.face = plat::FontFace::Gothic;
  style.cellHeight = 12;
  style.weight = 400;
  return style;
}

std::vector<std::uint8_t> Copy(const plat::TextMask& mask) {
  return std::vector<std::uint8_t>(mask.pixels, mask.pixels + static_cast<std::size_t>(mask.pitch) * mask.height);
}

void CheckLines() {
  const plat::TextStyle style = CreditsStyle();
  std::vector<std::vector<std::uint8_t>> first(LineCount);
  bool rendered = true;
  std::uint64_t before = Allocations();
  for (int i = 0; i < LineCount; ++i) {
    plat::TextMask mask;
    rendered = rendered && plat::RenderText(style, Lines[i], &mask) && mask.pixels != nullptr && mask.height > 0;
    if (rendered) first[i] = Copy(mask);
  }
  Check(rendered, "the seven lines render in the IPA Gothic");
  Info("first round (font opened, lines rendered): " + std::to_string(Allocations() - before) + " allocations");

  before = Allocations();
  bool same = true;
  for (int round = 0; round < 600; ++round) {
    for (int i = 0; i < LineCount; ++i) {
      plat::TextMask mask;
      same = same && plat::RenderText(style, Lines[i], &mask) && Copy(mask) == first[i];
    }
  }
  // The comparison's own copies are counted too: take them out.
  const std::uint64_t made = Allocations() - before - 600 * LineCount;
  Check(same, "600 more rounds give the same pixels");
  Check(made == 0, "600 more rounds of the seven lines allocate nothing (" + std::to_string(made) + ")");

  // More lines than the cache holds: the oldest are rendered again, right.
  char name[32];
  before = Allocations();
  for (int i = 0; i < 40; ++i) {
    std::snprintf(name, sizeof name, "line %d", i);
    plat::TextMask mask;
    plat::RenderText(style, name, &mask);
  }
  Info("40 new lines: " + std::to_string(Allocations() - before) + " allocations");
  bool again = true;
  for (int i = 0; i < LineCount; ++i) {
    plat::TextMask mask;
    again = again && plat::RenderText(style, Lines[i], &mask) && Copy(mask) == first[i];
  }
  Check(again, "lines pushed out of the cache come back the same");

  plat::TextStyle bold = style;
  bold.weight = 700;
  plat::TextMask plain, heavy;
  plat::RenderText(style, "Bold?", &plain);
  const std::vector<std::uint8_t> plainPixels = Copy(plain);
  plat::RenderText(bold, "Bold?", &heavy);
  Check(Copy(heavy) != plainPixels, "the same text in bold is a line of its own");
}

int frames = 0;

void EndingDrawings() {
  oxDraw::ClearScreen();
  DrawStarfield(80, 80);
  DrawScorePanel();
  DrawRanking();
  for (int i = 0; i < LineCount; ++i) DrawTextLine(layout::X0 + 60, 180 + 20 * i, Lines[i]);
  oxDraw::SetVSyncWait(1);
  oxDraw::Present();
  ++frames;
}

void PresentOnly() {
  oxDraw::ClearScreen();
  oxDraw::SetVSyncWait(1);
  oxDraw::Present();
  ++frames;
}

void NothingDrawn() { ++frames; }

void EndingInCredits() {
  StageClock = 600.0f;
  UpdateEndingScene();
  ++frames;
}

// Beside the drawings' picture: NAME-ending.png.
std::string EndingPicturePath(const char* picture) {
  std::string path = picture;
  const std::size_t dot = path.rfind(".png");
  if (dot != std::string::npos) path.erase(dot);
  return path + "-ending.png";
}

// The back buffer as the last frame left it, so a person can read the lines.
void WritePicture(const char* path) {
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < BackSurface->height; ++y) {
    for (int x = 0; x < BackSurface->width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * BackSurface->pitch + x;
      const std::uint32_t raw =
          BackSurface->pixels32 != nullptr ? BackSurface->pixels32[at] : BackSurface->pixels16[at];
      const std::uint32_t colour = oxDraw::RgbFromPixel(raw);
      for (int shift : {16, 8, 0}) rgb.push_back(static_cast<std::uint8_t>(colour >> shift));
    }
  }
  const std::vector<std::uint8_t> bytes = png::EncodePng(BackSurface->width, BackSurface->height, rgb);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  Check(static_cast<bool>(file), std::string("the last frame is saved as ") + path);
}

// Main-loop turns until `count` more frames have run (at 60 frames a
// second); the allocations they made, or -1 when the loop ended.
long long AllocationsOverFrames(int count) {
  const std::uint64_t before = Allocations();
  const int until = frames + count;
  while (frames < until) {
    if (!RunMainLoopTurn()) return -1;
  }
  return static_cast<long long>(Allocations() - before);
}

void CheckFrames(const char* picture) {
  RegisterGame();
  if (!StartUpProgram()) {
    Check(false, "the program starts");
    return;
  }
  ResetPlayerAndEnemies();
  SceneTable[SceneTitle] = EndingDrawings;
  Info("the first 30 frames: " + std::to_string(AllocationsOverFrames(30)) + " allocations");
  const long long drawing = AllocationsOverFrames(300);
  if (picture != nullptr) WritePicture(picture);

  SceneTable[SceneTitle] = PresentOnly;
  AllocationsOverFrames(30);
  const long long presenting = AllocationsOverFrames(300);
  SceneTable[SceneTitle] = NothingDrawn;
  AllocationsOverFrames(30);
  const long long idle = AllocationsOverFrames(300);
  Info("300 frames that only clear and present: " + std::to_string(presenting) + " allocations");
  Info("300 frames that draw and present nothing: " + std::to_string(idle) + " allocations");
  Check(drawing >= 0 && presenting >= 0, "the frames run");
  Check(drawing == presenting, "300 warm frames of stars, panel, ranking and seven lines allocate no more than "
                               "300 frames that only present (" + std::to_string(drawing) + ")");

  // The ending itself, its clock held in the credits, its music playing.
  SceneTable[SceneEnding] = EndingInCredits;
  SwitchScene(SceneEnding);
  Info("the ending's first 30 frames: " + std::to_string(AllocationsOverFrames(30)) + " allocations");
  const long long ending = AllocationsOverFrames(300);
  if (picture != nullptr) WritePicture(EndingPicturePath(picture).c_str());
  Check(ending >= 0 && ending <= presenting, "300 warm frames of the ending's credits allocate no more than 300 "
                                             "frames that only present (" + std::to_string(ending) + ")");
  oxSystem::Quit();
  while (RunMainLoopTurn()) {
  }
}

}  // namespace

// With a file name, a frame of the ending's drawings is saved there as a PNG.
int main(int argc, char** argv) {
  CheckLines();
  CheckFrames(argc > 1 ? argv[1] : nullptr);
  std::printf("text_check: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
