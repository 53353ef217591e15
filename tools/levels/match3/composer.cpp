/*
 * Tries to draw a level's sketch from a recipe and a board shape, as pictures with one character
 * for each cell. Composer checks that the shape suits, stamps the pieces from randomly chosen
 * motifs, then places the goal and the colour goals. Each step sees what the earlier ones drew and
 * may use only cells that fit, so the order counts. A step that finds no room ends the attempt
 * with no sketch.
 */
#include "levels/match3/composer.h"

#include <algorithm>
#include <cmath>

#include "levels/match3/patterns.h"

namespace match3 {
namespace {

constexpr int size = LevelProfile::maxSize;
constexpr int middle = size / 2;

using Cells = std::vector<Cell>;

Cell Mirrored(Cell cell) {
    return {size - 1 - cell.x, cell.y};
}

// Pictures store their top row first, while y counts from the bottom, so y = 0 is the last row.
// The cell must lie on the board.
auto& At(auto& picture, Cell cell) {
    return picture[size - 1 - cell.y][cell.x];
}

// Good for one attempt: the steps draw straight into `sketch` and undo nothing when a later one
// fails.
class Composer {
public:
    Composer(const Recipe& recipe, const Picture& shape, engine::Rng& rng) : recipe(recipe), rng(rng) {
        sketch = {.pieces = shape, .floor = Picture(size, std::string(size, '.')), .colours = recipe.colours};
        // The shape's '#' becomes '.', a plain cell, and everything else '-', a gap. Later '#'
        // means a fence, so this must come first.
        for (std::string& row : sketch.pieces)
            for (char& piece : row) piece = piece == '#' ? '.' : '-';
    }

    std::optional<Sketch> Compose() {
        // The goal comes after the pieces because jelly must know where the obstacles lie, and
        // sugar needs column tops that are still plain.
        if (!ShapeSuits() || !std::ranges::all_of(recipe.pieces, [&](Piece piece) { return Place(piece); }) ||
            !PlaceGoal())
            return std::nullopt;
        AddColourGoals();
        return sketch;
    }

private:
    bool Exists(Cell cell) const {
        return cell.x >= 0 && cell.x < size && cell.y >= 0 && cell.y < size && At(sketch.pieces, cell) != '-';
    }
    bool IsPlain(Cell cell) const { return Exists(cell) && At(sketch.pieces, cell) == '.'; }

    // From the bottom up.
    Cells Column(int x) const {
        Cells cells;
        for (int y = 0; y < size; ++y)
            if (Exists({x, y})) cells.push_back({x, y});
        return cells;
    }

    // Counts the columns that have gaps, not the gaps. Cells at heights 0, 1, 3 and 4 span 4 and
    // number 4, so that column counts; heights 0 to 3 span only 3. Every column needs at least one
    // cell, as its ends are read unchecked.
    int GapCount() const {
        int gaps = 0;
        for (int x = 0; x < size; ++x) {
            const Cells column = Column(x);
            gaps += column.back().y - column.front().y >= std::ssize(column);
        }
        return gaps;
    }

    bool ShapeSuits() const {
        // Teleports need two broken columns or more, whether or not the recipe allows ponds.
        if (std::ranges::count(recipe.pieces, Piece::Teleport) > 0) return GapCount() >= 2;
        // Sugar would be stranded on a pond's bank, and nothing slides across a river.
        const bool pondsWelcome = recipe.ponds && recipe.target != FieldTarget::SugarDrop && GapCount() < size;
        return pondsWelcome || GapCount() == 0;
    }

    // The cells of some motif, all of them suitable and from `fewest` to `most` in number; none if no motif fits.
    Cells PickMotif(int fewest, int most, auto suitable) {
        // The board crops a motif before its cells are counted, so a large motif may fit a small
        // board. One unsuitable cell rules out the whole motif.
        std::vector<Cells> fitting;
        for (const Picture& motif : Motifs()) {
            Cells cells;
            for (int x = 0; x < size; ++x)
                for (const Cell cell : Column(x))
                    if (At(motif, cell) == '#') cells.push_back(cell);
            if (std::ssize(cells) >= fewest && std::ssize(cells) <= most && std::ranges::all_of(cells, suitable))
                fitting.push_back(cells);
        }
        return fitting.empty() ? Cells() : rng.Pick(fitting);
    }

