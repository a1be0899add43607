// Preloaded into the real game by tests/e2e/broken_music_e2e.sh: appends one
// line to the file QUOLTVIRN_MUSIC_TRACE names for every piece SDL2_mixer
// loads ("load", or "load-failed"), every play the game starts ("play"),
// every end the mixer reports to the game ("end") and every piece freed
// ("free"), each after the milliseconds since the program started. The game
// is not changed and knows nothing of it; what it hands the mixer goes on to
// the mixer unchanged.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

using FinishedHook = void (*)();

// The game's own hook, called after the end is noted. Set by the game's
// thread, read by the audio thread.
std::atomic<FinishedHook> gameHook{nullptr};

long long NowMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000LL + now.tv_nsec / 1000000;
}

const long long startMs = NowMs();

int TraceFile() {
  static const int fd = [] {
    const char* path = std::getenv("QUOLTVIRN_MUSIC_TRACE");
    return path != nullptr ? ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }();
  return fd;
}

// One write per line, so lines from the game's and the audio thread never mix.
void Note(const char* what) {
  const int fd = TraceFile();
  if (fd < 0) return;
  char line[64];
  const int length = std::snprintf(line, sizeof line, "%lld %s\n", NowMs() - startMs, what);
  if (length > 0) (void)!::write(fd, line, static_cast<std::size_t>(length));
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void OnMusicFinished() {
  Note("end");
  if (FinishedHook hook = gameHook.load()) hook();
}

}  // namespace

extern "C" void* Mix_LoadMUSType_RW(void* source, int type, int freeSource) {
  static const auto real = Real<void* (*)(void*, int, int)>("Mix_LoadMUSType_RW");
  void* music = real(source, type, freeSource);
  Note(music != nullptr ? "load" : "load-failed");
  return music;
}

extern "C" int Mix_PlayMusic(void* music, int loops) {
  static const auto real = Real<int (*)(void*, int)>("Mix_PlayMusic");
  Note("play");
  return real(music, loops);
}

extern "C" void Mix_FreeMusic(void* music) {
  static const auto real = Real<void (*)(void*)>("Mix_FreeMusic");
  Note("free");
  real(music);
}

extern "C" void Mix_HookMusicFinished(FinishedHook hook) {
  static const auto real = Real<void (*)(FinishedHook)>("Mix_HookMusicFinished");
  gameHook.store(hook);
  real(hook != nullptr ? OnMusicFinished : nullptr);
}
