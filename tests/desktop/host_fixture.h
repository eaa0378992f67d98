#pragma once
// Runs the real desktop program in its demo mode, in a data folder of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "desktop/child_process.h"

namespace desktop_testing {

inline const std::string kHost = OREBRIGHT_HOST_PROGRAM;
inline const std::string kPackage = OREBRIGHT_TEST_PACKAGE;
inline constexpr Seconds kStartLimit{60};  // software GL under a loaded CI machine
inline constexpr Seconds kEventLimit{30};

// A fresh folder, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orebright-host-XXXXXX");
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string Path(const std::string& name = "") const {
    return name.empty() ? path_ : path_ + "/" + name;
  }

 private:
  std::string path_;
};

// The environment of a machine with no display and no sound device.
inline std::map<std::string, std::string> Headless() {
  return {{"DISPLAY", ""},
          {"WAYLAND_DISPLAY", ""},
          {"SDL_VIDEODRIVER", ""},
          {"SDL_AUDIODRIVER", "dummy"}};
}

inline std::vector<std::string> DemoArgs(const std::string& data_dir) {
  return {kHost, "--demo", "--package", kPackage, "--data-dir", data_dir};
}

}  // namespace desktop_testing
