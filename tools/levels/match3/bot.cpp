/*
 * Plays the match game by itself, one greedy move at a time. PlayBotGame sets up a session and
 * alternates between choosing a move, from the tutorial or through MoveSearch, and PlayMove, which
 * draws it and steps the session until it settles. MoveSearch scores lines and triangles on the
 * present board and keeps the best. Everything rests on the session's own rules, so a move must be
 * drawn and settled before the next is chosen.
 */
#include "levels/match3/bot.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "games/match3/rules/tutorial_steps.h"

namespace match3 {
namespace {

// What crushing a cell is worth, for each thing that it achieves.
namespace worth {
// Only the proportions matter: one goal chip, at 8, outweighs three plain ones, at 6.
constexpr int chip = 2;
constexpr int goalChip = 8;
constexpr int floor = 30;    // A layer of jelly, or a cell lit.
constexpr int nearFloor = 3; // Stirs the chips beside a cell that still needs work.
constexpr int underSugar = 24;
constexpr int obstacle = 16;
constexpr int prism = 14;
} // namespace worth

// Bounds the depth-first search, since the lines through a large patch of one colour multiply
// quickly.
constexpr int pathsTriedPerCell = 24;

using CellSet = std::uint64_t; // One bit for each entry of Field::slots.

// Weighs moves on a board that must not change meanwhile. The constructor works out each cell's
// value and side effects once, so that weighing a move takes only bit operations and sums. A field
// may have at most 64 slots, one for each bit.
class MoveSearch {
public:
    explicit MoveSearch(const Session& session) : session(session), slots(session.field->slots) {
        for (const Slot& slot : slots) {
            gain[IndexOf(slot)] = Gain(slot);
            hits[IndexOf(slot)] = Hits(slot);
            if (slot.IsLit()) lit |= Bit(slot);
            if (slot.Colour() != Chip::noColour) ofColour[slot.Colour()] |= Bit(slot);
        }
    }

    // Tries both turning directions for triangles, then lines, from each coloured cell. The result
    // is empty if no move was found.
    Move Best() {
        for (const Slot& slot : slots) {
            if (slot.Colour() == Chip::noColour) continue;
            TryTriangles(slot, {Side::Top, Side::BottomRight, Side::BottomLeft});
            TryTriangles(slot, {Side::Top, Side::BottomLeft, Side::BottomRight});
            triesLeft = pathsTriedPerCell;
            trail.clear();
            TryLines(slot, 0);
        }
        return best;
    }

private:
    int IndexOf(const Slot& slot) const { return &slot - slots.data(); }
    CellSet Bit(const Slot& slot) const { return CellSet{1} << IndexOf(slot); }

    bool NeedsWork(const Slot& slot) const {
        return slot.jelly || (session.field->profile.target == FieldTarget::Light && !slot.IsLit());
    }

    static bool IsUnderSugar(const Slot& slot) {
        for (const Slot* above = slot[Side::Top]; above; above = (*above)[Side::Top])
            if (above->Holds(ChipKind::Sugar)) return true;
        return false;
    }

    // Adds up what crushing this cell brings by itself. A goal chip on jelly is worth 30 + 8 = 38,
    // or 41 if a neighbour still needs work. A blocked cell counts its jelly and the block, but
    // not its chip.
    int Gain(const Slot& slot) const {
        if (slot.Colour() == Chip::noColour) return 0;
        int total = slot.jelly ? worth::floor : 0;
        if (slot.block) return total + worth::obstacle;
        total += session.countOfEachTargetCount[slot.Colour()] > 0 ? worth::goalChip : worth::chip;
        if (slot.Holds(ChipKind::Prism)) total += worth::prism;
        if (IsUnderSugar(slot)) total += worth::underSugar;
        if (std::ranges::any_of(slot.neighbours, [&](const Slot* beside) { return NeedsWork(*beside); }))
            total += worth::nearFloor;
        return total;
    }

    // The neighbours that a crush here would damage. They are kept as a set, not a sum, so that
    // Consider counts an obstacle once even when several crushed cells touch it.
    CellSet Hits(const Slot& slot) const {
        CellSet hit = 0;
        for (const Side side : QF::Util::Utils::allSlidesInThisGame) {
            const Slot* beside = slot[side];
            if (!beside || slot.block) continue;
            if (beside->Holds(ChipKind::Stone) || (beside->block && beside->block->CanBeCrushedByNearSlot(side)))
                hit |= Bit(*beside);
        }
        return hit;
    }

