/*
 * Gives the time from a replaceable clock and converts DateTime to and from text, handling its
 * count as if it were UTC throughout.
 */
#include "engine/core/date_time.h"

#include <ctime>

#include "engine/core/statics.h"

namespace engine {
namespace {

DateTime DeviceTime() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // The zone's offset becomes part of the count, so Text shows local hours: two hours east of
    // UTC adds 7200 seconds.
    return DateTime{now.tv_nsec / 1'000'000}.AddSeconds(now.tv_sec + local.tm_gmtoff);
}

auto& currentClock = Static<std::function<DateTime()>>(DeviceTime);

} // namespace

std::string DateTime::Text() const {
    const std::time_t seconds = milliseconds / 1000;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%F %T", &fields)};
}

DateTime ParseDateTime(const std::string& text) {
    std::tm fields{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%T", &fields);
    // strptime returns where it stopped, so trailing characters, as in "2027-01-05T10:00:00Z",
    // also give the default value.
    return rest && !*rest ? DateTime{}.AddSeconds(timegm(&fields)) : DateTime{};
}

DateTime Now() {
    return currentClock();
}

void SetClock(std::function<DateTime()> clock) {
    currentClock = std::move(clock);
}

} // namespace engine
