#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// Writes to standard error and keeps the line for the debug console. Any thread may log.
void WriteLog(LogLevel level, std::string text);

// Lines below this level are kept but not printed.
void SetPrintedLogLevel(LogLevel level);

// The newest lines, oldest first.
std::vector<LogLine> RecentLog();

// Error lines since the log was last cleared.
int LoggedErrorCount();
void ClearLog();

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine
