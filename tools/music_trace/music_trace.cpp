// Preloaded into the real game by tests/e2e/broken_music_e2e.sh: appends one
// line to the file QUOLTVIRN_MUSIC_TRACE names for every piece SDL2_mixer
// loads ("load", or "load-failed"), every play the game starts ("play"),
// every end the mixer reports to the game ("end") and every piece freed
// ("free"), each after the milliseconds since the program started. From what
// the synthesizer renders for the mixer (SDL2_mixer links FluidSynth, so its
// calls come here first) it notes the first sound of each play ("sound") and
// every call that takes longer than any before it, from 10 ms on ("slowest"
// and its milliseconds): FluidSynth reads a piece in the first call of its
// play, with the mixer held. The game is not changed and knows nothing of
// it; what it hands the mixer goes on to the mixer unchanged.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using FinishedHook = void (*)();

// The game's own hook, called after the end is noted. Set by the game's
// thread, read by the audio thread.
std::atomic<FinishedHook> gameHook{nullptr};

long long NowUs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000LL + now.tv_nsec / 1000;
}

long long NowMs() { return NowUs() / 1000; }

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

// Whether the current play has sounded yet, and the longest the synthesizer
// has taken over one call so far (10 ms until a call takes longer). Both are
// touched by the audio thread; a new play clears the first on the game's.
std::atomic<bool> heard{true};
std::atomic<long long> slowestMs{10};

// FluidSynth dithers its 16-bit output, so silence comes out as samples of
// -1, 0 and 1; a note is louder than this by far.
constexpr int SilenceBound = 256;

template <typename Sample>
void Listen(int frames, const void* left, int leftOffset, int leftStep, const void* right, int rightOffset,
            int rightStep, Sample bound) {
  if (heard.load()) return;
  const auto* l = static_cast<const Sample*>(left);
  const auto* r = static_cast<const Sample*>(right);
  for (int i = 0; i < frames; ++i) {
    const Sample a = l[leftOffset + i * leftStep];
    const Sample b = r[rightOffset + i * rightStep];
    if (a > bound || -a > bound || b > bound || -b > bound) {
      if (!heard.exchange(true)) Note("sound");
      return;
    }
  }
}

void Timed(long long startedUs) {
  const long long ms = (NowUs() - startedUs) / 1000;
  long long slowest = slowestMs.load();
  if (ms <= slowest || !slowestMs.compare_exchange_strong(slowest, ms)) return;
  char what[32];
  std::snprintf(what, sizeof what, "slowest %lld", ms);
  Note(what);
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void OnMusicFinished() {
  Note("end");
  if (FinishedHook hook = gameHook.load()) hook();
}

using SynthWrite = int (*)(void*, int, void*, int, int, void*, int, int);

// One of the synthesizer's render calls for the mixer, timed and listened to.
template <typename Sample>
int Rendered(SynthWrite real, Sample bound, void* synth, int frames, void* left, int leftOffset, int leftStep,
             void* right, int rightOffset, int rightStep) {
  const long long started = NowUs();
  const int result = real(synth, frames, left, leftOffset, leftStep, right, rightOffset, rightStep);
  Timed(started);
  Listen<Sample>(frames, left, leftOffset, leftStep, right, rightOffset, rightStep, bound);
  return result;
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
  heard.store(false);
  return real(music, loops);
}

extern "C" int fluid_synth_write_s16(void* synth, int frames, void* left, int leftOffset, int leftStep, void* right,
                                     int rightOffset, int rightStep) {
  static const auto real = Real<SynthWrite>("fluid_synth_write_s16");
  return Rendered<std::int16_t>(real, SilenceBound, synth, frames, left, leftOffset, leftStep, right, rightOffset,
                                rightStep);
}

extern "C" int fluid_synth_write_float(void* synth, int frames, void* left, int leftOffset, int leftStep, void* right,
                                       int rightOffset, int rightStep) {
  static const auto real = Real<SynthWrite>("fluid_synth_write_float");
  return Rendered<float>(real, SilenceBound / 32768.0f, synth, frames, left, leftOffset, leftStep, right,
                         rightOffset, rightStep);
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
