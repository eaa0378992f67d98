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

namespace engine::testing {

class MotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogSink([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) errors_.emplace_back(text);
    });
    world_ = std::make_unique<World>();
    RegisterMotionComponents(world_->types());
  }
  void TearDown() override {
    world_.reset();
    SetLogSink({});
    for (const std::string& e : errors_) ADD_FAILURE() << "unexpected error: " << e;
  }

  World& world() { return *world_; }
  // Frames of dt until seconds have passed (dt should divide seconds exactly).
  void Run(float seconds, float dt = 1.0f / 64) {
    for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) world_->Step(dt);
  }
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

 private:
  std::unique_ptr<World> world_;
  std::vector<std::string> errors_;
};

}  // namespace engine::testing
