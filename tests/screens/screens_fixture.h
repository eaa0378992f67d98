#pragma once
// A fresh world and run per test; any error logged that the test did not take fails it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/world.h"
#include "framework/run_scope.h"
#include "support/log_guard.h"

namespace screens_test {

class ScreenTest : public ::testing::Test {
 protected:
  ~ScreenTest() override {
    GameFrameWork::ResetForNewRun();
    world_.reset();
  }

  engine::World& world() { return *world_; }
  // Frames of dt until seconds have passed.
  void Run(float seconds, float dt = 1.0f / 100) {
    for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) world_->Step(dt);
  }

  testing_support::LogGuard log_;

 private:
  std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
};

}  // namespace screens_test
