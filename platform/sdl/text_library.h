#pragma once

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

// SDL_ttf and fontconfig, loaded the first time text is wanted rather than
// with the program: only the ending and the error box draw text, and the two
// bring nine libraries of their own (FreeType, HarfBuzz, ...) that the title
// would otherwise wait for.
namespace sdlb {

// Each library's functions, listed under the library that has them.
#define SDLB_TTF_FUNCTIONS(F)                                                                                  \
  F(TTF_Init) F(TTF_Quit) F(TTF_OpenFont) F(TTF_CloseFont) F(TTF_SetFontSize) F(TTF_FontHeight)                \
  F(TTF_GetFontStyle) F(TTF_SetFontStyle) F(TTF_RenderUTF8_Solid) F(TTF_RenderUTF8_Blended)                  \
  F(TTF_RenderUTF8_Blended_Wrapped)
#define SDLB_FONTCONFIG_FUNCTIONS(F)                                                                           \
  F(FcInit) F(FcNameParse) F(FcConfigSubstitute) F(FcDefaultSubstitute) F(FcFontMatch) F(FcPatternGetString)  \
  F(FcPatternDestroy)

struct TextLibrary {
#define SDLB_TEXT_POINTER(name) decltype(&::name) name = nullptr;
  SDLB_TTF_FUNCTIONS(SDLB_TEXT_POINTER)
  SDLB_FONTCONFIG_FUNCTIONS(SDLB_TEXT_POINTER)
#undef SDLB_TEXT_POINTER
};

// The libraries' functions, loaded on the first call; null when they cannot
// be loaded, which fails text as a missing font does.
const TextLibrary* Text();

// The functions only if an earlier call has loaded them: for closing what
// text opened, which needs no loading when there was none.
const TextLibrary* TextIfLoaded();

}  // namespace sdlb
