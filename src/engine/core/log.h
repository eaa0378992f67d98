#pragma once
// The engine's log: three levels, one sink. Errors are counted so that tests and the driver can
// fail on any error they did not expect.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) { Log(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { Log(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { Log(LogLevel::Error, text); }

// Errors logged since the process started (or since ResetLogCounters).
int LoggedErrorCount();
int LoggedWarningCount();
void ResetLogCounters();

// Replaces where lines go (standard error by default); an empty function restores it.
// The sink is called on whichever thread logs, under the log's own lock.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void SetLogSink(LogSink sink);
// Lines below this level are not written (they are still passed to a custom sink).
void SetLogThreshold(LogLevel level);

}  // namespace engine
