/*
 * Counts warnings and errors, then hands each line to the custom sink or, without one, prints it
 * to standard error. One mutex covers the sink and the printing, while the counters and the
 * threshold are atomics used outside it.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}
LogSink& Sink() {
  static LogSink sink;
  return sink;
}
std::atomic<int> g_errors{0};
std::atomic<int> g_warnings{0};
std::atomic<int> g_threshold{static_cast<int>(LogLevel::Info)};

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
  // Counted before the threshold is looked at, so a line that is not printed still shows in the
  // counters.
  if (level == LogLevel::Error) g_errors++;
  if (level == LogLevel::Warning) g_warnings++;
  std::lock_guard lock(LogMutex());
  if (Sink()) {
    // The lock is held through this call, so a sink must not call Log or SetLogSink itself.
    Sink()(level, text);
    return;
  }
  if (static_cast<int>(level) < g_threshold.load()) return;
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

int LoggedErrorCount() { return g_errors.load(); }
int LoggedWarningCount() { return g_warnings.load(); }
void ResetLogCounters() {
  g_errors = 0;
  g_warnings = 0;
}

void SetLogSink(LogSink sink) {
  std::lock_guard lock(LogMutex());
  Sink() = std::move(sink);
}

void SetLogThreshold(LogLevel level) { g_threshold = static_cast<int>(level); }

}  // namespace engine
