/*
 * Turns JSON records into LevelProfile values and back into text. ForEachField is the single list
 * of names and members that both directions walk, so a field added there is read and written
 * alike. The overloads of Read and Format are picked by each member's type. A loaded level goes
 * through FindFault before it is handed out, while formatting checks nothing.
 */
#include "games/match3/rules/level_file.h"

#include <fmt/format.h>

#include <type_traits>
#include <vector>

#include "engine/storage/record.h"
#include "games/match3/rules/level_check.h"

namespace match3 {
namespace {

// The order here is the order of the lines written. A visitor must accept every member type in the
// list: numbers, flags, enums, colour counts and layers.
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

// Enums arrive as plain numbers, and one that the enum does not name is stored as it is, so
// refusing it is left to FindFault.
template <typename T>
void Read(const engine::Record& from, T& value) {
    if constexpr (std::is_same_v<T, bool>)
        value = from.Bool();
    else if constexpr (std::is_same_v<T, float>)
        value = from.Float();
    else
        value = static_cast<T>(from.Int());
}

template <typename T, std::size_t size>
void Read(const engine::Record& from, std::array<T, size>& values) {
    const std::vector<engine::Record> items = from.Items(size, size);
    for (std::size_t i = 0; i < size; ++i) Read(items[i], values[i]);
}

template <typename T>
std::string Format(T value) {
    if constexpr (std::is_enum_v<T>)
        return fmt::to_string(static_cast<int>(value));
    else
        return fmt::to_string(value);
}

std::string Format(const PerColour& counts) {
    return fmt::format("[{}]", fmt::join(counts, ", "));
}

// Starts a new line at every seventh entry, for smaller boards too. Six characters fit "false" and
// three fit a two-digit code, each with a space before it.
template <typename T>
std::string Format(const LevelProfile::Layer<T>& layer) {
    std::string text = "[";
    for (std::size_t i = 0; i < layer.size(); ++i)
        text += fmt::format("{}{}{:>{}}", i > 0 ? "," : "", i % LevelProfile::maxSize == 0 ? "\n   " : "", layer[i],
                            std::is_same_v<T, bool> ? 6 : 3);
    return text + "]";
}

} // namespace

std::string LevelPath(int number) {
    return fmt::format("{}lv_{}.json", levelFolder, number);
}

LevelProfile LoadLevelProfile(int number) {
    const engine::Record record = engine::Record::FromAsset(LevelPath(number));
    LevelProfile level;
    // A name that the record lacks leaves the member at its default, which is what lets
    // FormatLevelProfile leave defaults out.
    ForEachField([&](const char* name, auto member) {
        if (record.Has(name)) Read(record[name], level.*member);
    });
    if (const auto fault = FindFault(level)) record.Fail(*fault);
    return level;
}

// Compares each member with a fresh profile's: a level of 30 moves gets no moveCount line unless
// defaults is Write, and loading it gives 30 again.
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
