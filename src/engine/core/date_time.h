#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// A date and a time of day, in no particular zone. The default value stands for "never".
struct DateTime {
    std::int64_t milliseconds = 0; // Since the start of 1970.

    DateTime AddSeconds(std::int64_t seconds) const { return {milliseconds + seconds * 1000}; }
    // Equal for two times on the same calendar date.
    std::int64_t Day() const { return milliseconds / (24 * 60 * 60 * 1000); }
    // Such as "2027-01-05 10:00:00".
    std::string Text() const;

    auto operator<=>(const DateTime&) const = default;
};

// The seconds from the earlier time to the later.
inline double operator-(DateTime later, DateTime earlier) {
    return static_cast<double>(later.milliseconds - earlier.milliseconds) / 1000;
}

// Reads "2027-01-05T10:00:00"; anything else gives "never".
DateTime ParseDateTime(const std::string& text);

// The device's local time, unless the app has handed in another clock.
DateTime Now();

// Holds until the statics are reset.
void SetClock(std::function<DateTime()> clock);

} // namespace engine
