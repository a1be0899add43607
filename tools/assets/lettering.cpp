/*
 * Turns text into shapes the canvas can fill. Fontconfig finds each IPA font file once, in
 * StartLettering, and SDL2_ttf renders a string to an alpha surface that is trimmed into a
 * coverage Mask. A windowed search turns the mask into a signed distance field, and TextShape
 * wraps scaled, slanted, bilinear samples of that field as a Shape's distance function.
 * DrawLettering sizes the font so the ink reaches the height asked for, then outlines and fills
 * it. StartLettering must succeed before RenderText, which opens the paths it stores.
 */
#include "tools/assets/lettering.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace art {
namespace {

struct FontFace {
  const char* family;
  std::string file;
};

// Indexed by the Face enum's value, so this order must match kGothic, kPropGothic, kMincho. The
// paths stay empty until StartLettering fills them.
FontFace g_faces[] = {{"IPAGothic", ""}, {"IPAPGothic", ""}, {"IPAMincho", ""}};

std::string FindFontFile(const char* family) {
  std::string result;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult status;
  FcPattern* match = FcFontMatch(nullptr, pattern, &status);
  FcChar8* matchedFamily = nullptr;
  FcChar8* file = nullptr;
  // fontconfig always answers with something; only the family asked for will
  // do, or the art would change with whatever else is installed.
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      std::string(reinterpret_cast<char*>(matchedFamily)) == family) {
    result = reinterpret_cast<char*>(file);
  }
  // file points into match, so it is copied into result before match is destroyed. pattern is
  // always freed.
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return result;
}

}  // namespace

bool StartLettering() {
  // A missing face stops the loop at that face and leaves the later faces without paths.
  if (!FcInit() || TTF_Init() != 0) {
    std::fprintf(stderr, "lettering: cannot start fontconfig or SDL2_ttf\n");
    return false;
  }
  for (FontFace& face : g_faces) {
    face.file = FindFontFile(face.family);
    if (face.file.empty()) {
      std::fprintf(stderr, "lettering: font %s not found (install fonts-ipafont)\n", face.family);
      return false;
    }
  }
  return true;
}

void StopLettering() {
  TTF_Quit();
  FcFini();
}

Mask RenderText(const std::string& utf8, Face face, int pixelSize, bool bold, int pad) {
  Mask mask;
  // The font is opened and closed on every call. A font that fails to open, or a failed render or
  // conversion, gives an empty mask (width 0), which callers test.
  TTF_Font* font = TTF_OpenFont(g_faces[static_cast<int>(face)].file.c_str(), pixelSize);
  if (!font) return mask;
  TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  TTF_CloseFont(font);
  if (!rendered) return mask;
  // ARGB8888 stores each pixel as one 32-bit word with alpha in its top byte, which alphaAt reads
  // as pixel >> 24. Only alpha is read, so the white colour only serves to make coverage.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return mask;

  // The bounds start inverted so that any inked pixel narrows them. If no pixel has alpha, x1
  // stays -1 and the mask is left empty, as for a string of spaces.
  int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
  auto alphaAt = [argb](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch;
    std::uint32_t pixel;
    std::memcpy(&pixel, row + static_cast<std::size_t>(x) * 4, 4);
    return static_cast<float>(pixel >> 24) / 255.0f;
  };
  for (int y = 0; y < argb->h; ++y) {
    for (int x = 0; x < argb->w; ++x) {
      if (alphaAt(x, y) > 0) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    }
  }
  if (x1 >= x0) {
    // With ink spanning columns 3..40 and pad 8, the width is 40-3+1+16 = 54, and the ink lands in
    // columns 8..45 inside a zero border.
    mask.width = x1 - x0 + 1 + 2 * pad;
    mask.height = y1 - y0 + 1 + 2 * pad;
    mask.coverage.assign(static_cast<std::size_t>(mask.width) * mask.height, 0.0f);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        mask.coverage[static_cast<std::size_t>(y - y0 + pad) * mask.width + (x - x0 + pad)] = alphaAt(x, y);
      }
    }
  }
  SDL_FreeSurface(argb);
  return mask;
}

namespace {

// Signed distance in mask pixels, found by search within a small radius
// (text strokes are never thicker than that matters for).
std::vector<float> DistanceField(const Mask& mask, int radius) {
  // For each pixel this scans the (2r+1)² window for the nearest pixel on the other side of the
  // 0.5 threshold. The distance runs to the boundary halfway between the two pixels, hence the
  // minus 0.5, and it is negative inside. Mask::At reads outside pixels as 0, so the mask's border
  // counts as outside.
  std::vector<float> field(mask.coverage.size());
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      float a = mask.At(x, y);
      bool inside = a >= 0.5f;
      float best = static_cast<float>(radius);
      for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
          if ((mask.At(x + dx, y + dy) >= 0.5f) == inside) continue;
          best = std::min(best, std::sqrt(static_cast<float>(dx * dx + dy * dy)));
        }
      }
      float d = inside ? -(best - 0.5f) : (best - 0.5f);
      // Right at an edge, coverage gives a finer estimate: a = 0.8 gives -0.3, slightly inside,
      // and a = 0.5 sits exactly on the outline.
      if (a > 0.0f && a < 1.0f && best <= 1.0f) d = 0.5f - a;
      field[static_cast<std::size_t>(y) * mask.width + x] = d;
    }
  }
  return field;
}

}  // namespace

