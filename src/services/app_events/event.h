#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/event_args.h"

namespace Orvane::AppEvent {

namespace AppEventConst {
inline constexpr const char* SessionStart = "session_start";
inline constexpr const char* Register = "registered";
inline constexpr const char* LevelStart = "level_start";
inline constexpr const char* LevelClear = "level_clear";
inline constexpr const char* LevelFail = "level_fail";
inline constexpr const char* Purchase = "purchase";
// Parameter names.
inline constexpr const char* Level = "level";
inline constexpr const char* Price = "price";
} // namespace AppEventConst

struct EvParam {
    static constexpr int DecimalPlaceLimit = 6;

    // A value that is neither a text nor a number travels as its key alone.
    explicit EvParam(std::string key, const Analytics::EventValue& value = {});

    std::string Key;
    std::optional<std::string> StringValue;
    std::optional<double> NumericValue;
};

// No list at all goes out as null, which the server tells from an empty one.
using EvParams = std::optional<std::vector<EvParam>>;

struct AppEventData {
    std::string EvName;
    std::string UserId;
    std::string PUserId;
    EvParams Params;
};

// A queued event. Its JSON is made once, because the whole queue is written out after every change.
class AppEventSend {
public:
    AppEventSend(int idx, AppEventData eventData);

    // The JSON of the request's body. A text is held as UTF-8, so its bytes are the same.
    const std::string& ToString() const { return body; }
    const std::string& ToByte() const { return body; }
    // Its element of the restore file.
    const std::string& Stored() const { return stored; }

    const int Idx;
    const AppEventData EventData;

private:
    std::string body;
    std::string stored;
};

// Reserved: the server's answer, of which the client needs only the HTTP status, and a base for typed events.
struct AppEventRes {
    std::string Status;
    std::string Error;
};
struct Ev {};

// Head first. A copy is cheap and may go to another thread. An element is null only where the restore file's was.
using EventQueue = std::deque<std::shared_ptr<const AppEventSend>>;

// The text of the restore file, and the way back, which gives nothing for a text that is not such a file.
std::string RestoreText(const EventQueue& queue);
std::optional<EventQueue> ParseRestoreText(std::string_view text);

} // namespace Orvane::AppEvent
