/*
 * Tests whether a level record can be played, and returns the first fault as text or nothing when
 * there is none. FindFault runs its checks in order: single numbers, then the cells, then the
 * goals. The later ones lean on the earlier, because the sizes and chipCount must be in range
 * before they bound a cell lookup or an array index.
 */
#include "games/match3/rules/level_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "games/match3/rules/goals.h"

namespace match3 {
namespace {

using Fault = std::optional<std::string>;

bool Within(auto value, decltype(value) min, decltype(value) max) {
    return value >= min && value <= max;
}

// Walks all 49 layer entries whatever the level's size. In a level five columns wide, index 5 maps
// to column 5, which GetSlot turns down as outside the grid.
std::vector<Cell> CellsOf(const LevelProfile& level) {
    std::vector<Cell> cells;
    for (int i = 0; i < std::ssize(level.slot); ++i)
        if (level.GetSlot(level.CellAt(i))) cells.push_back(level.CellAt(i));
    return cells;
}

int CountCells(const LevelProfile& level, const auto& layer, auto matches) {
    return std::ranges::count_if(CellsOf(level), [&](Cell cell) { return matches(layer[level.IndexOf(cell)]); });
}

bool AnyCellSet(const LevelProfile& level, const auto& layer) {
    return CountCells(level, layer, [](int value) { return value > 0; }) > 0;
}

bool HasBlock(const LevelProfile& level, int wanted) {
    return CountCells(level, level.block, [wanted](int code) { return code == wanted; }) > 0;
}

Fault CheckNumbers(const LevelProfile& level) {
    constexpr int largestPoolShare = 1000;
    if (!Within(level.width, 1, LevelProfile::maxSize) || !Within(level.height, 1, LevelProfile::maxSize))
        return "width and height must be from 1 to 7";
    if (CellsOf(level).size() < 2) return "slot must hold two cells or more";
    if (!Within(level.chipCount, 1, colourCount)) return "chipCount must be from 1 to 6";

    const auto& pool = level.countOfEachChipCount;
    // With no negative entry, the sum below is zero only if every colour in play has none.
    if (!std::ranges::all_of(pool, [](int count) { return Within(count, 0, largestPoolShare); }))
        return "countOfEachChipCount must hold numbers from 0 to 1000";
    if (std::accumulate(pool.begin(), pool.begin() + level.chipCount, 0) == 0) return "the colour pool is empty";

    // Each portion is tested as well as the sum, since a negative one could hide an excess in
    // another. PortionTotal leaves sugarPortion out.
    for (const float portion : {level.sugarPortion, level.stonePortion, level.glassBoxPortion, level.prismPortion,
                                level.bombPortion, level.PortionTotal()})
        if (!Within(portion, 0, 1)) return "portions, and their sum, must be from 0 to 1";
    if (level.moveCount < 1) return "moveCount must be 1 or more";
    if (level.limitation != Limitation::Moves) return "limitation must be 0";
    return std::nullopt;
}

Fault CheckCell(const LevelProfile& level, Cell cell) {
    constexpr int entryToExit = blockCode::firstPortalOut - blockCode::firstPortalIn;
    const int chip = level.GetChip(cell);
    const int block = level.GetBlock(cell);
    const bool coloured = Within(chip, chipCode::dealt, colourCount);

    if (!coloured && chip != chipCode::none && chip != chipCode::sugar && chip != chipCode::stone)
        return fmt::format("unknown chip code {}", chip);
    if (!Within(block, blockCode::none, blockCode::lastChamber)) return fmt::format("unknown block code {}", block);
    // Codes 5 to 18 are fences, portals, prisms and glass boxes, and chip code 0 counts as
    // coloured here. Only a fence may also stand in a cell without a chip.
    if (Within(block, blockCode::fence, blockCode::glassBox) && !coloured &&
        !(block == blockCode::fence && chip == chipCode::none))
        return fmt::format("block code {} needs a coloured chip", block);
    if (!Within(level.GetJelly(cell), 0, LevelProfile::maxJelly)) return "jelly must be from 0 to 3";
    // Entries and exits pair up five codes apart: entry 6 needs an exit 11 somewhere on the board,
    // and entry 10 an exit 15.
    if (blockCode::IsPortalIn(block) && !HasBlock(level, block + entryToExit)) return "this portal entry has no exit";
    if (blockCode::IsPortalOut(block) && !HasBlock(level, block - entryToExit)) return "this portal exit has no entry";
    // The id may point outside the grid, which GetSlot allows for. With 12 ids to a row, id 15 is
    // the third column of the second row, while id 8 gives x = 7, beyond the widest board.
    if (level.GetTeleport(cell) != 0 && !level.GetSlot(level.ConvertIDtoPosition(level.GetTeleport(cell))))
        return "the teleport's target is no cell";
    return std::nullopt;
}

Fault CheckCells(const LevelProfile& level) {
    for (const Cell cell : CellsOf(level))
        if (const Fault fault = CheckCell(level, cell))
            return fmt::format("column {}, row {} from the top: {}", cell.x + 1, level.height - cell.y, *fault);
    return std::nullopt;
}

Fault CheckSugarGoal(const LevelProfile& level) {
    const int placed = CountCells(level, level.chip, [](int chip) { return chip == chipCode::sugar; });
    // Generated sugar counts only with a portion above zero. With two pieces placed and a goal of
    // five, targetSugarDrops must be at least three.
    const int made = level.sugarPortion > 0 ? level.targetSugarDrops : 0;
    if (level.targetSugarDropsCount < 1 || level.targetSugarDropsCount - placed > made)
        return "targetSugarDropsCount must be from 1 to the sugar that the level places and makes";
    if (!AnyCellSet(level, level.sugarDrop)) return "the sugar goal has no exit";
    return std::nullopt;
}

Fault CheckGoals(const LevelProfile& level) {
    const int mainGoals = level.target == FieldTarget::None ? 0 : 1;
    // A main goal takes one of the display's places from the colours. The bound also keeps the
    // loop below inside countOfEachTargetCount, and it refuses the default of 60, so a record has
    // to state its own number.
    if (!Within(level.targetColorCount, 0, std::min(level.chipCount, maxGoals - mainGoals)))
        return "targetColorCount must fit the colours in play and the display's four goals";
    for (int colour = 0; colour < level.targetColorCount; ++colour)
        if (level.countOfEachTargetCount[colour] < 1) return "every colour below targetColorCount needs a goal";

    switch (level.target) {
        case FieldTarget::None: return std::nullopt;
        case FieldTarget::Jelly: return AnyCellSet(level, level.jelly) ? Fault() : "the jelly goal has no jelly";
        case FieldTarget::Light: return AnyCellSet(level, level.light) ? Fault() : "the light goal has no lit cell";
        case FieldTarget::SugarDrop: return CheckSugarGoal(level);
        default: return "target must be none (0), jelly (1), sugar (3) or light (4)";
    }
}

} // namespace

std::optional<std::string> FindFault(const LevelProfile& level) {
    for (const auto check : {CheckNumbers, CheckCells, CheckGoals})
        if (Fault fault = check(level)) return fault;
    return std::nullopt;
}

} // namespace match3
