#pragma once
// An X server of a test's own (Xvfb on a free display, found through -displayfd), and what a
// user would do to a window on it, through xdotool. One exists at a time on the machine: Start
// waits for the one before to end.
#include <memory>
#include <optional>
#include <string>

#include "desktop/child_process.h"

namespace desktop_testing {

class XDisplay {
 public:
  // nullptr and the reason when no server starts.
  static std::unique_ptr<XDisplay> Start(std::string& error);
  ~XDisplay();

  const std::string& name() const { return name_; }  // such as ":3"

  // The id of the visible window with this title, waiting for it at most `limit`.
  std::optional<std::string> FindWindow(const std::string& title, Seconds limit) const;
  struct Size {
    int width = 0, height = 0;
  };
  std::optional<Size> WindowSize(const std::string& window) const;
  // Runs xdotool with these arguments; true when it succeeds.
  bool Xdotool(const std::vector<std::string>& args) const;
  // Asks the window to close, as its close button does.
  bool RequestClose(const std::string& window) const;

 private:
  XDisplay(std::unique_ptr<ChildProcess> server, std::string name, int lock)
      : server_(std::move(server)), name_(std::move(name)), lock_(lock) {}
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
  int lock_;  // held while the server runs
};

}  // namespace desktop_testing
