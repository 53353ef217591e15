/*
 * Provides one callable writer for each log level; an exception or a formatted line is first
 * reduced to text, which then goes to the engine's log.
 */
#pragma once

#include <exception>
#include <string_view>

#include "engine/core/log.h"

// The logging front: Log::Info(text) or Log::Info("format {0}", argument).
namespace Orvane::Util::Log {

template <engine::LogLevel level>
struct Writer {
    void operator()(std::string_view text) const { engine::WriteLog(level, std::string(text)); }
    void operator()(const std::exception& error) const { (*this)(error.what()); }

    // Needs at least one argument after the format, so a text passed alone is written as it
    // stands, braces included.
    template <typename First, typename... Rest>
    void operator()(fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) const {
        (*this)(fmt::format(format, first, rest...));
    }
};

// The Debug names write at the same level as the plain ones.
inline constexpr Writer<engine::LogLevel::Info> Info, DebugInfo;
inline constexpr Writer<engine::LogLevel::Warning> Warning, DebugWarning;
inline constexpr Writer<engine::LogLevel::Error> Error, DebugError;

} // namespace Orvane::Util::Log
