#include <array>
#include <cstddef>

#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"
#include "platform/window.h"

namespace {

constexpr std::size_t QueueCapacity = 4096;
constexpr int KeyCount = 256;

constinit std::array<plat::Event, QueueCapacity> queue{};
constinit std::size_t head = 0;
constinit std::size_t count = 0;
constinit std::array<bool, KeyCount> keyDown{};
constinit int timedWaits = 0;
constinit int lastTimedWaitMs = 0;

bool ValidKey(int virtualKey) { return virtualKey >= 0 && virtualKey < KeyCount; }

// A desktop updates its key state as the program takes key messages, not as
// they arrive, so the state matches what the program has seen.
void TrackKeys(const plat::Event& event) {
  if (!ValidKey(event.a)) return;
  switch (event.type) {
    case plat::EventType::KeyDown:
    case plat::EventType::SysKeyDown:
      keyDown[event.a] = true;
      break;
    case plat::EventType::KeyUp:
    case plat::EventType::SysKeyUp:
      keyDown[event.a] = false;
      break;
    default:
      break;
  }
}

}  // namespace

namespace headless {

namespace internal {

void QueueEvent(const plat::Event& event) {
  if (count == QueueCapacity) return;
  queue[(head + count) % QueueCapacity] = event;
  ++count;
}

void DropWindowEvents() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const plat::Event& event = queue[(head + i) % QueueCapacity];
    if (event.type == plat::EventType::Quit) queue[(head + kept++) % QueueCapacity] = event;
  }
  count = kept;
}

void ResetEvents() {
  head = 0;
  count = 0;
  keyDown.fill(false);
  timedWaits = 0;
  lastTimedWaitMs = 0;
}

}  // namespace internal

void PushEvent(const plat::Event& event) { internal::QueueEvent(event); }

void PushKeyDown(int virtualKey, bool repeat) {
  internal::QueueEvent({plat::EventType::KeyDown, virtualKey, repeat ? 1 : 0});
}

void PushKeyUp(int virtualKey) { internal::QueueEvent({plat::EventType::KeyUp, virtualKey, 0}); }

std::size_t PendingEventCount() { return count; }

int TimedWaitCount() { return timedWaits; }

int LastTimedWaitMs() { return lastTimedWaitMs; }

}  // namespace headless

namespace plat {

bool PollEvent(Event* out) {
  headless::internal::CheckMusicEnd();
  if (count == 0) return false;
  const Event event = queue[head];
  head = (head + 1) % QueueCapacity;
  --count;
  TrackKeys(event);
  if (out != nullptr) *out = event;
  return true;
}

// Never blocks: the test that drives the program decides what happens next.
void WaitEvent() { headless::internal::AddLog(headless::LogKind::EventWait); }

// Called on idle turns, so it is counted rather than logged.
void WaitEventTimeout(int timeoutMs) {
  ++timedWaits;
  lastTimedWaitMs = timeoutMs;
  if (headless::CurrentConfig().waitAdvancesClock && count == 0 && timeoutMs > 0) headless::AdvanceMs(timeoutMs);
}

void PostEvent(const Event& event) { headless::internal::QueueEvent(event); }

bool IsKeyDown(int virtualKey) { return ValidKey(virtualKey) && keyDown[virtualKey]; }

}  // namespace plat
