#include <dlfcn.h>

#include <iterator>
#include <mutex>
#include <string>

#include "platform/report_line.h"
#include "platform/sdl/sdl_backend.h"

// FluidSynth writes its own complaints to standard error, one for every time
// it meets them: a piece it cannot read is reported at every play. Its lines
// come through the game instead, after the game's own "quoltvirn: ", and a
// line just like the one before it is left out.
namespace {

// FluidSynth's log levels, as its log.h numbers them.
constexpr const char* LevelNames[] = {"panic", "error", "warning", "information"};

std::mutex lineLock;
std::string lastLine;

// On the game's thread (a SoundFont loading) or the audio thread (a piece
// read as its play starts).
void OnSynthesizerLine(int level, const char* message, void*) {
  const char* levelName = level >= 0 && level < static_cast<int>(std::size(LevelNames)) ? LevelNames[level] : "note";
  const std::string line = std::string("fluidsynth: ") + levelName + ": " + (message != nullptr ? message : "");
  const std::lock_guard<std::mutex> hold(lineLock);
  if (line == lastLine) return;
  lastLine = line;
  plat::ReportLine(line.c_str());
}

}  // namespace

namespace sdlb {

// The copy the mixer has loaded, asked for by name, so that the game links no
// synthesizer of its own; without one there is nothing to route. Its debug
// lines (level 4) stay off, as FluidSynth keeps them.
void RouteSynthesizerLog() {
  static bool routed = false;
  if (routed) return;
  void* fluidsynth = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_NOLOAD);
  if (fluidsynth == nullptr) return;
  using LogFunction = void (*)(int, const char*, void*);
  using SetLogFunction = LogFunction (*)(int, LogFunction, void*);
  const auto setLogFunction = reinterpret_cast<SetLogFunction>(dlsym(fluidsynth, "fluid_set_log_function"));
  if (setLogFunction == nullptr) return;
  for (int level = 0; level < static_cast<int>(std::size(LevelNames)); ++level) {
    setLogFunction(level, OnSynthesizerLine, nullptr);
  }
  routed = true;
}

}  // namespace sdlb
