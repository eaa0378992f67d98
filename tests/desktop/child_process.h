#pragma once
// A program started by a test, with its output read as it comes and every wait bounded. The
// child is killed if the test leaves it running.
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace desktop_testing {

using Seconds = std::chrono::duration<double>;

class ChildProcess {
 public:
  // `env` adds to or, with an empty value, removes from the test's environment.
  ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Waits until standard output has a line equal to `line`, at most `limit`.
  bool WaitForLine(const std::string& line, Seconds limit);
  // Waits until standard output is exactly these lines, at most `limit`.
  bool WaitForOutput(const std::vector<std::string>& lines, Seconds limit);
  // Waits for the first line of standard output, at most `limit`.
  std::optional<std::string> WaitForFirstLine(Seconds limit);
  // Waits for the exit; the exit code, or 128 + the signal that ended it.
  std::optional<int> WaitForExit(Seconds limit);
  void Signal(int signal_number);

  pid_t pid() const { return pid_; }
  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }
  std::vector<std::string> OutLines() const;
  std::vector<std::string> ErrLines() const;

 private:
  // Reads what is there, waiting at most `limit`; false once both pipes are closed.
  bool Pump(Seconds limit);

  pid_t pid_ = -1;
  int out_fd_ = -1, err_fd_ = -1;
  std::string out_, err_;
  std::optional<int> exit_code_;
};

// Runs a program to its end (at most `limit`) and gives its exit code and output.
struct RunResult {
  std::optional<int> exit_code;
  std::vector<std::string> out, err;
};
RunResult RunToEnd(const std::vector<std::string>& argv,
                   const std::map<std::string, std::string>& env, Seconds limit);

}  // namespace desktop_testing
