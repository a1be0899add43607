#pragma once

#include <cstdint>
#include <string>

// oxSystem: the engine's system services: static start-up, the frame timer and
// wait slots, cursor confinement, shutdown and the error report.

#include "engine/state/record.h"

#define WAIT_SLOT_RECORD_FIELDS(FIELD) \
  FIELD(std::uint32_t, deadline)       \
  FIELD(std::int32_t, armed)
STATE_RECORD(WaitSlot, WAIT_SLOT_RECORD_FIELDS)

inline constexpr int WaitSlotCount = 10;  // slots 1 .. 10

#define STATE_LIST "engine/frame_timer_state.inc"
#include "engine/state/declare_list.h"

namespace oxSystem {

// Before the program proper starts, and its exit handler.
void StaticInit();
void StaticExit();

void InitGlobals();
int CheckSingleInstance(const char* title);
int Init();
int Quit();
const std::string& GetExeDir(int flag);
void EnableIme(int on);
void SetSysKeyMode(int mode);
void ClipCursorRect(int left, int top, int right, int bottom);
void ClipCursorToWindow();
void UnclipCursor();
void ReleaseCursorClip();
int IsCursorClipped();

int InitFrameTimer(int framesPerSecond);
int WaitFrame();
void ResetFrameClock();
// Whole milliseconds until the next frame is due (0 when it is due now).
int MillisecondsUntilNextFrame();

int SetWait(int slot, std::uint32_t milliseconds);
int IsWaitOver(int slot);

// printf into a 32-byte buffer (the score digits: "%09d", "%03d"). Returns the
// length, or -1 with an empty buffer when the text would not fit.
inline constexpr int FormatBufferSize = 32;
int FormatNumber(char (&buffer)[FormatBufferSize], const char* format, ...) __attribute__((format(printf, 2, 3)));

// Shows the error box "operation : message" and returns 0; the caller then
// returns its own failure value.
int ShowError(const char* operation, const char* message);
void Beep();

}  // namespace oxSystem
