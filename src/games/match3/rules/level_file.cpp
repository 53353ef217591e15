#include "games/match3/rules/level_file.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <vector>

#include "engine/assets/assets.h"
#include "games/match3/rules/level_check.h"

namespace match3 {
namespace {

using nlohmann::json;

void ForEachField(auto visit) {
    using L = LevelProfile;
    visit("levelID", &L::levelID);
    visit("level", &L::level);
    visit("width", &L::width);
    visit("height", &L::height);
    visit("chipCount", &L::chipCount);
    visit("countOfEachChipCount", &L::countOfEachChipCount);
    visit("targetColorCount", &L::targetColorCount);
    visit("targetSugarDrops", &L::targetSugarDrops);
    visit("targetSugarDropsCount", &L::targetSugarDropsCount);
    visit("sugarPortion", &L::sugarPortion);
    visit("firstStarScore", &L::firstStarScore);
    visit("secondStarScore", &L::secondStarScore);
    visit("thirdStarScore", &L::thirdStarScore);
    visit("stonePortion", &L::stonePortion);
    visit("glassBoxPortion", &L::glassBoxPortion);
    visit("prismPortion", &L::prismPortion);
    visit("bombPortion", &L::bombPortion);
    visit("target", &L::target);
    visit("limitation", &L::limitation);
    visit("moveCount", &L::moveCount);
    visit("duraction", &L::duraction);
    visit("countOfEachTargetCount", &L::countOfEachTargetCount);
    visit("slot", &L::slot);
    visit("generator", &L::generator);
    visit("teleport", &L::teleport);
    visit("sugarDrop", &L::sugarDrop);
    visit("chip", &L::chip);
    visit("jelly", &L::jelly);
    visit("light", &L::light);
    visit("block", &L::block);
    visit("powerup", &L::powerup);
    visit("colorblock", &L::colorblock);
    visit("wallV", &L::wallV);
    visit("wallH", &L::wallH);
}

// Each Read returns whether the JSON had the right shape. Flags are written 0 and 1, so that layers line up.
template <typename T>
bool Read(const json& from, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!from.is_number()) return false;
        value = from.get<T>();
    } else if (from.is_boolean() && std::is_same_v<T, bool>) {
        value = static_cast<T>(from.get<bool>());
    } else {
        if (!from.is_number_integer() || std::abs(from.get<double>()) > std::numeric_limits<int>::max()) return false;
        value = static_cast<T>(from.get<int>());
    }
    return true;
}

template <typename T, std::size_t size>
bool Read(const json& from, std::array<T, size>& values) {
    if (!from.is_array() || from.size() != size) return false;
    for (std::size_t i = 0; i < size; ++i)
        if (!Read(from[i], values[i])) return false;
    return true;
}

template <typename T>
std::string Format(T value) {
    if constexpr (std::is_floating_point_v<T>) return fmt::to_string(value);
    return fmt::to_string(static_cast<int>(value));
}

std::string Format(const PerColour& counts) {
    return fmt::format("[{}]", fmt::join(counts, ", "));
}

template <typename T>
std::string Format(const LevelProfile::Layer<T>& layer) {
    std::string text = "[";
    for (std::size_t i = 0; i < layer.size(); ++i)
        text += fmt::format("{}{}{:3}", i > 0 ? "," : "", i % LevelProfile::maxSize == 0 ? "\n   " : "",
                            static_cast<int>(layer[i]));
    return text + "]";
}

} // namespace

std::string LevelPath(int number) {
    return fmt::format("levels/QZ/lv_{}.json", number);
}

LevelProfile LoadLevelProfile(int number) {
    const std::string path = LevelPath(number);
    return ParseLevelProfile(engine::ReadAsset(path), path);
}

LevelProfile ParseLevelProfile(std::string_view text, std::string_view location) {
    json record = json::parse(text, nullptr, false);
    if (!record.is_object()) throw engine::DataError(location, "not a JSON object");

    LevelProfile level;
    ForEachField([&](const char* name, auto member) {
        if (record.contains(name) && !Read(record[name], level.*member))
            throw engine::DataError(location, fmt::format("{} has the wrong type or length", name));
        record.erase(name);
    });
    if (!record.empty()) throw engine::DataError(location, "unknown field " + record.begin().key());
    if (const auto fault = FindFault(level)) throw engine::DataError(location, *fault);
    return level;
}

std::string FormatLevelProfile(const LevelProfile& level, Defaults defaults) {
    const LevelProfile fresh;
    std::vector<std::string> lines;
    ForEachField([&](const char* name, auto member) {
        if (defaults == Defaults::Write || level.*member != fresh.*member)
            lines.push_back(fmt::format("  \"{}\": {}", name, Format(level.*member)));
    });
    return fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n"));
}

} // namespace match3
