#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/text_library.h"
#include "platform/text.h"

namespace {

struct CachedFont {
  plat::FontFace face = plat::FontFace::Gothic;
  int cellHeight = 0;
  TTF_Font* font = nullptr;
};

// The game draws its lines in one or two sizes; a few slots keep them open.
constexpr int CacheSize = 8;
CachedFont cache[CacheSize];
int nextVictim = 0;

bool ttfStarted = false;
std::string facePath[2];
bool faceLooked[2] = {false, false};

// Rendered lines, kept so that a line drawn every frame (the ending's
// credits) is rendered once: after its first frame a known line costs a
// lookup and no allocation. The least recently used line makes room.
struct CachedLine {
  plat::FontFace face = plat::FontFace::Gothic;
  int cellHeight = 0;
  int styleBits = 0;
  std::string text;
  std::vector<std::uint8_t> pixels;
  int width = 0;
  int height = 0;
  std::uint64_t lastUse = 0;  // 0: empty
};
constexpr int LineCacheSize = 32;
CachedLine lines[LineCacheSize];
std::uint64_t useClock = 0;

int FaceIndex(plat::FontFace face) { return face == plat::FontFace::Mincho ? 0 : 1; }

// The game asks for the system's Mincho and Gothic faces; here they are the
// IPA fonts, found as fontconfig would find them for any program.
const std::string& FontFileFor(plat::FontFace face) {
  const int index = FaceIndex(face);
  if (faceLooked[index]) return facePath[index];
  faceLooked[index] = true;
  const sdlb::TextLibrary* fc = sdlb::Text();
  if (fc == nullptr || !fc->FcInit()) return facePath[index];
  const char* family = face == plat::FontFace::Mincho ? "IPAMincho" : "IPAGothic";
  FcPattern* pattern = fc->FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (pattern == nullptr) return facePath[index];
  fc->FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  fc->FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = fc->FcFontMatch(nullptr, pattern, &result);
  FcChar8* file = nullptr;
  if (match != nullptr && fc->FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    facePath[index] = reinterpret_cast<const char*>(file);
  }
  if (match != nullptr) fc->FcPatternDestroy(match);
  fc->FcPatternDestroy(pattern);
  return facePath[index];
}

// A cell height is ascent plus descent. The largest point size whose line
// height still fits the cell is taken (heights grow with the size).
TTF_Font* OpenAtCellHeight(const sdlb::TextLibrary& ttf, const std::string& path, int cellHeight) {
  TTF_Font* font = ttf.TTF_OpenFont(path.c_str(), cellHeight);
  if (font == nullptr) return nullptr;
  int low = 1;
  int high = cellHeight * 2;
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    if (ttf.TTF_SetFontSize(font, middle) == 0 && ttf.TTF_FontHeight(font) <= cellHeight) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  ttf.TTF_SetFontSize(font, low);
  return font;
}

TTF_Font* FontFor(const sdlb::TextLibrary& ttf, plat::FontFace face, int cellHeight) {
  for (const CachedFont& entry : cache) {
    if (entry.font != nullptr && entry.face == face && entry.cellHeight == cellHeight) return entry.font;
  }
  if (!ttfStarted) {
    sdlb::ShutDownSdlAtExit();
    if (ttf.TTF_Init() != 0) return nullptr;
    ttfStarted = true;
  }
  const std::string& path = FontFileFor(face);
  if (path.empty()) return nullptr;
  TTF_Font* font = OpenAtCellHeight(ttf, path, cellHeight);
  if (font == nullptr) return nullptr;
  CachedFont& slot = cache[nextVictim];
  nextVictim = (nextVictim + 1) % CacheSize;
  if (slot.font != nullptr) ttf.TTF_CloseFont(slot.font);
  slot = {face, cellHeight, font};
  return font;
}

int StyleBits(const plat::TextStyle& style) {
  int bits = TTF_STYLE_NORMAL;
  if (style.weight >= 600) bits |= TTF_STYLE_BOLD;
  if (style.italic) bits |= TTF_STYLE_ITALIC;
  if (style.underline) bits |= TTF_STYLE_UNDERLINE;
  return bits;
}

CachedLine* FindLine(plat::FontFace face, int cellHeight, int styleBits, const char* utf8) {
  for (CachedLine& line : lines) {
    if (line.lastUse != 0 && line.face == face && line.cellHeight == cellHeight && line.styleBits == styleBits &&
        line.text == utf8) {
      return &line;
    }
  }
  return nullptr;
}

CachedLine* LeastRecentlyUsedLine() {
  CachedLine* victim = &lines[0];
  for (CachedLine& line : lines) {
    if (line.lastUse < victim->lastUse) victim = &line;
  }
  return victim;
}

// Solid rendering: GDI's text has no anti-aliasing either. The glyphs' ink
// becomes 255 in a mask of the surface's size.
bool RenderLine(const sdlb::TextLibrary& ttf, TTF_Font* font, const char* utf8, CachedLine* line) {
  const SDL_Color ink = {255, 255, 255, 255};
  SDL_Surface* surface = ttf.TTF_RenderUTF8_Solid(font, utf8, ink);
  if (surface == nullptr) return false;
  line->pixels.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
  const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    const std::uint8_t* row = rows + static_cast<std::size_t>(y) * surface->pitch;
    std::uint8_t* target = line->pixels.data() + static_cast<std::size_t>(y) * surface->w;
    for (int x = 0; x < surface->w; ++x) target[x] = row[x] != 0 ? 255 : 0;
  }
  line->width = surface->w;
  line->height = surface->h;
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace

namespace sdlb {

const std::string& FontFile(plat::FontFace face) { return FontFileFor(face); }

void CloseFonts() {
  for (CachedLine& line : lines) line = CachedLine();
  const TextLibrary* ttf = TextIfLoaded();
  for (CachedFont& entry : cache) {
    if (entry.font != nullptr && ttf != nullptr) ttf->TTF_CloseFont(entry.font);
    entry = CachedFont();
  }
  if (ttfStarted && ttf != nullptr) ttf->TTF_Quit();
  ttfStarted = false;
}

}  // namespace sdlb

namespace plat {

bool RenderText(const TextStyle& style, const char* utf8, TextMask* out) {
  if (out == nullptr) return false;
  *out = TextMask();
  // No cell height means nothing sensible to size a font by.
  if (style.cellHeight <= 0 || style.cellHeight > 1024) return false;
  const sdlb::TextLibrary* ttf = sdlb::Text();
  if (ttf == nullptr) return false;
  TTF_Font* font = FontFor(*ttf, style.face, style.cellHeight);
  if (font == nullptr) return false;
  if (utf8 == nullptr || *utf8 == '\0') {
    out->height = ttf->TTF_FontHeight(font);
    return true;
  }
  const int bits = StyleBits(style);
  CachedLine* line = FindLine(style.face, style.cellHeight, bits, utf8);
  if (line == nullptr) {
    if (ttf->TTF_GetFontStyle(font) != bits) ttf->TTF_SetFontStyle(font, bits);
    line = LeastRecentlyUsedLine();
    line->lastUse = 0;
    if (!RenderLine(*ttf, font, utf8, line)) return false;
    line->face = style.face;
    line->cellHeight = style.cellHeight;
    line->styleBits = bits;
    line->text = utf8;
  }
  line->lastUse = ++useClock;
  out->pixels = line->pixels.data();
  out->width = line->width;
  out->height = line->height;
  out->pitch = line->width;
  return true;
}

}  // namespace plat
