// quoltvirn-soak-LAYOUT FRAMES [SEED]
// Plays the program on the headless backend for FRAMES frames under random
// input drawn from SEED (default 1): every game key held and let go, the
// mouse moved and clicked, the title's keys, S, T, Y and Space tapped, the
// window deactivated now and then, lost surfaces, music that ends by itself
// and frames that come late. Escape is kept for the end, where it must close
// the program cleanly. Fails (status 1, with the reason on stderr) when the
// program ends early, when the main loop stops running frames, when the game
// switches to a scene number that has no scene, or when a scene shows the
// same picture for StuckFrames frames while input flows.
// Prints one summary line: the frames each scene ran and what was pressed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/app_frame.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "tools/harness/program_harness.h"

namespace {

// 200 seconds of game with the same picture: longer than any pause, prompt or
// still title the random keys leave standing, by far.
constexpr int StuckFrames = 12000;
// How often the picture is looked at for the stuck check.
constexpr int SampleEvery = 100;

struct Random {
  std::uint64_t state;
  std::uint64_t Next() {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // True once in `n` calls on average.
  bool OneIn(int n) { return Next() % static_cast<std::uint64_t>(n) == 0; }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
};

// The polled keys: steering, the four shot kinds, bombs, and the two keys
// that fire like B and C.
constexpr int HeldKeys[] = {plat::vk::Left, plat::vk::Right, plat::vk::Up, plat::vk::Down, 'N', 'V',
                            'B',            'C',             'M',          plat::vk::Shift, plat::vk::Control};
constexpr int HeldKeyCount = sizeof(HeldKeys) / sizeof(HeldKeys[0]);

// Keys that act on the frame they are seen: how often each is tapped (once in
// so many frames). Enter, P and O start a game from the title; K and M pick
// the control; S pauses; Y continues; Space leaves the ending; T goes back to
// the title with a full reset, rarely, so that games run long.
struct TappedKey {
  int key;
  int oneIn;
  const char* name;
};
constexpr TappedKey TappedKeys[] = {
    {plat::vk::Return, 400, "Enter"}, {'P', 1500, "P"},   {'O', 1500, "O"},
    {'K', 800, "K"},                  {'M', 800, "M"},    {'S', 700, "S"},
    {'Y', 300, "Y"},                  {plat::vk::Space, 1500, "Space"},
    {'T', 25000, "T"},
};
constexpr int TappedKeyCount = sizeof(TappedKeys) / sizeof(TappedKeys[0]);

struct Soak {
  Random random;
  bool held[HeldKeyCount] = {};
  bool leftButton = false;
  bool rightButton = false;
  bool active = true;
  long taps[TappedKeyCount] = {};
  long framesInScene[SceneTableSize + 1] = {};
  long lostSurfaces = 0;
  long musicEnds = 0;
  long deactivations = 0;

  // Input for the coming frame; the keys tapped now go up after it.
  void QueueInput(int* tapped, int* tappedCount) {
    for (int i = 0; i < HeldKeyCount; ++i) {
      if (!random.OneIn(held[i] ? 45 : 30)) continue;
      held[i] = !held[i];
      if (held[i]) {
        harness::PressKey(HeldKeys[i]);
      } else {
        harness::ReleaseKey(HeldKeys[i]);
      }
    }
    for (int i = 0; i < HeldKeyCount; ++i) {
      if (held[i] && random.OneIn(200)) headless::PushKeyDown(HeldKeys[i], true);
    }
    *tappedCount = 0;
    for (int i = 0; i < TappedKeyCount; ++i) {
      if (!random.OneIn(TappedKeys[i].oneIn)) continue;
      harness::PressKey(TappedKeys[i].key);
      tapped[(*tappedCount)++] = TappedKeys[i].key;
      ++taps[i];
    }
    if (random.OneIn(20)) {
      // Now and then past the client's edges, as a desktop reports a drag.
      const int x = random.Below(layout::W + 100) - 50;
      const int y = random.Below(layout::H + 100) - 50;
      headless::PushEvent({plat::EventType::MouseMove, x, y});
    }
    if (random.OneIn(90)) {
      leftButton = !leftButton;
      headless::PushEvent({leftButton ? plat::EventType::LeftButtonDown : plat::EventType::LeftButtonUp, 0, 0});
    }
    if (random.OneIn(90)) {
      rightButton = !rightButton;
      headless::PushEvent({rightButton ? plat::EventType::RightButtonDown : plat::EventType::RightButtonUp, 0, 0});
    }
    if (random.OneIn(3000)) headless::PushEvent({plat::EventType::LeftDoubleClick, 0, 0});
    if (active ? random.OneIn(6000) : random.OneIn(100)) {
      active = !active;
      if (!active) ++deactivations;
      headless::PushEvent({plat::EventType::Activate, active ? 1 : 0, 0});
    }
    if (random.OneIn(8000)) {
      headless::LoseSurfaces();
      ++lostSurfaces;
    }
    if (random.OneIn(4000)) {
      headless::FinishMusic();
      ++musicEnds;
    }
  }

