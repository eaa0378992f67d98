/*
 * Starts a program with its standard output and standard error on two pipes, and gathers both as
 * text while a test waits on it. The waits are loops that test their condition, check the clock
 * and call Pump, the one place that reads the pipes; between waits nothing is read. Once the child
 * has been reaped its exit code is stored, and from then on its pid is left alone, as the system
 * may give that number to another process.
 */
#include "desktop/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace desktop_testing {
namespace {

using Clock = std::chrono::steady_clock;

// An unfinished last line counts as a line, while a final newline adds none: "a\nb" and "a\nb\n"
// both give a and b.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Environment(const std::map<std::string, std::string>& changes) {
  std::map<std::string, std::string> merged;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    // Only the first equals sign separates, so "A=b=c" becomes the name A with the value "b=c".
    const auto eq = entry.find('=');
    if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto& [key, value] : changes) {
    if (value.empty()) {
      merged.erase(key);
    } else {
      merged[key] = value;
    }
  }
  std::vector<std::string> out;
  out.reserve(merged.size());
  for (const auto& [key, value] : merged) out.push_back(std::string(key).append("=").append(value));
  return out;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::map<std::string, std::string>& env) {
  int out_pipe[2], err_pipe[2];
  // Close-on-exec keeps the original pipe ends out of the started program; the copies that dup2
  // makes lack the flag and stay open.
  if (::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  // Everything the child needs is made before the fork.
  std::vector<std::string> env_strings = Environment(env);
  // These arrays point into argv and env_strings, so neither may change or go away before the
  // exec.
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (std::string& e : env_strings) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    ::dup2(out_pipe[1], STDOUT_FILENO);
    ::dup2(err_pipe[1], STDERR_FILENO);
    // Standard input is at its end from the start, so the child cannot wait for typing. The exec
    // below does not search PATH, so argv[0] must be a path; if it fails, the child exits with
    // 127.
    const int null = ::open("/dev/null", O_RDONLY);
    if (null >= 0) ::dup2(null, STDIN_FILENO);
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  // The parent's write ends are closed by now; were they open, the reads would never see the end
  // of the output.
  out_fd_ = out_pipe[0];
  err_fd_ = err_pipe[0];
}

ChildProcess::~ChildProcess() {
  // A child not yet reaped is killed and then waited for, so that no zombie remains; the wait has
  // no limit, but SIGKILL cannot be caught.
  if (!exit_code_ && pid_ > 0) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  if (out_fd_ >= 0) ::close(out_fd_);
  if (err_fd_ >= 0) ::close(err_fd_);
}

bool ChildProcess::Pump(Seconds limit) {
  pollfd fds[2];
  int count = 0;
  for (int fd : {out_fd_, err_fd_}) {
    if (fd >= 0) fds[count++] = {fd, POLLIN, 0};
  }
  if (count == 0) return false;
  // Rounds down to whole milliseconds: 0.05 s gives 50, and 0.0004 s gives 0, a poll that does not
  // wait.
  const int ms = std::max(0, int(limit.count() * 1000));
  // A timeout or an interrupted poll also gives true: the pipes are still open and the caller may
  // try again.
  if (::poll(fds, nfds_t(count), ms) <= 0) return true;
  for (int i = 0; i < count; ++i) {
    // A closed pipe may report only POLLHUP, and the read that follows is what finds its end and
    // closes it here.
    if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    char buffer[4096];
    const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
    int& fd = fds[i].fd == out_fd_ ? out_fd_ : err_fd_;
    std::string& text = fds[i].fd == out_fd_ ? out_ : err_;
    if (got > 0) {
      text.append(buffer, std::size_t(got));
    } else if (got == 0 || errno != EINTR) {
      ::close(fd);
      fd = -1;
    }
  }
  return true;
}

bool ChildProcess::WaitForLine(const std::string& line, Seconds limit) {
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
  while (true) {
    // The lines are looked at before the clock, so a limit of 0 still finds a line already
    // gathered.
    for (const std::string& l : OutLines()) {
      if (l == line) return true;
    }
    const auto left = until - Clock::now();
    if (left <= Clock::duration::zero()) return false;
    if (!Pump(std::min<Seconds>(left, Seconds(0.05)))) return false;
  }
}

bool ChildProcess::WaitForOutput(const std::vector<std::string>& lines, Seconds limit) {
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
  while (OutLines() != lines) {
    const auto left = until - Clock::now();
    if (left <= Clock::duration::zero()) return false;
    if (!Pump(std::min<Seconds>(left, Seconds(0.05)))) return OutLines() == lines;
  }
  return true;
}

std::optional<std::string> ChildProcess::WaitForFirstLine(Seconds limit) {
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
  // Waits for the newline itself, so a half-written line is not returned.
  while (out_.find('\n') == std::string::npos) {
    const auto left = until - Clock::now();
    if (left <= Clock::duration::zero()) return std::nullopt;
    if (!Pump(std::min<Seconds>(left, Seconds(0.05)))) return std::nullopt;
  }
  return out_.substr(0, out_.find('\n'));
}

std::optional<int> ChildProcess::WaitForExit(Seconds limit) {
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
  while (!exit_code_) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      // A child ended by SIGTERM, signal 15, gives 143.
      exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (Clock::now() >= until) return std::nullopt;
    // Reading while waiting keeps the child from blocking on a full pipe. With both pipes closed
    // Pump returns at once, and the sleep of 20 ms keeps the loop from spinning.
    if (!Pump(Seconds(0.02))) ::usleep(20000);
  }
  // What it wrote last; bounded, should something it started still hold the pipes.
  const auto drain_until = Clock::now() + std::chrono::seconds(2);
  while ((out_fd_ >= 0 || err_fd_ >= 0) && Clock::now() < drain_until) Pump(Seconds(0.05));
  return exit_code_;
}

void ChildProcess::Signal(int signal_number) {
  if (!exit_code_) ::kill(pid_, signal_number);
}

std::vector<std::string> ChildProcess::OutLines() const { return SplitLines(out_); }
std::vector<std::string> ChildProcess::ErrLines() const { return SplitLines(err_); }

RunResult RunToEnd(const std::vector<std::string>& argv,
                   const std::map<std::string, std::string>& env, Seconds limit) {
  ChildProcess child(argv, env);
  RunResult result;
  // Past the limit the code stays empty and the output is what came so far; the child is killed
  // when this function returns.
  result.exit_code = child.WaitForExit(limit);
  result.out = child.OutLines();
  result.err = child.ErrLines();
  return result;
}

}  // namespace desktop_testing
