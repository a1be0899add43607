#pragma once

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
