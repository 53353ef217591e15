#pragma once

#include <cstdint>
#include <vector>

#include "games/match3/rules/session.h"

namespace match3 {

// The cells that a finger crosses in one move. A triangle ends on its first cell again.
using Move = std::vector<Cell>;

// What a sensible player would do now: the path or triangle that does most for the goals still open. It looks at the
// board only, never at the chips to come nor at the moves left.
Move ChooseMove(const Session& session);

// Runs the session until it waits for the player or has an outcome. Returns false if that never happens.
bool Settle(Session& session);

// Thinks long enough for any sugar that is due to be ordered, draws the move and lets it play out.
bool PlayMove(Session& session, const Move& move);

struct BotGame {
    std::uint64_t seed = 0; // Of the shared generator as the level begins.
    bool cleared = false;   // Perhaps only with more moves than the level allows.
    std::vector<Move> moves;
    int score = 0;

    bool WinsWithin(int moveLimit) const { return cleared && std::ssize(moves) <= moveLimit; }
};

// Plays one game without boosters, following the tutorial where there is one, and goes on past the level's move limit
// for up to `mostMoves`, so that one game tells what any limit would have done.
BotGame PlayBotGame(const LevelProfile& level, std::uint64_t seed, int mostMoves);

} // namespace match3
