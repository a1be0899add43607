#pragma once

// Every step of the engine that can fail on a real machine asks here first, so
// that tests on the headless backend can make any one of them fail. On the real
// backend nothing is injected and the answer is always false.
namespace plat {

enum class Fault : int {
  WindowCreate,
  InstanceLock,
  DisplayDriver,      // no display device
  CooperativeLevel,   // the display cannot be taken
  DisplayMode,        // the full-screen mode cannot be set
  PrimarySurface,
  BackBuffer,
  ClipperCreate,
  ClipperSetWindow,
  ClipperAttach,
  SurfaceCreate,      // any off-screen surface (the n-th call can be chosen)
  PixelFormat,
  SurfaceLock,
  ImageDecode,
  ImageCopy,          // copying a decoded picture into its surface
  SoundDevice,
  SoundBuffer,
  MusicOpen,
  FontOpen,
  FileOpen,
  FileSeek,
  Count
};

// True when this call of the step is to fail.
bool ShouldFail(Fault fault);

}  // namespace plat
