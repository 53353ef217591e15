/*
 * Reads SVG drawings as text, taking measurements from the root element alone. LoadArt keeps
 * parsed drawings by path, and turns a DataError into a log line and a placeholder. The built-in
 * drawings go through the same ParseArt.
 */
#include "engine/render/art.h"

#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace engine {
namespace {

constexpr float largestSide = 8192;

auto& reported = Static<std::set<std::string, std::less<>>>();

std::optional<std::array<float, 4>> FourNumbers(std::string_view element, const std::string& attribute) {
    // The leading space stops a match at the end of a longer name. The 3 skipped below are that
    // space, the equals sign and the quote.
    const std::size_t found = element.find(" " + attribute + "=\"");
    if (found == element.npos) return std::nullopt;
    const char* next = element.data() + found + attribute.size() + 3;
    const char* end = element.data() + element.size();
    std::array<float, 4> numbers{};
    for (float& number : numbers) {
        while (next < end && *next == ' ') ++next;
        const auto [stop, error] = std::from_chars(next, end, number);
        // Negated so that NaN, which from_chars accepts, is refused too. With too few numbers,
        // parsing meets the closing quote and fails here.
        if (error != std::errc() || !(glm::abs(number) <= largestSide)) return std::nullopt;
        next = stop;
    }
    return numbers;
}

Insets ReadInsets(std::string_view element, const std::string& attribute) {
    // A missing or malformed attribute gives four zeros, not an error.
    const auto [left, top, right, bottom] = FourNumbers(element, attribute).value_or(std::array<float, 4>{});
    return {left, top, right, bottom};
}

Art ParseArt(std::string path, std::string svg) {
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos || svg.find("</svg>") == svg.npos) throw DataError(path, "it is not a whole SVG drawing");
    // Cut at the first closing bracket, so that attributes of inner elements are not found.
    const std::string element = svg.substr(start, svg.find('>', start) - start);
    const auto box = FourNumbers(element, "viewBox");
    if (!box || (*box)[2] < 1 || (*box)[3] < 1) throw DataError(path, "it needs a viewBox");
    const auto [left, top, width, height] = *box;
    // SVG's y runs down, so the edges change sign and swap: a viewBox of 0 0 10 20 becomes the
    // corners (0, -20) and (10, 0).
    return {std::move(path),
            std::move(svg),
            {{left, -top - height}, {left + width, -top}},
            ReadInsets(element, "data-slice"),
            ReadInsets(element, "data-bleed")};
}

const Art& Placeholder() {
    static const Art art = ParseArt("placeholder", R"(<svg width="64" height="64" viewBox="-32 -32 64 64">
        <path d="M-32 -32H32V32H-32Z" fill="#FF00FF"/><path d="M-32 -32H0V32H32V0H-32Z" fill="#202020"/></svg>)");
    return art;
}

} // namespace

// The references stay valid, since map nodes do not move and nothing is erased.
const Art& LoadArt(std::string_view path) {
    static auto& loaded = *new std::map<std::string, Art, std::less<>>; // Workers may read it during exit.
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    // A failed path is not read again, which keeps it to one log line.
    if (reported.contains(path)) return Placeholder();
    try {
        const std::string file = fmt::format("sprites/{}.svg", path);
        return loaded.emplace(path, ParseArt(file, ReadAsset(file))).first->second;
    } catch (const DataError& error) {
        LogError("{}", error.what());
        reported.emplace(path);
        return Placeholder();
    }
}

const Art& DiscArt() {
    // The borders take 64 of the 66 units, leaving 2 in the middle to stretch.
    static const Art art = ParseArt("disc", R"(<svg width="66" height="66" viewBox="-33 -33 66 66"
        data-slice="32 32 32 32"><rect x="-33" y="-33" width="66" height="66" rx="32" fill="#FFFFFF"/></svg>)");
    return art;
}

} // namespace engine
