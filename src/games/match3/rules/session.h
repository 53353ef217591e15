#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "games/match3/rules/goals.h"
#include "games/match3/rules/path.h"
#include "games/match3/rules/shuffler.h"

namespace match3 {

enum class Outcome { Playing, Cleared, OutOfMoves, Stuck };

// The rules of one level from its first chip to its outcome: moves, turn ends, goals and boosters. The game screen
// and the level tool's bot both play this.
class Session : public SessionCounters {
public:
    static constexpr int boughtMoves = 5;
    // The board must stand still this long before sugar that is due is ordered from the generators.
    static constexpr float sugarOrderSeconds = 1;

    static constexpr float innerCrushSeconds = 1; // From the release of a triangle.

    Session() = default;
    Session(const Session&) = delete;

    std::unique_ptr<Field> field;
    std::vector<Goal> goals;
    Path path;
    std::optional<Shuffler> shuffler;
    Outcome outcome = Outcome::Playing;

    // Forgets everything about the last level and builds this one.
    void Reset(const LevelProfile& level, std::uint64_t seed);
    void RemoveField();

    // Runs one logic step.
    void Step();

    // The last turn is over, and the level is not.
    bool IsPlayersTurn() const { return field && outcome == Outcome::Playing && turn.phase == Phase::Idle; }
    // The cells inside the last triangle, from its release until they are crushed.
    const std::vector<Slot*>& DoomedSlots() const { return turn.TriangleInSlot; }
    int UsedMoves() const { return field ? field->profile.moveCount - movesCount : 0; }

    // These four act only on the player's turn. Press begins `path`; Release plays it, and returns whether it was long
    // enough to take a move.
    void Press(Slot& slot);
    bool Release();
    // Returns whether there was anything to hit. With `wholeCell` even an obstacle's or a special chip's cell is
    // crushed as a path would crush it.
    bool Hammer(Slot& slot, bool wholeCell = false);
    void Shuffle();

    // Play goes on after OutOfMoves.
    void AddBoughtMoves();

private:
    enum class Phase { Idle, Settling, Shuffling };

    struct Turn {
        Phase phase = Phase::Idle;
        int quietSteps = 0;
        bool DidMove = false;              // Fire, bombs and glass boxes are due a turn.
        std::vector<Slot*> TriangleInSlot; // Crushed when stepsToInnerCrush runs out.
        int stepsToInnerCrush = 0;
    };

    struct SugarOrders {
        int pending = 0;
        int idleSteps = 0;
    };

    void ReleaseLine(const Path& line);
    void ReleaseTriangle(const Path& loop);
    void nextTurn();
    void BeginTurnEnd();

    bool StepInnerCrush();
    void StepSugar();
    void OrderSugarIfDue();
    void StepShuffle();
    void isEndPlay(bool busy);
    void OnSettled();
    void Judge();
    void ShowLosePopup() { outcome = Outcome::Stuck; }
    void CheckGoals();
    bool GoalsAreMet() const;

    Turn turn;
    SugarOrders sugar;
};

} // namespace match3
