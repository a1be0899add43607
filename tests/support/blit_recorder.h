#pragma once

#include <ostream>
#include <vector>

#include "engine/blit_trace.h"

// Records every blit from its construction to its destruction (or Clear), so a
// test can check which sprite was drawn where and in which order.
class BlitRecorder {
 public:
  explicit BlitRecorder(int capacity = 1 << 16) : buffer_(static_cast<std::size_t>(capacity)) {
    oxDraw::StartBlitTrace(buffer_.data(), capacity);
  }
  ~BlitRecorder() { oxDraw::StopBlitTrace(); }
  BlitRecorder(const BlitRecorder&) = delete;
  BlitRecorder& operator=(const BlitRecorder&) = delete;

  void Clear() { oxDraw::ClearBlitTrace(); }

  std::vector<BlitCall> Calls() const {
    const int count = oxDraw::BlitTraceCount();
    const int kept = count < static_cast<int>(buffer_.size()) ? count : static_cast<int>(buffer_.size());
    return std::vector<BlitCall>(buffer_.begin(), buffer_.begin() + kept);
  }

  // The calls that drew from one object.
  std::vector<BlitCall> CallsOf(int object) const {
    std::vector<BlitCall> out;
    for (const BlitCall& call : Calls()) {
      if (call.object == object) out.push_back(call);
    }
    return out;
  }

 private:
  std::vector<BlitCall> buffer_;
};

// A keyed blit as the game writes it: oxDraw::Blt's arguments in their order.
inline BlitCall KeyedBlit(int x, int y, int object, int left, int top, int right, int bottom) {
  return {BlitKind::Keyed, object, x, y, left, top, right, bottom};
}

inline bool operator==(const BlitCall& a, const BlitCall& b) {
  return a.kind == b.kind && a.object == b.object && a.x == b.x && a.y == b.y && a.left == b.left &&
         a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline void PrintTo(const BlitCall& c, std::ostream* os) {
  *os << "blit kind " << static_cast<int>(c.kind) << " of " << c.object << " at (" << c.x << ", " << c.y
      << ") from (" << c.left << ", " << c.top << ", " << c.right << ", " << c.bottom << ")";
}
