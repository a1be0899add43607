#include "platform/sdl/text_library.h"

#include <dlfcn.h>

namespace {

// The libraries' names as the packages install them (libsdl2-ttf-2.0-0,
// libfontconfig1).
constexpr const char* TtfLibrary = "libSDL2_ttf-2.0.so.0";
constexpr const char* FontconfigLibrary = "libfontconfig.so.1";

sdlb::TextLibrary library;
bool tried = false;
bool loaded = false;

template <typename Function>
bool Resolve(void* handle, const char* name, Function* out) {
  void* symbol = ::dlsym(handle, name);
  *out = reinterpret_cast<Function>(symbol);
  return symbol != nullptr;
}

// Both libraries with every function, or neither: a library that opened
// while the other did not, or that lacks a function, is closed again, and
// the text functions stay unloaded.
bool Load() {
  void* ttf = ::dlopen(TtfLibrary, RTLD_NOW | RTLD_LOCAL);
  void* fontconfig = ::dlopen(FontconfigLibrary, RTLD_NOW | RTLD_LOCAL);
  bool all = ttf != nullptr && fontconfig != nullptr;
  if (all) {
#define SDLB_RESOLVE_TTF(name) all = Resolve(ttf, #name, &library.name) && all;
#define SDLB_RESOLVE_FONTCONFIG(name) all = Resolve(fontconfig, #name, &library.name) && all;
    SDLB_TTF_FUNCTIONS(SDLB_RESOLVE_TTF)
    SDLB_FONTCONFIG_FUNCTIONS(SDLB_RESOLVE_FONTCONFIG)
#undef SDLB_RESOLVE_TTF
#undef SDLB_RESOLVE_FONTCONFIG
  }
  if (all) return true;
  library = sdlb::TextLibrary();
  if (ttf != nullptr) ::dlclose(ttf);
  if (fontconfig != nullptr) ::dlclose(fontconfig);
  return false;
}

}  // namespace

namespace sdlb {

const TextLibrary* Text() {
  if (!tried) {
    tried = true;
    loaded = Load();
  }
  return loaded ? &library : nullptr;
}

const TextLibrary* TextIfLoaded() { return loaded ? &library : nullptr; }

}  // namespace sdlb
