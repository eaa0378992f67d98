/*
 * Runs a private Xvfb server for a window test and plays the user on it. Start takes a
 * machine-wide lock, launches the server and reads which display it chose; the object holds both
 * until its destructor ends the server and then frees the lock. Finding and measuring windows run
 * xdotool with DISPLAY set to that server, while the close request goes over a short Xlib
 * connection.
 */
#include "desktop/x_display.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace desktop_testing {
namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr const char* kXdotool = "/usr/bin/xdotool";
constexpr Seconds kToolLimit{20};
// One window test at a time on the machine: each real program draws with all the processor's
// cores, and two side by side starve each other's frames past the tests' patience.
constexpr const char* kWindowLock = "/tmp/orebright-window-tests.lock";

}  // namespace

std::unique_ptr<XDisplay> XDisplay::Start(std::string& error) {
  if (::access(kXvfb, X_OK) != 0 || ::access(kXdotool, X_OK) != 0) {
    error = "the tests of the window need Xvfb and xdotool (packages xvfb, xdotool)";
    return nullptr;
  }
  // flock blocks until the current holder is done, so a second test waits here. O_CLOEXEC keeps
  // the descriptor out of the started programs, whose inherited copy would hold the lock after
  // ours is closed.
  const int lock = ::open(kWindowLock, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
    error = std::string("cannot take the window tests' lock ") + kWindowLock;
    if (lock >= 0) ::close(lock);
    return nullptr;
  }
  auto server = std::make_unique<ChildProcess>(
      std::vector<std::string>{kXvfb, "-displayfd", "1", "-screen", "0", "1024x1024x24",
                               "-nolisten", "tcp", "-noreset"},
      std::map<std::string, std::string>{});
  // With -displayfd 1 the server prints its display number once it is ready for clients, so "3"
  // becomes ":3".
  const std::optional<std::string> number = server->WaitForFirstLine(Seconds(30));
  if (!number || number->empty()) {
    error = "Xvfb did not start: " + server->err();
    ::close(lock);
    return nullptr;
  }
  return std::unique_ptr<XDisplay>(new XDisplay(std::move(server), ":" + *number, lock));
}

XDisplay::~XDisplay() {
  server_->Signal(SIGTERM);
  // The lock goes only after this wait, so that the next test's server does not start beside this
  // one.
  server_->WaitForExit(Seconds(10));
  ::close(lock_);  // and with it the lock
}

bool XDisplay::Xdotool(const std::vector<std::string>& args) const {
  std::vector<std::string> argv{kXdotool};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunToEnd(argv, {{"DISPLAY", name_}}, kToolLimit).exit_code == 0;
}

std::optional<std::string> XDisplay::FindWindow(const std::string& title, Seconds limit) const {
  // The name is a pattern: without the anchors "Game" would also find "Game Settings". Of several
  // matches the first is returned.
  const RunResult found =
      RunToEnd({kXdotool, "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"},
               {{"DISPLAY", name_}}, limit);
  if (found.exit_code != 0 || found.out.empty()) return std::nullopt;
  return found.out.front();
}

std::optional<XDisplay::Size> XDisplay::WindowSize(const std::string& window) const {
  const RunResult shell = RunToEnd({kXdotool, "getwindowgeometry", "--shell", window},
                                   {{"DISPLAY", name_}}, kToolLimit);
  if (shell.exit_code != 0) return std::nullopt;
  Size size;
  for (const std::string& line : shell.out) {
    // 6 is the length of "WIDTH=", so "WIDTH=800" gives 800; a missing line leaves 0, which is
    // refused below.
    if (line.rfind("WIDTH=", 0) == 0) size.width = std::atoi(line.c_str() + 6);
    if (line.rfind("HEIGHT=", 0) == 0) size.height = std::atoi(line.c_str() + 7);
  }
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  return size;
}

bool XDisplay::RequestClose(const std::string& window) const {
  Display* display = XOpenDisplay(name_.c_str());
  if (!display) return false;
  const auto id = static_cast<::Window>(std::strtoul(window.c_str(), nullptr, 10));
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = id;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // True means the message was sent, not that the window has closed.
  const bool sent = XSendEvent(display, id, False, NoEventMask, &event) != 0;
  XFlush(display);
  XCloseDisplay(display);
  return sent;
}

}  // namespace desktop_testing
