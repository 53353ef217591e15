/*
 * Gives the game a log of its own behind an interface, so that its users needn't know the app's
 * log. In Log, the overloads that take arguments or an exception make plain text first and then go
 * through the plain overload of the same level.
 */
#pragma once

#include "framework/util/log.h"

namespace Knotwhirl::Utils {

class ILog {
public:
    using Message = std::string_view;
    using Args = fmt::format_args;

    // The manager deletes its log through this type.
    virtual ~ILog() = default;

    virtual void DebugInfo(Message message) = 0;
    // Args only refers to the caller's values, and Message to the caller's text, so an
    // implementation must use them before it returns and not store them.
    virtual void DebugInfo(Message message, Args args) = 0;
    virtual void DebugWarning(Message message) = 0;
    virtual void DebugError(Message message, Args args) = 0;
    virtual void DebugError(Message message) = 0;
    virtual void DebugError(const std::exception& error) = 0;
    virtual void Info(Message message) = 0;
    virtual void Info(Message message, Args args) = 0;
    virtual void Warning(Message message) = 0;
    virtual void Error(Message message) = 0;
    virtual void Error(Message message, Args args) = 0;
    virtual void Error(const std::exception& error) = 0;
};

// Drops the debug lines, and passes the others to the app's log.
class Log : public ILog {
public:
    void DebugInfo(Message) override {}
    void DebugInfo(Message, Args) override {}
    void DebugWarning(Message) override {}
    void DebugError(Message, Args) override {}
    void DebugError(Message) override {}
    void DebugError(const std::exception&) override {}
    void Info(Message message) override { Orvane::Util::Log::Info(message); }
    // The format is checked at run time: "{} lines" with 3 gives "3 lines", and a message that
    // doesn't fit its arguments throws fmt::format_error.
    void Info(Message message, Args args) override { Info(fmt::vformat(message, args)); }
    void Warning(Message message) override { Orvane::Util::Log::Warning(message); }
    void Error(Message message) override { Orvane::Util::Log::Error(message); }
    void Error(Message message, Args args) override { Error(fmt::vformat(message, args)); }
    void Error(const std::exception& error) override { Error(error.what()); }
};

} // namespace Knotwhirl::Utils
