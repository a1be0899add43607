#include <cstdint>

#include "engine/ox_system.h"
#include "platform/clock.h"


namespace {

// One long stall (a suspended machine, a stopped process) would otherwise move
// every clock of the game by its whole length in one frame: StageClock would
// jump past a boss phase while its clear runs, and the stage would never end.
// Normal play never comes near it.
constexpr std::uint32_t MaxFrameDeltaMs = 100;

std::int64_t MillisecondClock() {
  return UseTimeGetTime ? plat::TimeMs() : plat::TickCountMs();
}

std::int64_t FrameClock() {
  return UseCounter ? plat::PerformanceCounter() : MillisecondClock();
}

}  // namespace

namespace oxSystem {

int InitFrameTimer(int framesPerSecond) {
  FrameRate = framesPerSecond;
  const int minPeriod = plat::TimerMinPeriodMs();
  UseTimeGetTime = (minPeriod >= 0 && minPeriod < 10) ? 1 : 0;
  CounterFrequency = plat::PerformanceFrequency();
  if (CounterFrequency != 0) {
    UseCounter = 1;
    FramePeriod = framesPerSecond > 0 ? CounterFrequency / framesPerSecond : 0;
  } else {
    // Without a counter the period is a whole 16 ms, so this clock holds the
    // game to 62.5 frames per second.
    UseCounter = 0;
    FramePeriod = framesPerSecond > 0 ? 1000 / framesPerSecond : 0;
  }
  FrameClockLast = FrameClock();
  FrameTimeLast = plat::TimeMs();
  return 1;
}

int WaitFrame() {
  const std::int64_t now = FrameClock();
  FrameClockNow = now;
  const std::int64_t diff = now - FrameClockLast;
  if (diff < 0) {
    // The millisecond clock wrapped: start counting again from here.
    FrameClockLast = now;
    return 0;
  }
  if (diff < FramePeriod) return 0;
  // The next period counts from this frame's start, so a late frame is not
  // made up with a burst of frames later.
  FrameClockLast = now;
  const std::uint32_t timeNow = plat::TimeMs();
  std::uint32_t elapsedMs = timeNow - FrameTimeLast;
  if (elapsedMs > MaxFrameDeltaMs) elapsedMs = MaxFrameDeltaMs;
  FrameDelta = static_cast<float>(elapsedMs) / 1000.0f;
  FrameTimeLast = timeNow;
  return 1;
}

void ResetFrameClock() {
  FrameDelta = 0.0f;
  FrameTimeLast = plat::TimeMs();
}

int MillisecondsUntilNextFrame() {
  const std::int64_t remaining = FramePeriod - (FrameClock() - FrameClockLast);
  if (remaining <= 0) return 0;
  if (!UseCounter) return static_cast<int>(remaining);
  return static_cast<int>(remaining * 1000 / CounterFrequency);
}

}  // namespace oxSystem
