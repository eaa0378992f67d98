#pragma once
// Each test is one run of the game: whatever the framework made is destroyed when it ends, and
// any error logged that the test did not take fails it.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "framework/platform_services.h"
#include "framework/run_scope.h"
#include "support/log_guard.h"

namespace framework_test {

class RunTest : public ::testing::Test {
 protected:
  ~RunTest() override { GameFrameWork::ResetForNewRun(); }

  // Serves text resources from `resources_`.
  void UseResources() {
    GameFrameWork::PlatformServices services = GameFrameWork::GetPlatformServices();
    services.load_text_resource = [this](std::string_view path) -> std::optional<std::string> {
      const auto found = resources_.find(std::string(path));
      if (found == resources_.end()) return std::nullopt;
      return found->second;
    };
    GameFrameWork::SetPlatformServices(std::move(services));
  }

  testing_support::LogGuard log_;
  std::map<std::string, std::string> resources_;
};

}  // namespace framework_test