    // Pieces stay clear of the cells that chips come in by, and of those that teleports empty.
    Cells PickPlaces(int fewest, int most) {
        return PickMotif(fewest, most, [&](Cell cell) {
            return IsPlain(cell) && cell != Column(cell.x).back() &&
                   (Exists(Neighbour(cell, Side::Top)) || recipe.target != FieldTarget::SugarDrop);
        });
    }

    // With no fitting motif nothing is drawn, and the false result ends the attempt.
    bool Stamp(char piece, int fewest, int most) {
        const Cells cells = PickPlaces(fewest, most);
        for (const Cell cell : cells) At(sketch.pieces, cell) = piece;
        return !cells.empty();
    }

    bool Place(Piece piece) {
        // Several kinds of piece share the board, so each gets less room: up to 14 cells alone, 10
        // for each of two kinds, 7 from three on.
        const int room = recipe.pieces.size() > 2 ? 7 : recipe.pieces.size() > 1 ? 10 : 14;
        switch (piece) {
            case Piece::Block: return Stamp('1', 5, room);
            case Piece::HardBlock: return PlaceHardBlocks(room);
            case Piece::Fence: return Stamp('#', 4, room);
            case Piece::Fire: return Stamp('f', 5, room);
            case Piece::Chamber: return PlaceChambers();
            case Piece::Portal: return PlacePortals();
            // Draws nothing, since ShapeSuits has already made sure of the broken columns. The
            // assignment's value, true, is the result.
            case Piece::Teleport: return sketch.teleports = true;
            case Piece::Prism: sketch.prismPortion = 0.03f; return Stamp(rng.Chance(0.5f) ? '^' : 'u', 1, 5);
            case Piece::Stone: sketch.stonePortion = rng.Chance(0.5f) ? 0.06f : 0.1f; return Stamp('o', 4, room);
            case Piece::Glass: sketch.glassBoxPortion = rng.Chance(0.5f) ? 0.08f : 0.14f; return Stamp('x', 4, room);
            case Piece::Bomb: sketch.bombPortion = 0.025f; return Stamp('*', 2, 5);
        }
        return false;
    }

    // Hardest in the middle.
    bool PlaceHardBlocks(int most) {
        const Cells cells = PickPlaces(4, most);
        // Indexed by distance from the middle column: 3 there, 2 at one or two columns away, 1 at
        // three. The string has to cover the farthest column.
        for (const Cell cell : cells) At(sketch.pieces, cell) = "3221"[std::abs(cell.x - middle)];
        return !cells.empty();
    }

    // Doors open upwards or towards the middle, and always onto a cell that chips reach.
    bool PlaceChambers() {
        const Cells cells = PickPlaces(3, 7);
        const bool inwards = rng.Chance(0.5f);
        // All chambers are marked before any door is chosen, so that no door can open onto another
        // chamber.
        for (const Cell cell : cells) At(sketch.pieces, cell) = 'A';
        for (const Cell cell : cells) {
            // Cells right of the middle get their letter from their twin on the left, which relies
            // on motifs and shapes being symmetrical.
            if (cell.x > middle) continue;
            // In the middle column only sides 0 and 3 will do, as they are their own mirror
            // images.
            const auto doors = cell.x == middle ? std::vector{0, 3}
                               : inwards        ? std::vector{1, 2, 0}
                                                : std::vector{0, 1, 5};
            const auto door = std::ranges::find_if(
                doors, [&](int side) { return IsPlain(Neighbour(cell, QF::Util::Utils::allSlidesInThisGame[side])); });
            if (door == doors.end()) return false;
            At(sketch.pieces, cell) = 'A' + *door;
            // Reflects the door's side: 1 becomes 5 and 2 becomes 4, so 'B' on the left faces 'F'
            // on the right. The last remainder keeps side 0 at 0.
            At(sketch.pieces, Mirrored(cell)) = 'A' + (6 - *door) % 6;
        }
        return !cells.empty();
    }

