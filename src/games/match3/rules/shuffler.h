#pragma once

#include <optional>
#include <utility>

#include "games/match3/rules/field.h"

namespace match3 {

// Two touching chips of one colour, if the board has any.
std::optional<std::pair<Cell, Cell>> FindMatching(const Field& field);

// One shuffle: after a pause the chips gather in the middle, are mixed until two like ones touch, and spread again.
class Shuffler {
public:
    enum class Phase { Waiting, Gathering, Mixing, Spreading, Done };

    void Step(Field& field);

    Phase phase = Phase::Waiting;
    float gathered = 0; // From 0, in their cells, to 1, in the middle.

private:
    void Mix(Field& field);

    int stepsToWait = Steps(0.5f);
    int passes = 0;
};

} // namespace match3
