#include "framework/save/saved_field.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace QF::Manager {
namespace {

// What a value of another type says as a whole number, if anything: a float, or a text that holds only a number.
std::optional<std::int64_t> AsNumber(const engine::Store::Value& value) {
    if (const auto* real = std::get_if<double>(&value)) {
        constexpr double widest = 9e18;
        if (std::isfinite(*real) && std::abs(*real) < widest) return std::llround(*real);
        return std::nullopt;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        std::string_view digits = *text;
        while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
        while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty()) return number;
    }
    return std::nullopt;
}

} // namespace

std::int64_t LoadEntry(const std::string& key, std::int64_t fallback, std::int64_t min, std::int64_t max,
                       Findings* findings) {
    const engine::Store& store = engine::Saves();
    const engine::Store::Value* value = store.Raw(key);
    if (!value) {
        if (findings) findings->Missing(key);
        return fallback;
    }
    const auto* whole = std::get_if<std::int64_t>(value);
    if (whole && *whole >= min && *whole <= max) return *whole;
    const std::optional<std::int64_t> number = whole ? std::optional(*whole) : AsNumber(*value);
    const std::int64_t sound = number ? std::clamp(*number, min, max) : fallback;
    if (findings) findings->Unsound(key);
    store.NoteMended(key,
                     whole ? fmt::format("is out of range: {} becomes {}", *whole, sound)
                           : fmt::format("has the wrong type; it becomes {}", sound),
                     engine::Store::Value(sound));
    return sound;
}

} // namespace QF::Manager
