#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/faults.h"
#include "platform/sound.h"
#include "platform/window.h"

// Control of the headless backend, for tests, the replay driver and the
// benchmarks. The whole program runs on it: a fake clock that only moves when
// told (or when the program sleeps), a queue of scripted events, in-memory
// files over the real program folder, injected faults, and a log of every call
// that a person would see or hear.
namespace headless {

struct Config {
  int desktopDepth = 32;                 // 32 or 16
  bool hasPerformanceCounter = true;
  std::int64_t counterFrequency = 1000000;  // ticks per second of the counter
  std::uint32_t startMs = 100000;        // the millisecond clock at reset; may sit just below 2^32
  int timerMinPeriodMs = 1;              // -1: the timer's capabilities cannot be asked
  bool sleepAdvancesClock = true;
  // true: a bounded wait for an event with none queued moves the clock by its
  // whole timeout, as a real wait that nothing ends takes that long, so the
  // program can run on its own (WinMain) without a test moving the clock.
  bool waitAdvancesClock = false;
  bool soundDevice = true;
  std::string programDir;                // "" = the folder of the running executable
  std::uint32_t musicLengthMs = 60000;   // how long every piece plays before it ends by itself
  // false: a present only copies the frame; its hash is worked out when
  // LastFrame() asks for it, and the log's Present entries carry 0. Long runs
  // that look at few frames (the replay driver, the soak) save the hashing.
  bool hashEveryPresent = true;
  // true: pixel memory is backed ahead by writing to each of its pages, as the
  // real backend does on a kernel without MADV_POPULATE_WRITE; false: nothing
  // is backed ahead, and each page is made ready when first written.
  bool backPagesByTouching = false;
};

// Forgets everything: clock, queue, key states, faults, files, resources, logs,
// window, display, sounds, music, cursor, joysticks and the instance lock.
void Reset(const Config& config = Config());
const Config& CurrentConfig();

// Clock. The counter and the millisecond clock move together.
void AdvanceMicroseconds(std::int64_t us);
void AdvanceMs(std::uint32_t ms);
std::int64_t NowMicroseconds();  // since Reset
// What plat::CalendarTime answers (seconds since 1970; 1700000000 after Reset).
void SetCalendarTime(std::int64_t secondsSince1970);

// Events, delivered in order by plat::PollEvent.
void PushEvent(const plat::Event& event);
void PushKeyDown(int virtualKey, bool repeat = false);
void PushKeyUp(int virtualKey);
std::size_t PendingEventCount();
// The program's bounded waits for an event (plat::WaitEventTimeout) since
// Reset, and the timeout of the last one. They never block here (they move
// the clock with Config::waitAdvancesClock) and are not logged, being made on
// idle turns.
int TimedWaitCount();
int LastTimedWaitMs();

// Faults: calls nth .. nth + count - 1 (counted from 1 since Reset or the last
// FailAt of that fault) of the step fail; count -1 fails every call from nth.
void FailAt(plat::Fault fault, int nth = 1, int count = 1);
int FaultCallCount(plat::Fault fault);

// Files. A relative path is taken from the program folder. Added files shadow
// the disk; hidden ones read as missing.
void AddFile(const std::string& path, std::vector<std::uint8_t> bytes);
void HideFile(const std::string& path);
void AddResource(const std::string& type, const std::string& name, std::vector<std::uint8_t> bytes);
// Handles from plat::OpenFile not yet closed.
int OpenFileCount();

// Instance lock held by another process.
void SetInstanceHeldElsewhere(bool held);
bool InstanceLockHeld();

// The window exists and has been shown.
bool WindowShown();

// Cursor position in screen pixels.
void SetCursorScreenPosition(int x, int y);
bool CursorVisible();
bool CursorConfined();

// Joysticks.
void SetJoystick(int id, bool present, int x, int y);

// Display. The last frame shown, exactly as the engine handed it over.
struct Frame {
  const std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitchBytes = 0;
  plat::PixelFormat format = plat::PixelFormat::Xrgb8888;
  std::uint64_t hash = 0;
  bool valid = false;
};
Frame LastFrame();
// The 64-bit FNV-1a hash of rows of pixels, padding past rowBytes left out:
// the hash of every presented frame, and of any other picture a test compares.
std::uint64_t HashPixels(const void* pixels, int rowBytes, int rows, int pitchBytes);
// The next PresentFrame reports the display lost and a SurfacesLost event is queued.
void LoseSurfaces();
bool WriteLastFramePpm(const std::string& path);
bool DisplayOpen();

// Sound buffers as the program left them (a default state for a free slot).
struct SoundBufferState {
  bool live = false;
  bool playing = false;  // played and not stopped since
  plat::PcmFormat format;
  std::uint32_t size = 0;       // bytes of samples it was made from
  std::size_t deviceBytes = 0;  // what it keeps in the device's format
  int frequency = 0;
  int volume = 0;
  int pan = 0;
  int plays = 0;
  int rewinds = 0;
};
SoundBufferState SoundBufferInfo(int buffer);
int LiveSoundBufferCount();
bool SoundDeviceOpen();

// Music: the piece that is playing ends now (as if it reached its end).
void FinishMusic();
std::string OpenMusicPath();
// The synthesizer refuses the piece at this path (as a file path names it)
// once a play starts, as it refuses one it cannot read: each play ends on the
// next tick of the clock without having played, and plat::MusicTrouble then
// gives "the synthesizer refused it: " and the reason, until the piece is
// closed.
void RefuseMusic(const std::string& path, const std::string& reason);

// The log.
enum class LogKind : std::uint8_t {
  WindowCreate, WindowShow, WindowDestroy, WindowMinimize, WindowRaise,
  InstanceAcquire, InstanceRaiseOther, InstanceRelease,
  TimerPeriodBegin, TimerPeriodEnd, Sleep,
  CursorShow, CursorHide, CursorConfine, CursorRelease,
  MessageBox, Beep, ReportLine,
  DisplayOpen, DisplayClose, Present, DesktopSurface,
  SoundDeviceOpen, SoundDeviceClose, SoundCreate, SoundRelease, SoundPlay, SoundStop,
  SoundRewind, SoundFrequency, SoundVolume, SoundPan,
  MusicOpen, MusicSeek, MusicPlay, MusicStop, MusicClose, MusicStatus,
  TextInput, TextRender, JoystickRefresh, JoystickRead, EventWait,
};

// What a and b hold: WindowCreate the client width and height (text: the
// title); InstanceAcquire the plat::InstanceLock answer (text: the name);
// Sleep and TimerPeriodBegin/End the milliseconds; CursorConfine the left and
// top (text: "left,top,right,bottom"); DisplayOpen the width and height;
// Present the vertical-blank wait and 1 when shown, 0 when lost; sound calls
// the buffer and the value (SoundCreate: the new buffer or -1, and the size;
// SoundDeviceOpen: 1 when there is a device); MusicOpen 1 when it opened;
// MusicStatus the plat::MusicMode; TextInput 1 for on; TextRender the mask's
// width and height, -1 when the font failed; JoystickRead the id and 1 when
// it answered.
struct LogEntry {
  LogKind kind;
  int a;
  int b;
  std::uint64_t hash;  // Present: the frame's hash (0 without Config::hashEveryPresent)
  std::string text;    // MessageBox: "caption|text"; ReportLine: the line; MusicOpen: the path;
                       // TextRender: the text
};

// Entries since Reset or ClearLog, oldest first (the log keeps the newest
// 8192 entries; LogDropped() tells how many older ones fell out).
std::vector<LogEntry> Log();
std::vector<LogEntry> LogOf(LogKind kind);
int LogCount(LogKind kind);
std::size_t LogDropped();
void ClearLog();
const char* LogKindName(LogKind kind);

}  // namespace headless
