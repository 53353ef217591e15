/*
 * Stores the colours and parts that model text defines and finds them again by name. Add sorts the
 * parsed blocks, keeps the definitions and hands the rest back in their order. Lookups try the
 * library's own names and then its parent's, and names are resolved only when a model is built, so
 * a part may use names that are defined after it.
 */
#include "engine/model/model_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/core/color.h"
#include "engine/model/model_values.h"

namespace engine {
namespace {

// The whole word must be a letter followed by letters, digits or underscores. A modifier's word is
// refused because ParseStatement would read it as the start of a clause.
void CheckName(const Statement& line, std::string_view name) {
    if (name.empty() || LeadingName(name) != name || IsModifierWord(name))
        line.Fail(fmt::format("'{}' cannot be a name", name));
}

} // namespace

std::optional<Vec3> ParseHexColour(std::string_view word) {
    if (word.size() != 7 || word[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    const char* end = word.data() + word.size();
    // Parsing stops at the first character that is not a hex digit, so `#12x456` ends early and is
    // refused.
    if (std::from_chars(word.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    return Vec3(Rgb(rgb));
}

std::vector<Block> ModelLibrary::Add(std::string_view text, std::string_view fileName) {
    std::vector<Block> others;
    for (Block& block : ParseModelText(text, fileName)) {
        if (block.heading.name == "colour") {
            // The fault is reported at the first line below the heading, not at the heading.
            if (!block.body.empty()) block.body.front().Fail("a shape cannot stand below 'colour'");
            AddColours(block.heading);
        } else if (block.heading.name == "part") {
            AddPart(std::move(block));
        } else {
            others.push_back(std::move(block));
        }
    }
    return others;
}

void ModelLibrary::AddColours(const Statement& line) {
    // In `colour fade #ffffff` the parser takes `fade` for a modifier, so the name arrives as a
    // clause.
    if (!line.clauses.empty()) line.Fail("a colour cannot have a modifier's name");
    if (line.arguments.size() % 2 != 0) line.Fail("'colour' takes pairs of a name and #RRGGBB");
    for (std::size_t i = 0; i < line.arguments.size(); i += 2) {
        const std::string& name = line.arguments[i];
        CheckName(line, name);
        const auto colour = ParseHexColour(line.arguments[i + 1]);
        if (!colour) line.Fail(fmt::format("'{}' is not #RRGGBB", line.arguments[i + 1]));
        // emplace keeps the first entry and reports the second. Only this library is checked, so
        // hiding a parent's name is allowed.
        if (!colours.emplace(name, *colour).second) line.Fail(fmt::format("the colour '{}' is defined twice", name));
    }
}

void ModelLibrary::AddPart(Block block) {
    const Statement& heading = block.heading;
    if (heading.arguments.empty() || !heading.clauses.empty())
        heading.Fail("'part' takes a name, which is not a modifier's, and parameters");
    const std::string& name = heading.arguments.front();
    CheckName(heading, name);
    // `home` points at this library, which therefore has to stay in place while its parts are in
    // use. Only the body is moved out of the block, so `heading` and `name` remain valid.
    Part part{.home = this, .body = std::move(block.body)};
    for (const std::string& word : std::span(heading.arguments).subspan(1)) {
        // Splits at the first `=`. The default stays text and is evaluated at each call of the
        // part, so a faulty one shows up only then.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) heading.Fail(fmt::format("the parameter '{}' needs a default: c=pink", word));
        part.parameters.push_back({word.substr(0, equals), word.substr(equals + 1)});
        CheckName(heading, part.parameters.back().name);
    }
    if (!parts.emplace(name, std::move(part)).second) heading.Fail(fmt::format("the part '{}' is defined twice", name));
}

const ModelLibrary::Part* ModelLibrary::FindPart(std::string_view name) const {
    if (const auto found = parts.find(name); found != parts.end()) return &found->second;
    return parent ? parent->FindPart(name) : nullptr;
}

const Vec3* ModelLibrary::FindColour(std::string_view name) const {
    if (const auto found = colours.find(name); found != colours.end()) return &found->second;
    return parent ? parent->FindColour(name) : nullptr;
}

// A plain colour fills all three entries. Otherwise `wall` needs `wall0`, `wall1` and `wall2`,
// each looked up on its own, so a library may replace just one of its parent's three. A plain
// `wall` wins over the numbered ones, even when it is the parent's.
std::optional<Paint> ModelLibrary::FindPaint(std::string_view name) const {
    if (const Vec3* colour = FindColour(name)) return Paint{*colour, *colour, *colour};
    Paint paint;
    for (std::size_t time = 0; time < paint.size(); ++time) {
        const Vec3* colour = FindColour(fmt::format("{}{}", name, time));
        if (!colour) return std::nullopt;
        paint[time] = *colour;
    }
    return paint;
}

} // namespace engine
