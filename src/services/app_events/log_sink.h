/*
 * Defines the log that the app-event client writes to, and an implementation that puts a prefix
 * before each line and hands it to the engine's log.
 */
#pragma once

#include <string>

#include "engine/core/log.h"

namespace OrvaneSDK::Core {

class IOvLog {
public:
    virtual ~IOvLog() = default;
    virtual void Log(const std::string& message) = 0;
    virtual void LogErr(const std::string& message) = 0;

    // At least one argument is required, so a plain message goes to the virtual Log() and its
    // braces are not read as a format. An override in a derived class hides these templates, so
    // call them through IOvLog.
    template <typename... Args>
    void Log(fmt::format_string<const Args&...> format, const Args&... args) requires(sizeof...(Args) > 0) {
        Log(fmt::format(format, args...));
    }
    template <typename... Args>
    void LogErr(fmt::format_string<const Args&...> format, const Args&... args) requires(sizeof...(Args) > 0) {
        LogErr(fmt::format(format, args...));
    }
};

} // namespace OrvaneSDK::Core

namespace Common::Utililty {

// Writes the client's lines to the game's log.
class AnalyticsLogHandler : public OrvaneSDK::Core::IOvLog {
public:
    explicit AnalyticsLogHandler(std::string prefix = "AppEventMgr / ") : _prifix(std::move(prefix)) {}

    // The message is an argument, not the format, because it may be JSON full of braces.
    void Log(const std::string& message) override { engine::LogInfo("{}{}", _prifix, message); }
    void LogErr(const std::string& message) override { engine::LogError("{}{}", _prifix, message); }

private:
    std::string _prifix;
};

} // namespace Common::Utililty
