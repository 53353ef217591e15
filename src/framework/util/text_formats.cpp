/*
 * Turns numbers, durations, names and colour codes into the form the screen or the engine needs,
 * without keeping any state. Most number formats end in one of two helpers, one for thousands
 * commas and one for leading zeros.
 */
#include "framework/util/text_formats.h"

#include <fmt/core.h>

#include <cassert>
#include <charconv>
#include <cmath>

namespace QF::Util::Utils {
namespace {

std::string Grouped(std::string number) {
    const int firstDigit = number.starts_with('-') ? 1 : 0;
    const int wholeEnd = static_cast<int>(std::min(number.find('.'), number.size()));
    // Works from the right, so positions still to come stay valid: -1234567.50 gets commas at 5
    // and then 2, giving -1,234,567.50. Stopping above the first digit keeps -123 from becoming
    // -,123.
    for (int gap = wholeEnd - 3; gap > firstDigit; gap -= 3) number.insert(gap, ",");
    return number;
}

std::string Padded(std::int64_t value, int digits) {
    // The width includes the minus sign, so a negative value gets one more place: -5 with two
    // digits is -05.
    return fmt::format("{:0{}}", value, value < 0 ? digits + 1 : digits);
}

} // namespace

std::string formatNumber2(std::int64_t value) {
    return Grouped(std::to_string(value));
}

std::string formatNumber(double value) {
    return Grouped(formatPecent(value));
}

std::string formatNumber3(float value) {
    constexpr struct {
        float size;
        char letter;
    } units[] = {{1e12f, 't'}, {1e9f, 'b'}, {1e6f, 'm'}, {1e3f, 'k'}};
    // The largest unit that fits wins, and the rest is cut off, not rounded: 1999 gives 1k. Values
    // below 1000, negative ones included, are printed whole.
    for (const auto& [size, letter] : units)
        if (value >= size) return fmt::format("{:.0f}{}", std::trunc(value / size), letter);
    return fmt::format("{}", value);
}

std::string FormatTwoZero(double value) {
    // Halves round away from zero, so 2.5 gives 03.
    return Padded(std::llround(value), 2);
}

std::string FormatThreeZero(double value) {
    return Padded(std::llround(value), 3);
}

std::string format4(std::int64_t value) {
    return Padded(value, 4);
}

std::string formatPecent(double value) {
    return fmt::format("{:.2f}", value);
}

std::string formatTimeMS(int seconds) {
    // Minutes are not capped at 59: 3725 seconds give 62:05 here and 01:02:05 in formatTimeHMS.
    return Padded(seconds / 60, 2) + ":" + Padded(seconds % 60, 2);
}

std::string formatTimeHMS(int seconds) {
    return Padded(seconds / 3600, 2) + ":" + formatTimeMS(seconds % 3600);
}

std::string formatDayOfWeek(int day) {
    constexpr const char* names[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    return day >= 0 && day < std::ssize(names) ? names[day] : "";
}

std::string formatName(std::string_view text, int length) {
    for (std::size_t byte = 0; byte < text.size(); ++byte) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character, so the length counts
        // characters and the cut never splits one. With length 3, abcd becomes abc.. while abc
        // stays whole.
        const bool startsCharacter = (text[byte] & 0xC0) != 0x80;
        if (startsCharacter && length-- == 0) return std::string(text.substr(0, byte)) + "..";
    }
    return std::string(text);
}

std::string StringReplaceAt(std::string text, std::size_t index, char letter) {
    if (index < text.size()) text[index] = letter;
    return text;
}

engine::Color ToColor(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    assert(hex.size() == 6 || hex.size() == 8);
    std::uint32_t bits = 0;
    std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    // With eight digits the last two are the opacity: FF000080 is red at 128/255, about half.
    return hex.size() == 6 ? engine::Rgb(bits) : engine::Rgb(bits >> 8, (bits & 255) / 255.f);
}

} // namespace QF::Util::Utils