    // Weighs the move in `trail`, which crosses some cells and crushes those, or more.
    void Consider(CellSet crossed, CellSet crushed) {
        // A move that crosses a lit cell earns the floor value for each unlit cell it crushes: one
        // lit and three unlit cells give 90 before the gains.
        int value = crossed & lit ? worth::floor * std::popcount(crushed & ~lit) : 0;
        CellSet hit = 0;
        // Each round clears the lowest set bit, so the loop runs once for each crushed cell.
        for (CellSet rest = crushed; rest; rest &= rest - 1) {
            value += gain[std::countr_zero(rest)];
            hit |= hits[std::countr_zero(rest)];
        }
        value += worth::obstacle * std::popcount(hit);
        // On a tie the earlier move stays. The start value of -1 lets even a worthless move be
        // taken.
        if (value <= bestValue) return;
        bestValue = value;
        best = trail;
    }

    // Extends the line cell by cell and takes the cell off again on return, so `trail` always
    // matches `crossed`. The budget is tested last, so that only real extensions use it up.
    void TryLines(const Slot& slot, CellSet crossed) {
        crossed |= Bit(slot);
        trail.push_back(slot.cell);
        if (trail.size() > 1) Consider(crossed, crossed);
        for (const Slot* next : slot.neighbours)
            if (next->Colour() == slot.Colour() && !(crossed & Bit(*next)) && triesLeft-- > 0) TryLines(*next, crossed);
        trail.pop_back();
    }

    // Every triangle whose lowest corner is `start`, and whose edges run in those directions.
    void TryTriangles(const Slot& start, std::array<Side, 3> edges) {
        // A triangle of side 2 takes six steps, two along each edge, and its trail has seven cells
        // because the start comes again at the end.
        for (int side = 1; side < LevelProfile::maxSize; ++side) {
            trail.assign(1, start.cell);
            CellSet crossed = 0;
            const Slot* slot = &start;
            int step = 0;
            for (; step < 3 * side; ++step) {
                slot = (*slot)[edges[step / side]];
                if (!slot || slot->Colour() != start.Colour()) break;
                trail.push_back(slot->cell);
                crossed |= Bit(*slot);
            }
            // If the first edge breaks off, every larger triangle would break there too. A break
            // on a later edge proves nothing about larger ones, so the loop goes on.
            if (step < side) return;
            // A closed triangle crushes every chip of its colour on the board, not just those
            // crossed.
            if (step == 3 * side) Consider(crossed, ofColour[start.Colour()]);
        }
    }

    const Session& session;
    const std::vector<Slot>& slots;
    LevelProfile::Layer<int> gain{};
    LevelProfile::Layer<CellSet> hits{};
    std::array<CellSet, colourCount> ofColour{};
    CellSet lit = 0;

    Move trail;
    int triesLeft = 0;
    Move best;
    int bestValue = -1;
};

} // namespace

Move ChooseMove(const Session& session) {
    return MoveSearch(session).Best();
}

bool Settle(Session& session) {
    for (int step = 0; step < Steps(60); ++step) {
        if (session.IsPlayersTurn() || session.outcome != Outcome::Playing) return true;
        session.Step();
    }
    return false;
}

bool PlayMove(Session& session, const Move& move) {
    assert(move.size() > 1);
    for (int step = 0; step <= Steps(Session::sugarOrderSeconds); ++step) session.Step();
    session.Press(*session.field->GetSlot(move.front()));
    for (const Cell cell : move) session.path.DragOnto(*session.field->GetSlot(cell));
    return session.Release() && Settle(session);
}

BotGame PlayBotGame(const LevelProfile& level, std::uint64_t seed, int mostMoves) {
    Session session;
    // The session gets the generator's first number, not the seed itself.
    session.Reset(level, engine::Rng(seed).Next());
    const auto tutorial = TutorialSteps(level.level - 1);
    BotGame game{.seed = seed};

    bool going = Settle(session);
    while (going && session.IsPlayersTurn() && std::ssize(game.moves) < mostMoves) {
        const TutorialStep step = game.moves.size() < tutorial.size() ? tutorial[game.moves.size()] : TutorialStep();
        game.moves.push_back(step.path.empty() ? ChooseMove(session) : step.path);
        // A tutorial step that must collect something ends the game if its goal isn't met by then.
        going = PlayMove(session, game.moves.back()) && (!step.mustCollect || session.goals[*step.mustCollect].IsMet());
        // Buying moves whenever they run out is what carries the game past the level's limit.
        if (session.outcome == Outcome::OutOfMoves) session.AddBoughtMoves();
    }
    game.cleared = going && session.outcome == Outcome::Cleared;
    game.score = session.score;
    return game;
}

} // namespace match3
