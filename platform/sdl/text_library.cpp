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
bool Resolve(void* ttf, void* fontconfig, const char* name, Function* out) {
  void* symbol = ::dlsym(name[0] == 'T' ? ttf : fontconfig, name);
  *out = reinterpret_cast<Function>(symbol);
  return symbol != nullptr;
}

bool Load() {
  void* ttf = ::dlopen(TtfLibrary, RTLD_NOW | RTLD_LOCAL);
  void* fontconfig = ::dlopen(FontconfigLibrary, RTLD_NOW | RTLD_LOCAL);
  if (ttf == nullptr || fontconfig == nullptr) return false;
  bool all = true;
#define SDLB_TEXT_RESOLVE(name) all = Resolve(ttf, fontconfig, #name, &library.name) && all;
  SDLB_TEXT_FUNCTIONS(SDLB_TEXT_RESOLVE)
#undef SDLB_TEXT_RESOLVE
  return all;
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
