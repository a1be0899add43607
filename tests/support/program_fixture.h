#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "engine/app_frame.h"
#include "platform/headless/headless.h"
#include "tools/harness/program_harness.h"

// Boots the real program on the headless backend for each test. Tests that
// put scenes of their own into the dispatch table get the game's table back
// afterwards.
class ProgramTest : public ::testing::Test {
 protected:
  // The game fills the table on the first reset of the process, so the copy
  // is taken after it: a copy taken before would hand back an empty table.
  void SetUp() override {
    harness::ResetPlatform(config_);
    std::copy(std::begin(SceneTable), std::end(SceneTable), std::begin(savedScenes_));
  }

  void TearDown() override {
    std::copy(std::begin(savedScenes_), std::end(savedScenes_), std::begin(SceneTable));
  }

  // Starts the program with the configuration in config_ (change it before).
  bool Boot(bool activate = true) {
    harness::ResetPlatform(config_);
    return harness::StartProgram(activate);
  }

  headless::Config config_;

 private:
  SceneFunction savedScenes_[SceneTableSize] = {};
};
