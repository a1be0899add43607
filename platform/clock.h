#pragma once

#include <cstdint>

// Time sources of the frame timer and the wait slots.
namespace plat {

// High-resolution counter; PerformanceFrequency() is 0 when there is none.
std::int64_t PerformanceFrequency();
std::int64_t PerformanceCounter();

// Millisecond clock that wraps at 2^32 (the multimedia timer).
std::uint32_t TimeMs();
// The coarse system tick count, also wrapping at 2^32.
std::uint32_t TickCountMs();
// The finest period the millisecond timer supports, or -1 when it cannot be asked.
int TimerMinPeriodMs();
// Ask for (and give back) a timer resolution of periodMs.
void BeginTimerPeriod(int periodMs);
void EndTimerPeriod(int periodMs);

void SleepMs(std::uint32_t ms);
// Calendar time in seconds since 1970, for seeding the random generator.
std::int64_t CalendarTime();

}  // namespace plat
