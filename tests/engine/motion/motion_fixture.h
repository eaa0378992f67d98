#pragma once
// A fresh world per test, with the motion components registered, that fails the test on any
// logged error it did not take with TakeErrors().
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/motion/motion_types.h"
#include "engine/scene/world.h"
#include "support/log_guard.h"

namespace engine::testing {

class MotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world_ = std::make_unique<World>();
    RegisterMotionComponents(world_->types());
  }
  void TearDown() override {
    world_.reset();  // errors while it goes count too
    // The errors a test expected and took must not reach the count that later tests read.
    ResetLogCounters();
  }

  World& world() { return *world_; }
  // Frames of dt until seconds have passed (dt should divide seconds exactly).
  void Run(float seconds, float dt = 1.0f / 64) {
    for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) world_->Step(dt);
  }
  std::vector<std::string> TakeErrors() { return log_.TakeErrors(); }

 private:
  testing_support::LogGuard log_;
  std::unique_ptr<World> world_;
};

}  // namespace engine::testing
