/*
 * Runs a level as turns. Release or Hammer crushes cells and starts the settling; Step then moves
 * the field until it has been quiet long enough, lets fire and the field's turn-end effects act,
 * waits for quiet again, and judges. Judging hands the turn back to the player, ends the level or
 * starts a shuffle.
 */
#include "games/match3/rules/session.h"

#include <algorithm>
#include <utility>

namespace match3 {
namespace {

constexpr int quietStepsBeforeTurnEnd = Steps(0.05f);

} // namespace

void Session::Reset(const LevelProfile& level, std::uint64_t seed) {
    RemoveField();
    movesCount = level.moveCount;
    timeLeft = level.duraction;
    isPlaying = true;
    if (level.targetColorCount != 0) countOfEachTargetCount = level.countOfEachTargetCount;
    if (level.target == FieldTarget::SugarDrop) {
        targetSugarDropsCount = level.targetSugarDropsCount;
        targetSugarDrops = sugar.pending = level.targetSugarDrops;
    }
    field = std::make_unique<Field>(level, *this, seed);
    goals = ListGoals(*field);
    OrderSugarIfDue();
    // The first chips drop in like any others, and may well leave the board stuck.
    turn.phase = Phase::Settling;
}

void Session::RemoveField() {
    // Clears only the base class's counters. The path and the turn hold pointers to slots, so they
    // are emptied before the field goes.
    static_cast<SessionCounters&>(*this) = {};
    path = {};
    turn = {};
    sugar = {};
    goals.clear();
    shuffler.reset();
    outcome = Outcome::Playing;
    field.reset();
}

void Session::Press(Slot& slot) {
    if (IsPlayersTurn() && slot.GetChip()) path = {.pressedSlot = {&slot}};
}

bool Session::Release() {
    // Taken out first, so the path is gone even when the release is refused.
    const Path released = std::exchange(path, {});
    if (!IsPlayersTurn() || released.pressedSlot.size() < 2) return false;
    if (released.isTriangle())
        ReleaseTriangle(released);
    else
        ReleaseLine(released);
    nextTurn();
    return true;
}

void Session::ReleaseLine(const Path& line) {
    // Read before anything is crushed. One lit cell is enough for GetNewLight to be called on the
    // whole path.
    const bool lit = line.IsLit();
    for (Slot* slot : line.pressedSlot) {
        slot->CrushChip();
        if (lit) field->GetNewLight(*slot);
    }
}

void Session::ReleaseTriangle(const Path& loop) {
    // Read now, because the path's first slot, which supplies the colour, is itself crushed below.
    const int colour = loop.Colour();
    const bool lit = loop.IsLit();
    // Chips of another colour inside the triangle wait for the inner crush. Those of its own
    // colour go at once, wherever they are on the board.
    for (Slot& slot : field->slots)
        if (slot.GetChip() && slot.Colour() != colour && loop.triangle->Encloses(slot.cell))
            turn.TriangleInSlot.push_back(&slot);
    if (!turn.TriangleInSlot.empty()) turn.stepsToInnerCrush = Steps(innerCrushSeconds);

    for (Slot& slot : field->slots) {
        if (slot.Colour() != colour) continue;
        slot.CrushChip();
        setScore(loop.triangle->Score(field->BaseScore(colour)));
        if (lit) field->GetNewLight(slot);
    }
}

void Session::nextTurn() {
    firstChipGeneration = false;
    movesCount = std::max(movesCount - 1, 0);
    BeginTurnEnd();
}

bool Session::Hammer(Slot& slot, bool wholeCell) {
    // A chip that is not destroyable refuses the hit, even if its cell has a block. Without a chip
    // there must be a block.
    if (!IsPlayersTurn() || (slot.GetChip() ? !slot.GetChip()->destroyable : !slot.block)) return false;
    if (wholeCell || slot.Colour() != Chip::noColour) {
        slot.CrushChip();
        if (wholeCell && !slot.GetChip() && slot.block) {
            field->BlockCrush(slot);
            slot.block->BlockCrush();
        }
    } else if (slot.GetChip()) {
        slot.GetChip()->DestroyChip();
    } else {
        slot.block->BlockCrush();
    }
    // Bypasses nextTurn, so a hammer costs no move but still gives fire and bombs their turn.
    BeginTurnEnd();
    return true;
}

void Session::BeginTurnEnd() {
    EventCounter();
    turn.DidMove = true;
    turn.phase = Phase::Settling;
    turn.quietSteps = 0;
}

void Session::Shuffle() {
    if (!IsPlayersTurn()) return;
    path = {};
    shuffler.emplace();
    turn.phase = Phase::Shuffling;
}

void Session::AddBoughtMoves() {
    movesCount += boughtMoves;
    if (outcome == Outcome::OutOfMoves) outcome = Outcome::Playing;
}

void Session::Step() {
    if (!field) return;
    StepSugar();
    if (turn.phase == Phase::Idle) return;
    if (turn.phase == Phase::Shuffling) return StepShuffle();

    const bool crushPending = StepInnerCrush();
    // The field stands first in the test, so it steps even while an inner crush is pending.
    const bool busy = field->Step() || crushPending;
    CheckGoals();
    isEndPlay(busy);
}

// The turn-end check starts once the board has stood still for a moment.
void Session::isEndPlay(bool busy) {
    turn.quietSteps = busy ? 0 : turn.quietSteps + 1;
    if (turn.quietSteps == quietStepsBeforeTurnEnd) OnSettled();
}

bool Session::StepInnerCrush() {
    if (turn.stepsToInnerCrush == 0) return false;
    if (--turn.stepsToInnerCrush == 0) {
        for (Slot* slot : std::exchange(turn.TriangleInSlot, {})) slot->CrushChip();
        // Or the blocks that this hit would shrug off the next move.
        EventCounter();
    }
    return true;
}

void Session::StepSugar() {
    sugar.idleSteps = CanIWait() ? sugar.idleSteps + 1 : 0;
    if (sugar.idleSteps <= Steps(sugarOrderSeconds)) return;
    sugar.idleSteps = 0;
    OrderSugarIfDue();
}

// The sugar is spread evenly over the first three fifths of the level's moves.
void Session::OrderSugarIfDue() {
    if (sugar.pending == 0) return;
    const std::int64_t total = field->profile.targetSugarDrops;
    // With 30 moves and 6 pieces, the first is due at 30 moves left, the fourth (3 pending) at 21
    // and the last (1 pending) at 15. The total is not zero here, since pending starts out equal
    // to it.
    const double movesWhenDue = field->profile.moveCount * (3. * sugar.pending + 2 * total) / (5 * total);
    if (movesCount > movesWhenDue) return;
    --sugar.pending;
    ++creatingSugarTask;
}

void Session::StepShuffle() {
    shuffler->Step(*field);
    if (shuffler->phase != Shuffler::Phase::Done) return;
    shuffler.reset();
    turn.phase = Phase::Idle;
    if (!FindMatching(*field))
        ShowLosePopup();
    else if (movesCount == 0)
        outcome = Outcome::OutOfMoves;
}

// The level is judged only once fire, bombs and glass boxes have acted, since each can meet a goal or leave the board
// without a move.
void Session::OnSettled() {
    turn.quietSteps = 0;
    // The first pass after a move clears DidMove and lets fire and the field act, with the phase
    // still Settling; the next finds it false and judges. Met goals go straight to judging, and so
    // does the opening drop, which leaves DidMove unset.
    if (!std::exchange(turn.DidMove, false) || GoalsAreMet()) return Judge();
    Weed::Grow(*field);
    field->OnTurnOver();
}

void Session::Judge() {
    // Must come before Shuffle, which does nothing unless the phase is Idle.
    turn.phase = Phase::Idle;
    if (GoalsAreMet())
        outcome = Outcome::Cleared;
    else if (FindMatching(*field))
        outcome = movesCount == 0 ? Outcome::OutOfMoves : Outcome::Playing;
    else if (field->IsMatchPossible())
        Shuffle();
    else
        ShowLosePopup();
}

void Session::CheckGoals() {
    for (Goal& goal : goals) goal.done = CountDone(goal, *field);
}

// A level without goals still asks for one move.
bool Session::GoalsAreMet() const {
    // all_of holds for an empty list, so a level without goals needs its own test.
    return goals.empty() ? !firstChipGeneration : std::ranges::all_of(goals, &Goal::IsMet);
}

} // namespace match3
