/*
 * Gives the words of a statement their values, as numbers or as paints. Evaluate chooses by the
 * name that a word starts with, and then Number or Colour reads the whole word and fails at the
 * line if it does not fit. The Take functions eat what they recognise from the front of a view,
 * which is how Number knows what is left to read.
 */
#include "engine/model/model_values.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <glm/exponential.hpp>

namespace engine {
namespace {

constexpr float largestNumber = 10000;
constexpr Vec3 warmWhite{1, .98f, .94f};

bool Take(std::string_view& text, char sign) {
    if (!text.starts_with(sign)) return false;
    text.remove_prefix(1);
    return true;
}

// Copy 4 of `a/b/c` skips 4 % 3 = 1 names and gets b.
std::string_view Alternative(std::string_view word, int copy) {
    for (auto skip = copy % (std::ranges::count(word, '/') + 1); skip > 0; --skip)
        word.remove_prefix(word.find('/') + 1);
    return word.substr(0, word.find('/'));
}

} // namespace

std::string_view LeadingName(std::string_view word) {
    // The cast is needed because isalpha is undefined for negative values of char.
    if (word.empty() || !std::isalpha(static_cast<unsigned char>(word[0]))) return {};
    const auto end = std::ranges::find_if(word, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    return word.substr(0, end - word.begin());
}

const ModelScope::Value* ModelScope::Find(std::string_view name) const {
    for (const auto& [boundName, value] : bound) {
        if (boundName == name) return &value;
    }
    return nullptr;
}

std::optional<Paint> ModelScope::FindPaint(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    if (const auto hex = ParseHexColour(name)) return Paint{*hex, *hex, *hex};
    const Value* value = Find(name);
    if (!value) return library.FindPaint(name);
    const Paint* paint = std::get_if<Paint>(value);
    // A parameter that holds a number hides a library colour of the same name, so the search ends
    // here.
    return paint ? std::optional(*paint) : std::nullopt;
}

std::optional<float> ModelScope::TakeFactor(std::string_view& text) const {
    const float sign = Take(text, '-') ? -1 : 1;
    if (const std::string_view name = LeadingName(text); !name.empty()) {
        text.remove_prefix(name.size());
        // get_if returns null for an unbound name as well as for a parameter that holds a paint.
        const float* value = std::get_if<float>(Find(name));
        return value ? std::optional(sign * *value) : std::nullopt;
    }
    float value = 0;
    // The fixed format takes no exponents: `1e3` leaves `e3` behind, which Number then refuses.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    text.remove_prefix(end - text.data());
    return error == std::errc() ? std::optional(sign * value) : std::nullopt;
}

std::optional<float> ModelScope::TakeProduct(std::string_view& text) const {
    auto product = TakeFactor(text);
    // Works from left to right, so `12/3*2` is 8. A division by zero gives no value, which Number
    // reports as a fault.
    while (product) {
        const bool divides = Take(text, '/');
        if (!divides && !Take(text, '*')) break;
        const auto factor = TakeFactor(text);
        if (!factor || (divides && *factor == 0)) return std::nullopt;
        product = divides ? *product / *factor : *product * *factor;
    }
    return product;
}

// A plus is eaten between products, but a minus is left for TakeFactor to read as a sign. With h =
// 3 and w = 2, `h-w/2` adds 3 and -1 to make 2.
float ModelScope::Number(const Statement& line, std::string_view word) const {
    std::string_view rest = word;
    float sum = 0;
    do {
        const auto product = TakeProduct(rest);
        if (!product) line.Fail(fmt::format("'{}' is not a number or a known colour", word));
        sum += *product;
    } while (Take(rest, '+') || rest.starts_with('-'));
    if (!rest.empty()) line.Fail(fmt::format("'{}' is not a number", word));
    // Written as a negated `<=` so that NaN fails too.
    if (!(glm::abs(sum) <= largestNumber)) line.Fail(fmt::format("'{}' is too large", word));
    return sum;
}

Paint ModelScope::Colour(const Statement& line, std::string_view word, int copy) const {
    const std::string_view chosen = Alternative(word, copy);
    // Cuts off the trailing steps. A word of steps alone leaves an empty name, which is no colour.
    const std::string_view name = chosen.substr(0, chosen.find_last_not_of("+-") + 1);
    auto paint = FindPaint(name);
    if (!paint) line.Fail(fmt::format("'{}' is not a colour", chosen));
    // Steps apply in turn, so `pink++` is lightened twice. From .5, a plus takes red to .65, and a
    // minus takes any channel to about .40.
    for (const char step : chosen.substr(name.size())) {
        for (Vec3& colour : *paint)
            colour = step == '+' ? glm::mix(colour, warmWhite, .3f) : glm::pow(colour, Vec3(1.22f)) * .93f;
    }
    return *paint;
}

bool ModelScope::IsColour(std::string_view word) const {
    // Only the leading name is tested, so `pink+` and `pink/blue` count as colours through `pink`.
    // A malformed `#` word counts too, and then fails as a colour.
    return word.starts_with('#') || FindPaint(LeadingName(word));
}

ModelScope::Value ModelScope::Evaluate(const Statement& line, std::string_view word, int copy) const {
    return IsColour(word) ? Value(Colour(line, word, copy)) : Value(Number(line, word));
}

} // namespace engine