    // On each side, the foot of one column drains into the head of another.
    bool PlacePortals() {
        // Both columns lie left of the middle, so the mirrored pair, 'q' and 'Q', never meets the
        // first.
        const int from = rng.Below(middle);
        const int to = (from + rng.Range(1, middle)) % middle;
        // Around an obstacle or a pond, chips would slide straight back into a neighbouring column.
        if (std::abs(from - to) == 1 && (recipe.pieces.size() > 1 || GapCount() > 0)) return false;
        const Cell entry = Column(from).front();
        const Cell exit = Column(to).back();
        if (!IsPlain(entry) || !IsPlain(exit)) return false;
        At(sketch.pieces, entry) = 'p';
        At(sketch.pieces, exit) = 'P';
        At(sketch.pieces, Mirrored(entry)) = 'q';
        At(sketch.pieces, Mirrored(exit)) = 'Q';
        return true;
    }

    bool PlaceGoal() {
        switch (recipe.target) {
            case FieldTarget::Jelly: return PlaceJelly();
            case FieldTarget::SugarDrop: return PlaceSugar();
            case FieldTarget::Light: return PaintFloor('L', 3, 9, [&](Cell cell) { return IsPlain(cell); });
            default: return true;
        }
    }

    // Works as Stamp does, but marks the floor, which lies under the pieces and leaves them as
    // they are.
    bool PaintFloor(char mark, int fewest, int most, auto suitable) {
        const Cells cells = PickMotif(fewest, most, suitable);
        for (const Cell cell : cells) At(sketch.floor, cell) = mark;
        return !cells.empty();
    }

    // Jelly lies under every obstacle too, so that none can be ignored; deeper layers are motifs within the first.
    bool PlaceJelly() {
        // The first layer may lie under anything, and needs at least 11 cells.
        if (!PaintFloor('1', 11, size * size, [](Cell) { return true; })) return false;
        for (int x = 0; x < size; ++x)
            for (const Cell cell : Column(x))
                if (std::string_view("123f#ABCDEF").find(At(sketch.pieces, cell)) != std::string_view::npos)
                    At(sketch.floor, cell) = '1';
        // Each deeper layer must lie wholly on the one before. With a depth of 3, a motif of '2'
        // goes onto cells marked '1', then one of '3' onto cells marked '2'; with a depth of 1 the
        // loop doesn't run.
        for (char layer = '2'; layer <= '0' + recipe.deepestJelly; ++layer)
            if (!PaintFloor(layer, 3, 19, [&](Cell cell) { return At(sketch.floor, cell) == layer - 1; })) return false;
        return true;
    }

    bool PlaceSugar() {
        // Each listed column stands for its mirror image too, and the middle one is its own.
        const std::vector<int> columnSets[] = {{3}, {2}, {1}, {1, 3}, {0, 3}, {0, 2}};
        for (const int x : rng.Pick(columnSets)) {
            const Cell top = Column(x).back();
            if (!IsPlain(top)) return false;
            At(sketch.pieces, top) = At(sketch.pieces, Mirrored(top)) = 'c';
        }
        sketch.sugarToCome = rng.Range(1, 4);
        return true;
    }

    // More colours mean both smaller moves and a smaller share of each for any one colour.
    void AddColourGoals() {
        // Without another goal a level needs at least two colour goals, otherwise it may have
        // none.
        const int goals = recipe.target == FieldTarget::None ? rng.Range(2, 5) : rng.Range(0, 3);
        int cells = 0;
        for (int x = 0; x < size; ++x) cells += std::ssize(Column(x));
        const double effort = recipe.target == FieldTarget::None ? 1 : rng.Range(0.7f, 0.95f);
        // For 19 moves, 40 cells and full effort, five colours give 874 / 25, about 35 chips for
        // each goal, and four colours give 874 / 16, about 55. The next line rounds to a multiple
        // of 5.
        const double chips = effort * recipe.moves * cells * 1.15 / (recipe.colours * recipe.colours);
        sketch.colourGoals.assign(goals, 5 * std::lround(chips / 5));
    }

    const Recipe& recipe;
    engine::Rng& rng;
    Sketch sketch;
};

} // namespace

// The generator moves on even when the attempt fails, so another call with the same recipe and
// shape can turn out differently.
std::optional<Sketch> Compose(const Recipe& recipe, const Picture& shape, engine::Rng& rng) {
    return Composer(recipe, shape, rng).Compose();
}

} // namespace match3
