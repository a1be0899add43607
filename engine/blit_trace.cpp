/*
 * A file-local buffer, capacity and count hold the trace; TraceBlit stores calls while the count
 * is below the capacity and keeps counting past it, and StopBlitTrace leaves the count readable.
 */
#include "engine/blit_trace.h"

namespace {

constinit BlitCall* traceBuffer = nullptr;
constinit int traceCapacity = 0;
constinit int traceCount = 0;

}  // namespace

namespace oxDraw {

void StartBlitTrace(BlitCall* buffer, int capacity) {
  traceBuffer = buffer;
  traceCapacity = buffer != nullptr && capacity > 0 ? capacity : 0;
  traceCount = 0;
}

void StopBlitTrace() {
  traceBuffer = nullptr;
  traceCapacity = 0;
}

int BlitTraceCount() { return traceCount; }

void ClearBlitTrace() { traceCount = 0; }

void TraceBlit(BlitKind kind, int x, int y, int object, int left, int top, int right, int bottom) {
  if (traceBuffer == nullptr) return;
  if (traceCount < traceCapacity) traceBuffer[traceCount] = {kind, object, x, y, left, top, right, bottom};
  // The count stops at the int maximum instead of overflowing.
  if (traceCount < 0x7fffffff) ++traceCount;
}

}  // namespace oxDraw
