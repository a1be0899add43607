#pragma once

// A record of the blits the game asks for, in order and with the arguments it
// gave (before clipping), so that a test or the replay driver can tell which
// sprite a frame drew where. The pool drawers do not ask for the blits the
// clipping would drop whole (oxDraw::ClippedAway), so parked records leave no
// trace. Off until a caller hands over a buffer; nothing is allocated here,
// and a full buffer only stops recording.

enum class BlitKind : int { Keyed, Opaque, Additive };

struct BlitCall {
  BlitKind kind;
  int object;
  int x;
  int y;
  int left;
  int top;
  int right;
  int bottom;
};

namespace oxDraw {

// Records into buffer[0 .. capacity - 1] from now on, starting empty.
void StartBlitTrace(BlitCall* buffer, int capacity);
void StopBlitTrace();
// Blits since the start, those past the capacity included.
int BlitTraceCount();
// Forgets what was recorded and records from the buffer's start again.
void ClearBlitTrace();

// Called by every blit.
void TraceBlit(BlitKind kind, int x, int y, int object, int left, int top, int right, int bottom);

}  // namespace oxDraw
