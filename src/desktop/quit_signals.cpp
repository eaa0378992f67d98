#include "desktop/quit_signals.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace desktop {
namespace {

constexpr char kQuit = 'q';
constexpr char kStop = 's';
constexpr int kSignals[] = {SIGINT, SIGTERM};

// Read by the handler on any thread; lock-free, so safe to touch from a signal.
std::atomic<int> g_write_fd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

void OnSignal(int) {
  const int saved = errno;
  const char byte = kQuit;
  [[maybe_unused]] const ssize_t ignored = ::write(g_write_fd.load(), &byte, 1);
  errno = saved;
}

void Watch(int read_fd) {
  while (true) {
    char byte = 0;
    const ssize_t got = ::read(read_fd, &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || byte == kStop) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

}  // namespace

bool QuitSignals::Start(std::string& error) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    error = std::string("Cannot watch for signals: ") + std::strerror(errno);
    return false;
  }
  read_fd_ = fds[0];
  write_fd_ = fds[1];
  // A handler must never block: a full pipe already holds a quit.
  ::fcntl(write_fd_, F_SETFL, ::fcntl(write_fd_, F_GETFL) | O_NONBLOCK);
  g_write_fd.store(write_fd_);
  watcher_ = std::thread(Watch, read_fd_);

  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal_number : kSignals) ::sigaction(signal_number, &action, nullptr);
  return true;
}

QuitSignals::~QuitSignals() {
  if (!watcher_.joinable()) return;
  for (int signal_number : kSignals) ::signal(signal_number, SIG_DFL);
  const char byte = kStop;
  // The pipe is non-blocking; should it be full, the watcher still ends at its close below.
  if (::write(write_fd_, &byte, 1) != 1) ::close(std::exchange(write_fd_, -1));
  watcher_.join();
  g_write_fd.store(-1);
  if (write_fd_ >= 0) ::close(write_fd_);
  ::close(read_fd_);
}

}  // namespace desktop
