#pragma once
// Fails the current test on any error logged that the test did not expect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {

class LogGuard {
 public:
  LogGuard() {
    engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(text);
    });
  }
  ~LogGuard() {
    engine::SetLogSink({});
    for (const std::string& e : errors_) ADD_FAILURE() << "unexpected error: " << e;
  }
  // Takes the errors logged so far; they no longer fail the test.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

 private:
  std::vector<std::string> errors_;
};

}  // namespace testing_support
