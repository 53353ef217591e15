/*
 * Finds winning shots by simulation and measures how easily a level is won by chance. Search is
 * the core: from a position it plays many candidate shots on the table and carries the best few
 * results on to the next shot. Solve runs it from the start and takes only wins that pass
 * ForgivesAHand, which itself starts further searches from slightly spoiled shots. These can share
 * one table because Play sets up the position it is given each time. Difficulty does no search and
 * plays random shots instead.
 */
#include "levels/ballshot/solver.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace ballshot {
namespace {

// One direction every 4 degrees.
constexpr int directions = 90;
constexpr std::array powers{1.f, 0.6f};
// Raising this finds more wins but costs time in proportion: with four balls and five stars left,
// each kept line already needs (5 + 90) * 4 * 2 = 760 plays.
constexpr std::size_t beamWidth = 3;

struct Line {
    Position position;
    Solution shots;
};

// Swapping opens after the first shot.
int ShootersAt(const Table& table, const Position& position) {
    return position.shotsTaken == 0 ? 1 : table.level.iBallCount;
}

// Straight at each star first, as a player would try, then all round.
std::vector<Shot> ShotsToTry(const Table& table, const Position& position) {
    std::vector<Shot> shots;
    const auto addDirection = [&](float degrees, int ball) {
        for (const float power : powers) shots.push_back(Aim(degrees, power, ball));
    };
    for (int ball = 0; ball < ShootersAt(table, position); ++ball) {
        for (int star = 0; star < table.level.iStarCount; ++star) {
            const engine::Vec2 way = engine::Vec2(table.level.StarPosition[star]) - position.balls[ball];
            // Stars already taken are skipped; the shift binds before the `&`, so this tests the
            // star's own bit.
            if (position.starsLeft >> star & 1) addDirection(engine::AngleOf(way), ball);
        }
    }
    for (int direction = 0; direction < directions; ++direction)
        for (int ball = 0; ball < ShootersAt(table, position); ++ball)
            addDirection(360.f * direction / directions, ball);
    return shots;
}

// The first winning line that `accept` takes.
std::optional<Solution> Search(Table& table, const Position& from, int mostShots, auto accept) {
    std::vector<Line> beam{{from}};
    for (int depth = 0; depth < mostShots; ++depth) {
        std::vector<Line> next;
        for (const Line& line : beam) {
            for (const Shot& shot : ShotsToTry(table, line.position)) {
                Line longer{table.Play(line.position, shot), line.shots};
                longer.shots.push_back(shot);
                // A win that is refused is dropped rather than extended. Wins are met in order of
                // depth, so a shorter accepted one is returned before any longer one is tried.
                if (!longer.position.Won()) {
                    next.push_back(std::move(longer));
                } else if (accept(longer.shots)) {
                    return longer.shots;
                }
            }
        }
        // Fewer stars left is better. Stability matters for ties, which keep the order of
        // ShotsToTry and so favour shots aimed straight at a star.
        std::ranges::stable_sort(next, {}, [](const Line& line) { return std::popcount(line.position.starsLeft); });
        next.resize(std::min(next.size(), beamWidth));
        beam = std::move(next);
    }
    return std::nullopt;
}

bool IsWinnable(Table& table, const Position& position) {
    // Counts against the level's move limit, not the length of the solution being tested. A won
    // position must be caught first, since with no moves left Search finds nothing.
    const int movesLeft = table.level.iMoveCount - position.shotsTaken;
    return position.Won() || Search(table, position, movesLeft, [](const Solution&) { return true; });
}

// Unlike Aim this keeps fractions of a stage unit, which are about the size of the slip.
std::array<Shot, 4> Slips(const Shot& shot) {
    constexpr Sling sling;
    // Inverts the scale used by Aim: the drag length that one whole unit of power takes up.
    constexpr float dragPerPower =
        (sling.maxSwipeLength - sling.minSwipeLength) / (1 - sling.minimumShootPower) * pixelsPerUnit;
    const auto slipped = [&](float degrees, float power) {
        const float length = glm::length(shot.drag) + power * dragPerPower;
        return Shot{shot.swapWith, engine::Direction(engine::AngleOf(shot.drag) + degrees) * length};
    };
    return {slipped(-1, 0), slipped(1, 0), slipped(0, -0.03f), slipped(0, 0.03f)};
}

bool WinsAtRandom(Table& table, engine::Rng rng) {
    Position position = table.Start();
    while (!position.Won() && position.shotsTaken < table.level.iMoveCount) {
        const int ball = rng.Below(ShootersAt(table, position));
        // Drawn in its own statement, as the order of two draws within one call's arguments would
        // be unspecified.
        const float degrees = rng.Range(0.f, 360.f);
        position = table.Play(position, Aim(degrees, rng.Range(Sling{}.minimumShootPower, 1.f), ball));
    }
    return position.Won();
}

} // namespace

float Difficulty(Table& table, int plays) {
    engine::Rng seeds(1);
    int wins = 0;
    // Each play gets its own generator, so the number of shots in one play cannot shift the next.
    // With 512 plays, 64 wins give 3, and no wins give log2(512 / 0.5) = 10, the highest result.
    for (int play = 0; play < plays; ++play) wins += WinsAtRandom(table, engine::Rng(seeds.Next()));
    return std::log2(plays / std::max<float>(wins, 0.5f));
}

bool ForgivesAHand(Table& table, const Solution& solution) {
    Position position = table.Start();
    for (const Shot& shot : solution) {
        // One slip at a time: the rest of the line is then played from the unspoiled shot. If the
        // solution uses up the last move, each slip of that final shot must itself win.
        for (const Shot& slip : Slips(shot))
            if (!IsWinnable(table, table.Play(position, slip))) return false;
        position = table.Play(position, shot);
    }
    return position.Won();
}

std::optional<Solution> Solve(Table& table, int mostShots) {
    return Search(table, table.Start(), mostShots, [&](const Solution& shots) { return ForgivesAHand(table, shots); });
}

} // namespace ballshot
