/*
 * Turns a drawn sketch into a level profile in three passes: cells first, then columns, then
 * goals. The order matters, since the column pass reads the slots and blocks just drawn, and the
 * goal pass counts the drawn chips, light and jelly and may take back the sugar exits that the
 * column pass set.
 */
#include "levels/match3/sketch.h"

#include <algorithm>
#include <string_view>

namespace match3 {
namespace {

constexpr int poolShare = 12;
constexpr float sugarPortion = 0.35f;

// Each piece stands at the position of its code.
constexpr std::string_view chipLegend = ".rgbyvn?co";
// A question mark only fills a place, so that the letters after it keep their positions: P is
// found at 11 and * at 19.
constexpr std::string_view blockLegend = ".123f#pq???PQ???^ux*ABCDEF";

// An unknown character gives 0, so one piece can be looked up in both legends: 'r' is chip 1 and
// block 0, '#' is chip 0 and block 5.
int CodeOf(char piece, std::string_view legend) {
    const auto position = legend.find(piece);
    return position == legend.npos ? 0 : static_cast<int>(position);
}

void DrawCell(LevelProfile& level, int index, char piece, char floor) {
    level.slot[index] = piece != '-';
    if (!level.slot[index]) return;
    // The empty cell is caught before the lookup, which would give 0, the code of a dealt chip.
    level.chip[index] = piece == '_' ? chipCode::none : CodeOf(piece, chipLegend);
    level.block[index] = CodeOf(piece, blockLegend);
    level.jelly[index] = CodeOf(floor, ".123");
    level.light[index] = floor == 'L';
}

void PlumbColumn(LevelProfile& level, int x, bool teleports) {
    std::vector<Cell> downwards;
    for (Cell cell{x, level.height - 1}; cell.y >= 0; --cell.y)
        if (level.GetSlot(cell)) downwards.push_back(cell);
    if (downwards.empty()) return;

    const int top = level.IndexOf(downwards.front());
    const int bottom = level.IndexOf(downwards.back());
    level.generator[top] = !blockCode::IsPortalOut(level.block[top]);
    level.sugarDrop[bottom] = !blockCode::IsPortalIn(level.block[bottom]);
    // Neighbours in the list that are more than one row apart have a gap between them. With cells
    // at y 4 and y 2 but none at 3, the upper one teleports to the lower one.
    for (std::size_t i = 1; teleports && i < downwards.size(); ++i)
        if (downwards[i - 1].y - downwards[i].y > 1)
            level.teleport[level.IndexOf(downwards[i - 1])] = level.TeleportIdOf(downwards[i]);
}

void SetGoals(LevelProfile& level, const Sketch& sketch) {
    level.targetColorCount = std::ssize(sketch.colourGoals);
    std::ranges::copy(sketch.colourGoals, level.countOfEachTargetCount.begin());
    level.targetSugarDrops = sketch.sugarToCome;
    // Sugar already on the board counts towards the goal too: three drawn and two to come make
    // five.
    level.targetSugarDropsCount = sketch.sugarToCome + std::ranges::count(level.chip, chipCode::sugar);
    if (sketch.sugarToCome > 0) level.sugarPortion = sugarPortion;

    // Sugar goes before light and light before jelly, so jelly drawn in a sugar level does not
    // become its main goal.
    if (level.targetSugarDropsCount > 0)
        level.target = FieldTarget::SugarDrop;
    else if (std::ranges::max(level.light) > 0)
        level.target = FieldTarget::Light;
    else if (std::ranges::max(level.jelly) > 0)
        level.target = FieldTarget::Jelly;
    if (level.target != FieldTarget::SugarDrop) level.sugarDrop = LevelProfile().sugarDrop;
}

} // namespace

// The first row sets the width, so no row may be shorter: at() throws there.
LevelProfile BuildLevel(const Sketch& sketch, int number) {
    LevelProfile level{.levelID = number,
                       .level = number,
                       .width = static_cast<int>(sketch.pieces.front().size()),
                       .height = static_cast<int>(sketch.pieces.size()),
                       .chipCount = sketch.colours,
                       .stonePortion = sketch.stonePortion,
                       .glassBoxPortion = sketch.glassBoxPortion,
                       .prismPortion = sketch.prismPortion,
                       .bombPortion = sketch.bombPortion,
                       .slot = {},
                       .generator = {},
                       .sugarDrop = {}};
    std::fill_n(level.countOfEachChipCount.begin(), sketch.colours, poolShare);
    for (int row = 0; row < level.height; ++row)
        for (int x = 0; x < level.width; ++x)
            DrawCell(level, row * LevelProfile::maxSize + x, sketch.pieces[row].at(x),
                     sketch.floor.empty() ? '.' : sketch.floor.at(row).at(x));
    for (int x = 0; x < level.width; ++x) PlumbColumn(level, x, sketch.teleports);
    SetGoals(level, sketch);
    return level;
}

} // namespace match3
