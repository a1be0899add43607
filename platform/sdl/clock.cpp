#include <SDL.h>

#include <ctime>

#include "platform/clock.h"

// SDL starts its clocks on first use, so these work in the program's static
// start-up, before any SDL_Init. The backend never calls SDL_Quit while the
// program runs, which would restart them from zero.
namespace plat {

std::int64_t PerformanceFrequency() { return static_cast<std::int64_t>(SDL_GetPerformanceFrequency()); }

std::int64_t PerformanceCounter() { return static_cast<std::int64_t>(SDL_GetPerformanceCounter()); }

std::uint32_t TimeMs() { return static_cast<std::uint32_t>(SDL_GetTicks64()); }

std::uint32_t TickCountMs() { return static_cast<std::uint32_t>(SDL_GetTicks64()); }

// The system's sleep and clocks are already fine-grained; there is no timer
// resolution to ask for or give back.
int TimerMinPeriodMs() { return 1; }

void BeginTimerPeriod(int) {}

void EndTimerPeriod(int) {}

void SleepMs(std::uint32_t ms) { SDL_Delay(ms); }

std::int64_t CalendarTime() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace plat
