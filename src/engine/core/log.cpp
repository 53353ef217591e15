/*
 * Keeps one log for the whole process: WriteLog prints a line and stores it in a bounded queue,
 * which RecentLog copies out. A mutex guards the queue and the error count.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <deque>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t keptLines = 2000;

struct Log {
    Log() { printer.set_pattern("%T.%e %l: %v"); }

    std::mutex mutex;
    // This sink does no locking of its own; WriteLog prints under the mutex.
    spdlog::logger printer{"log", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::deque<LogLine> lines;
    int errors = 0;
};

Log& TheLog() {
    static auto* log = new Log; // Never destroyed: workers and destructors may log during exit.
    return *log;
}

spdlog::level::level_enum PrintLevel(LogLevel level) {
    // Indexed by LogLevel, so the order must match that enum's.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[static_cast<int>(level)];
}

} // namespace

void WriteLog(LogLevel level, std::string text) {
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    // Printed before the text is moved into the queue below.
    log.printer.log(PrintLevel(level), text);
    if (level == LogLevel::Error) ++log.errors;
    log.lines.push_back({level, std::move(text)});
    // The 2001st line pushes out the oldest. The error count stays, so it can exceed the errors
    // still listed.
    if (log.lines.size() > keptLines) log.lines.pop_front();
}

void SetPrintedLogLevel(LogLevel level) {
    TheLog().printer.set_level(PrintLevel(level));
}

std::vector<LogLine> RecentLog() {
    const std::lock_guard lock(TheLog().mutex);
    return {TheLog().lines.begin(), TheLog().lines.end()};
}

int LoggedErrorCount() {
    const std::lock_guard lock(TheLog().mutex);
    return TheLog().errors;
}

void ClearLog() {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().lines.clear();
    TheLog().errors = 0;
}

} // namespace engine
