#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"

// Numbers and times as text. The result never depends on the machine's locale.
namespace QF::Util::Utils {

std::string formatNumber2(std::int64_t value); // 12,345
std::string formatNumber2(std::floating_point auto value) {
    return formatNumber2(static_cast<std::int64_t>(value < 0 ? value - 0.5 : value + 0.5));
}
std::string formatNumber(double value);    // 1,234.50
std::string formatNumber3(float value);    // 1k, 12m, 3b, 4t
std::string FormatTwoZero(double value);   // 07
std::string FormatThreeZero(double value); // 007
std::string format4(std::int64_t value);   // 0042
std::string formatPecent(double value);    // 12.50
std::string formatTimeMS(int seconds);     // 02:05
std::string formatTimeHMS(int seconds);    // 01:02:05
std::string formatDayOfWeek(int day);      // SUN for 0; empty outside 0 to 6.

// The first `length` characters and "..", when there are more than that.
std::string formatName(std::string_view text, int length);

// An index at or past the end changes nothing.
std::string StringReplaceAt(std::string text, std::size_t index, char letter);

// From "RRGGBB" or "RRGGBBAA", with or without a leading "#".
engine::Color ToColor(std::string_view hex);

} // namespace QF::Util::Utils
