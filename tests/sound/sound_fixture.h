#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "platform/headless/headless.h"
#include "tests/sound/wave_bytes.h"
#include "tests/support/error_boxes.h"

// The sound engine on a fresh headless backend, started as oxDraw::Screen
// starts it.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  void Start(const headless::Config& config = headless::Config()) {
    headless::Reset(config);
    oxSystem::InitGlobals();
    oxSound::Init();
    oxSound::ResetTables();
    for (StreamRecord& record : StreamTable) record = StreamRecord();
    headless::ClearLog();
  }

  // A 16-bit mono file of `bytes` bytes beside the program.
  static void AddWave(const std::string& name, std::size_t bytes = 64, std::uint32_t rate = 22050) {
    headless::AddFile(name, wavebytes::SimplePcm(wavebytes::Ramp(bytes), rate));
  }

  static std::string LoadError(const char* message) { return std::string("oxSound::LoadObject : ") + message; }

  // Kind and buffer of every sound call after the last ClearLog, as "Stop 3".
  static std::vector<std::string> SoundCalls() {
    std::vector<std::string> out;
    for (const auto& entry : headless::Log()) {
      const std::string kind = headless::LogKindName(entry.kind);
      if (kind.rfind("Sound", 0) != 0) continue;
      out.push_back(kind.substr(5) + " " + std::to_string(entry.a));
    }
    return out;
  }
};