Shape TextShape(const Mask& mask, float x, float y, float scaleX, float scaleY, float slant) {
  constexpr int kRadius = 8;
  // Shared, so that every copy of the lambdas below points at one field.
  auto field = std::make_shared<std::vector<float>>(DistanceField(mask, kRadius));
  int w = mask.width, h = mask.height;
  float unit = std::min(scaleX, scaleY);
  // The half-pixel shift makes pixel centres fall on integer+0.5. Neighbours outside the mask read
  // as kRadius, which is far outside the ink.
  auto sample = [field, w, h](float u, float v) {
    u -= 0.5f;
    v -= 0.5f;
    int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
    float fu = u - iu, fv = v - iv;
    auto at = [&](int i, int j) {
      if (i < 0 || j < 0 || i >= w || j >= h) return static_cast<float>(kRadius);
      return (*field)[static_cast<std::size_t>(j) * w + i];
    };
    float top = at(iu, iv) + (at(iu + 1, iv) - at(iu, iv)) * fu;
    float bottom = at(iu, iv + 1) + (at(iu + 1, iv + 1) - at(iu, iv + 1)) * fu;
    return top + (bottom - top) * fv;
  };
  Shape shape;
  shape.sdf = [=](float px, float py) {
    float v = (py - y) / scaleY;
    // This inverts the placement. Each row is shifted right by slant*(h-v)*scaleY, so the bottom
    // row (v = h) stays in place and the top leans right by slant*h*scaleY.
    float u = (px - x - slant * (h - v) * scaleY) / scaleX;
    // Mask-pixel distances are converted with the smaller scale, which is exact only when both
    // scales are equal.
    return sample(u, v) * unit;
  };
  shape.box = {x - 1, y - 1, x + w * scaleX + slant * h * scaleY + 1, y + h * scaleY + 1};
  return shape;
}

float TextWidth(const Mask& mask, float scaleX) { return mask.width * scaleX; }

float DrawLettering(Canvas& canvas, const std::string& text, float cx, float top, float height,
                    const TextStyle& style, float maxWidth) {
  constexpr int kPad = 8;
  // Measure at a large size, then render at the size that makes the ink the
  // height asked for: the shape then needs little scaling, so its outline
  // stays as thick as asked and small text keeps the font's own hinting.
  Mask probe = RenderText(text, style.face, 72, style.bold, kPad);
  if (probe.width == 0) return 0;
  // The probe's ink height is its height minus twice the padding. If 72 px gives 54 px of ink, a
  // height of 18 asks for size 24. The size never goes below 8.
  int size = std::max(8, static_cast<int>(std::lround(72 * height / (probe.height - 2 * kPad))));
  Mask mask = RenderText(text, style.face, size, style.bold, kPad);
  if (mask.width == 0) return 0;
  float inkH = static_cast<float>(mask.height - 2 * kPad);
  float inkW = static_cast<float>(mask.width - 2 * kPad);
  // scaleY absorbs what is left of the mismatch, since ink height does not follow the font size
  // exactly.
  float scaleY = height / inkH;
  float scaleX = scaleY;
  float width = inkW * scaleX + style.slant * height;
  if (maxWidth > 0 && width > maxWidth) {
    // Only the horizontal scale shrinks, chosen so that inkW*scaleX + slant*height equals
    // maxWidth.
    scaleX *= (maxWidth - style.slant * height) / (inkW * scaleX);
    width = maxWidth;
  }
  // The shape's origin is the mask's top-left corner, so the padding, in canvas units, is
  // subtracted to put the ink's left edge at cx - width/2 and its top at `top`.
  float x = cx - width / 2 - kPad * scaleX;
  float y = top - kPad * scaleY;
  Shape shape = TextShape(mask, x, y, scaleX, scaleY, style.slant);
  if (style.outlineWidth > 0) Stroke(canvas, shape, style.outlineWidth, style.outline);
  Fill(canvas, shape, [&](const Sample& s) {
    // The gradient runs from style.top at the ink's top row to style.bottom at its bottom row. The
    // clamp holds pixels beyond those rows at the end colours.
    Col c = Mix(style.top, style.bottom, std::clamp((s.y - top) / height, 0.0f, 1.0f));
    return Metal(c, s, std::max(1.0f, height * 0.06f));
  });
  return width;
}

}  // namespace art