  // Mostly a steady 60 a second; sometimes a late frame, as on a busy machine.
  double NextFrameMs() {
    if (!random.OneIn(10)) return harness::FrameMs60;
    return 17.0 + random.Below(84);
  }
};

bool SceneHasFunction(int scene) { return scene >= 0 && scene < SceneTableSize && SceneTable[scene] != nullptr; }

int Fail(long frame, const char* why) {
  std::fprintf(stderr, "soak: frame %ld, scene %d: %s\n", frame, SceneNumber, why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s FRAMES [SEED]\n", argv[0]);
    return 2;
  }
  const long frames = std::atol(argv[1]);
  const std::uint64_t seed = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
  if (frames < 0) {
    std::fprintf(stderr, "FRAMES must be 0 or more\n");
    return 2;
  }

  headless::Config config;
  config.hashEveryPresent = false;
  harness::ResetPlatform(config);
  if (!harness::StartProgram()) return Fail(0, "the program did not start");

  static Soak soak;
  soak.random.state = seed;
  int lastScene = -1;
  std::uint64_t lastPicture = 0;
  long sameSince = 0;
  for (long frame = 1; frame <= frames; ++frame) {
    // Scene numbers 0 and 5 have no scene function: the main loop would run
    // no frame there, and only T would lead out. The game never switches to
    // them.
    if (!SceneHasFunction(SceneNumber)) return Fail(frame, "the game switched to a scene number that has no scene");
    int tapped[TappedKeyCount];
    int tappedCount = 0;
    soak.QueueInput(tapped, &tappedCount);
    if (!harness::DrainEvents()) return Fail(frame, "the program ended");
    const int scene = SceneNumber;
    const bool ran = harness::RunFrame(soak.NextFrameMs());
    for (int i = 0; i < tappedCount; ++i) harness::ReleaseKey(tapped[i]);
    if (!ran) {
      if (harness::Ended()) return Fail(frame, "the program ended");
      // An inactive window layout still runs frames; a scene that has a
      // function and still runs none in 256 turns has stopped the loop.
      if (SceneHasFunction(SceneNumber)) return Fail(frame, "the main loop ran no frame");
      continue;
    }
    ++soak.framesInScene[scene >= 0 && scene < SceneTableSize ? scene : SceneTableSize];

    if (frame % SampleEvery == 0) {
      const std::uint64_t picture = harness::BackBufferHash();
      if (SceneNumber != lastScene || picture != lastPicture) {
        lastScene = SceneNumber;
        lastPicture = picture;
        sameSince = frame;
      } else if (frame - sameSince >= StuckFrames) {
        return Fail(frame, "the same scene has shown the same picture for too long");
      }
    }
  }

  harness::PressKey(plat::vk::Escape);
  for (int i = 0; i < 600 && !harness::Ended(); ++i) {
    harness::DrainEvents();
    harness::RunFrame();
  }
  if (!harness::Ended()) return Fail(frames, "Escape did not close the program");
  if (harness::ExitCode() != 0) return Fail(frames, "the program closed with a failure status");

  std::printf("soak: %ld frames, seed %llu; frames by scene:", frames, static_cast<unsigned long long>(seed));
  for (int scene = 0; scene <= SceneTableSize; ++scene) {
    if (soak.framesInScene[scene] > 0) std::printf(" %d:%ld", scene, soak.framesInScene[scene]);
  }
  std::printf("; taps:");
  for (int i = 0; i < TappedKeyCount; ++i) std::printf(" %s %ld", TappedKeys[i].name, soak.taps[i]);
  std::printf("; deactivations %ld, lost surfaces %ld, music ends %ld\n", soak.deactivations, soak.lostSurfaces,
              soak.musicEnds);
  return 0;
}
