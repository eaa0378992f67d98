#pragma once
// SIGINT and SIGTERM become SDL's quit event, so that they end the run in good order, also while
// a paused game sleeps in the event queue. The handler, on whichever thread the signal lands,
// only writes to a pipe; a watcher thread reads it and pushes the event, which wakes the queue.
#include <string>
#include <thread>

namespace desktop {

class QuitSignals {
 public:
  QuitSignals() = default;
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  // Stops the watcher and gives the signals their default action again.
  ~QuitSignals();

  // Once SDL's events are running; one at a time. False with the reason when it cannot.
  bool Start(std::string& error);

 private:
  int read_fd_ = -1;
  int write_fd_ = -1;
  std::thread watcher_;
};

}  // namespace desktop
