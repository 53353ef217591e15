/*
 * Turns the drawn outlines into the cells and line groups that drafts are made from. Shapes
 * converts the whole table through ShapeOf on its first call and keeps the result, in the order of
 * the table. A new outline therefore has to go in at its place by number of cells, and has to have
 * one of the two symmetries.
 */
#include "levels/chase/shapes.h"

#include <string_view>

namespace levels::chase {

using namespace Game::Chaser;

namespace {

// Rows from the top. Each outline is the same either mirrored or turned half round.
constexpr std::string_view outlines[] = {
    "ooo/ooo/ooo",                         // window
    "..oo/.ooo/ooo./oo..",                 // stairs
    "o.o/ooo/ooo/ooo",                     // tower
    ".o./ooo/ooo/ooo/.o.",                 // kite
    "ooo/ooo/ooo/ooo",                     // tablet
    ".oo./oooo/oooo/.oo.",                 // pebble
    "o..o/oooo/oooo/.oo.",                 // cup
    "oooo/o..o/o..o/oooo",                 // frame
    ".oo./.oo./oooo/oooo",                 // bell
    ".ooo/.ooo/ooo./ooo.",                 // bolt
    "ooo/o.o/ooo/o.o/ooo",                 // ladder
    "..o../.ooo./ooooo/.ooo./..o..",       // diamond
    "o..o/o..o/oooo/oooo/.oo.",            // rabbit
    "..o../.ooo./ooooo/ooooo/..o..",       // tree
    "oooo/oooo/oooo/oooo",                 // square
    ".oo./oooo/oooo/oooo/.oo.",            // egg
    "oooo/.oo./.oo./oooo/oooo",            // spool
    "oooo/oooo/o..o/oooo/.oo.",            // gate
    "oooo/o..o/oooo/o..o/oooo",            // eight
    ".ooo/oooo/.oo./oooo/ooo.",            // zigzag
    ".ooo./oo.oo/o...o/oo.oo/.ooo.",       // wheel
    "ooooo/.ooo./..o../.ooo./ooooo",       // hourglass
    "..ooo/..ooo/ooooo/ooo../ooo..",       // twins
    "oo.oo/ooooo/ooooo/.ooo./..o..",       // heart
    ".ooo./ooooo/ooooo/.o.o./.ooo.",       // toadstool
    "..o../ooooo/ooooo/.ooo./.ooo./..o..", // acorn
    "o...o/ooooo/o.o.o/ooooo/.ooo.",       // cat
    "..o../.ooo./ooooo/ooooo/.ooo./..o..", // gem
    "..ooo/.oooo/ooooo/oooo./ooo..",       // leaf
    "oooo/oooo/oooo/oooo/oooo",            // field
    ".ooo./ooooo/oo.oo/ooooo/.ooo.",       // doughnut
    ".oo./oooo/oooo/oooo/oooo/.oo.",       // lantern
    ".ooo./ooooo/ooooo/ooooo/.ooo.",       // moon
    "oo.oo/ooooo/.ooo./ooooo/oo.oo",       // butterfly
    "ooooo/o.o.o/ooooo/o.o.o/ooooo",       // panes
    "o.o.o/ooooo/ooooo/.ooo./ooooo",       // crown
    "..o../.ooo./ooooo/ooooo/oo.oo/ooooo", // cottage
    ".ooo./ooooo/ooooo/ooooo/.o.o./.ooo.", // balloon
    "o...o/ooooo/o.o.o/ooooo/ooooo/.ooo.", // owl
    "o.o.o/ooooo/.ooo./.ooo./ooooo/oo.oo", // castle
    "ooooo/.ooo./.ooo./ooooo/ooooo/.ooo.", // vase
    ".ooo./ooooo/oo.oo/oo.oo/ooooo/.ooo.", // wreath
    "..ooo/.oooo/ooooo/ooooo/oooo./ooo..", // ribbon
    "ooooo/ooooo/ooooo/ooooo/.ooo./..o..", // shield
    "oo.oo/ooooo/.ooo./.ooo./ooooo/oo.oo", // moth
    "ooooo/o.ooo/ooo.o/o.ooo/ooo.o/ooooo", // maze
    ".ooo./ooooo/ooooo/ooooo/ooooo/.ooo.", // meadow
    "ooooo/ooooo/o.o.o/o.o.o/ooooo/ooooo", // courtyard
};

// The first slash gives the width, so all rows must be equally long and there must be at least
// two. For "..oo/.ooo/ooo./oo.." the width is 4 and the height (19 + 1) / 5 = 4.
Shape ShapeOf(std::string_view outline) {
    const int columns = static_cast<int>(outline.find('/'));
    const int rows = static_cast<int>(outline.size() + 1) / (columns + 1);
    // On a board of 4 by 4, column 0 and row 1 is mirrored to column 3 and row 1, and turned to
    // column 3 and row 2. Either one done twice leads back to the start, so no group needs more
    // than two lines.
    const auto mirror = [&](Cell cell) { return CellAt(columns - 1 - ColumnOf(cell), RowOf(cell)); };
    const auto turn = [&](Cell cell) { return CellAt(columns - 1 - ColumnOf(cell), rows - 1 - RowOf(cell)); };

    Shape shape;
    CellSet mirrored;
    for (int at = 0; at < std::ssize(outline); ++at) {
        if (outline[at] != 'o') continue;
        // The slash takes up one place per row, hence columns + 1. Rows are drawn from the top but
        // counted from the bottom: in the stairs, index 6 is column 1 and row 3 - 1 = 2.
        const Cell cell = CellAt(at % (columns + 1), rows - 1 - at / (columns + 1));
        shape.cells.Add(cell);
        mirrored.Add(mirror(cell));
    }
    // This compares complete sets, so it may be called only after the loop above. An outline that
    // has both symmetries is mirrored; the stairs are not the same when mirrored, so they are
    // turned.
    const auto twinOf = [&](Cell cell) { return mirrored == shape.cells ? mirror(cell) : turn(cell); };
    for (int line = 0; line < gridLines; ++line) {
        const auto [from, to] = GridLines()[line];
        if (!shape.cells.Has(from) || !shape.cells.Has(to)) continue;
        if (const int twin = LineBetween(twinOf(from), twinOf(to)).value(); twin >= line)
            shape.lineGroups.push_back({line, twin});
    }
    return shape;
}

} // namespace

const std::vector<Shape>& Shapes() {
    // Built once and never changed afterwards, so pointers to single shapes stay good until the
    // program ends.
    static const auto shapes = [] {
        std::vector<Shape> all;
        for (const std::string_view outline : outlines) all.push_back(ShapeOf(outline));
        return all;
    }();
    return shapes;
}

} // namespace levels::chase
