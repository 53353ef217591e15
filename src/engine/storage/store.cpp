/*
 * Reads saved values by the rule of Load and queues a sound value for each one that WholeWithin
 * finds unsound. Such a read answers with the sound value at once but leaves `values` alone, so
 * until ApplyRepairs has run the same key is found unsound, and logged, again. Save and
 * ApplyRepairs both go through Put, which marks the key in `changed`; SaveWriter writes out the
 * marked keys and clears the marks.
 */
#include "engine/storage/store.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The number that the whole text holds, if it holds one and nothing else.
template <typename Number>
std::optional<Number> NumberIn(std::string_view text) {
    text = Trimmed(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so the end must be checked: " 42
    // " gives 42, while "3.5" read as a whole number stops at the point and gives nothing. A
    // number too large for the type is an error too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string Quoted(const Store::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

} // namespace

template <>
std::optional<std::int64_t> Store::As(const Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    if (const auto* real = std::get_if<double>(&value)) {
        constexpr double widest = 9e18; // Well inside what 64 bits hold.
        // The range is checked first because llround has no defined result beyond 64 bits. Halves
        // go away from zero: 2.5 becomes 3, and -2.5 becomes -3.
        if (std::isfinite(*real) && std::abs(*real) < widest) return std::llround(*real);
        return std::nullopt;
    }
    return NumberIn<std::int64_t>(std::get<std::string>(value));
}

template <>
std::optional<double> Store::As(const Value& value) {
    std::optional<double> number;
    if (const auto* real = std::get_if<double>(&value)) {
        number = *real;
    } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        number = static_cast<double>(*whole);
    } else {
        number = NumberIn<double>(std::get<std::string>(value));
    }
    // Checked after all three branches, since from_chars also takes texts such as "inf" and "nan".
    return number && std::isfinite(*number) ? number : std::nullopt;
}

template <>
std::optional<std::string> Store::As(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

const Store::Value* Store::Raw(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

Store::Verdict Store::WholeWithin(std::string_view key, std::int64_t fallback, std::int64_t min, std::int64_t max) {
    const Value* value = Raw(key);
    if (!value) return {fallback, Found::Missing};
    const std::optional<std::int64_t> number = As<std::int64_t>(*value);
    const std::int64_t sound = number ? std::clamp(*number, min, max) : fallback;
    // Variants are equal only when their types are too. With a range of 0 to 10, a whole 15
    // becomes 10 and a double 7.0 becomes a whole 7, and both count as mended. The fallback is not
    // clamped.
    if (*value == Value(sound)) return {sound, Found::Sound};
    NoteUnsound(key, *value, sound);
    return {sound, Found::Mended};
}

void Store::NoteUnsound(std::string_view key, const Value& found, Value sound) {
    const std::string fault = found.index() == sound.index()
                                  ? fmt::format("is out of range: {} becomes {}", Quoted(found), Quoted(sound))
                                  : fmt::format("has the wrong type; it becomes {}", Quoted(sound));
    NoteMended(key, fault, std::move(sound));
}

void Store::NoteMended(std::string_view key, std::string_view fault, std::optional<Value> sound) {
    LogWarning("The saved value of {} {}", key, fault);
    mended = true;
    if (sound) repairs.insert_or_assign(std::string(key), std::move(*sound));
}

void Store::ApplyRepairs() {
    // The exchange empties `repairs` before the first Put, so no repair is applied twice.
    for (auto& [key, sound] : std::exchange(repairs, {})) {
        if (!changed.contains(key)) Put(key, std::move(sound));
    }
}

void Store::Put(std::string_view key, Value value) {
    const auto entry = values.find(key);
    // Saving an equal value again marks nothing, so it causes no write. A whole 1 over a double
    // 1.0 does count as a change.
    if (entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

} // namespace engine
