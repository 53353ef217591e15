/*
 * Keeps a lawn as sets of cells, one bit each at x + y * stride, and answers questions about it by
 * sliding the ball. Moves collects every slide reachable from the start, and Explore and
 * HasDeadEnd draw their conclusions from it; Solve searches for a short series of swipes. All of
 * them rest on Slide, which needs a closed border of walls.
 */
#include "levels/pinsweep/lawn.h"

#include <algorithm>
#include <unordered_set>

namespace levels::pinsweep {
namespace {

constexpr std::string_view blockLetters = ".#o*"; // By LevelProfileRb::Block.

// The cells of the ball and of pins are open too; only a wall closes one.
void Put(Lawn& lawn, int cell, int block) {
    lawn.open[cell] = block != LevelProfileRb::wall;
    lawn.pins[cell] = block == LevelProfileRb::pin;
    if (block == LevelProfileRb::ball) lawn.ball = cell;
}

int BlockAt(const Lawn& lawn, int cell) {
    if (!lawn.open[cell]) return LevelProfileRb::wall;
    return cell == lawn.ball ? LevelProfileRb::ball : lawn.pins[cell] ? LevelProfileRb::pin : LevelProfileRb::floor;
}

struct Move {
    int from, to;
};

// Every slide that can be made, in the order the resting places are found.
std::vector<Move> Moves(const Lawn& lawn, Reach& reach) {
    std::vector<Move> moves;
    std::vector<int> stops = {lawn.ball};
    Cells seen = Cells().set(lawn.ball);
    reach.swept = seen;
    // The list grows while it is walked, which makes it a queue. An index stays valid when
    // push_back moves the elements, where an iterator would not.
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const std::size_t before = moves.size();
        for (const int step : steps) {
            const int to = lawn.Slide(stops[i], step, reach.swept);
            if (to != stops[i]) moves.push_back({stops[i], to});
            if (!seen[to]) stops.push_back(to);
            seen[to] = true;
        }
        // A stop counts as a fork if at least three directions move the ball.
        reach.forks += moves.size() - before >= 3;
    }
    reach.stops = stops.size();
    return moves;
}

struct Attempt {
    int ball;
    Cells pins;
    std::size_t pinsLeft;
    std::string swipes;
};

} // namespace

Lawn Lawn::From(const LevelProfileRb& profile) {
    Lawn lawn{profile.width, profile.height};
    for (int y = 0; y < lawn.height; ++y) {
        for (int x = 0; x < lawn.width; ++x) Put(lawn, x + y * stride, profile.GetBlock(x, y));
    }
    return lawn;
}

Lawn Lawn::From(const std::vector<std::string>& rows) {
    Lawn lawn{static_cast<int>(rows[0].size()) + 2, static_cast<int>(rows.size()) + 2};
    // The drawing's last row becomes y = 1: of five rows, y = 1 reads rows[4] and y = 5 reads
    // rows[0]. Cells of the border are never set and so remain walls. All rows need the length of
    // the first.
    for (int y = 1; y < lawn.height - 1; ++y) {
        for (int x = 1; x < lawn.width - 1; ++x)
            Put(lawn, x + y * stride, blockLetters.find(rows[rows.size() - y][x - 1]));
    }
    return lawn;
}

LevelProfileRb Lawn::ToProfile(int level) const {
    LevelProfileRb profile{level, level, width, height, static_cast<int>(pins.count())};
    profile.block.resize(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) profile.SetBlock(x, y, BlockAt(*this, x + y * stride));
    }
    return profile;
}

// The starting cell isn't marked as passed, and a blocked step returns it unchanged. Nothing but a
// wall ends the loop.
int Lawn::Slide(int from, int step, Cells& passed) const {
    while (open[from + step]) passed[from += step] = true;
    return from;
}

Reach Explore(const Lawn& lawn) {
    Reach reach;
    const std::vector<Move> moves = Moves(lawn, reach);
    Cells leadsBack = Cells().set(lawn.ball);
    // Spreads backwards from the start along the slides, and repeats until a pass adds no stop.
    // Stops still missing then can't get back to the start.
    for (bool grew = true; std::exchange(grew, false);) {
        for (const auto [from, to] : moves) {
            if (leadsBack[to] && !leadsBack[from]) leadsBack[from] = grew = true;
        }
    }
    reach.oneWays = reach.stops - leadsBack.count();
    return reach;
}

bool HasDeadEnd(const Lawn& lawn) {
    Reach fromStart;
    return std::ranges::any_of(Moves(lawn, fromStart), [elsewhere = lawn](const Move& move) mutable {
        // Puts the ball where a slide ends and explores anew. All of the lawn's pins have to be
        // within reach from there, including those it could have swept on its way.
        elsewhere.ball = move.to;
        return (elsewhere.pins & ~Explore(elsewhere).swept).any();
    });
}

std::string Solve(const Lawn& lawn, int beamWidth) {
    std::vector<Attempt> beam = {{lawn.ball, lawn.pins, lawn.pins.count(), ""}};
    std::unordered_set<std::size_t> seen;
    // A round adds one swipe to every attempt, so those in the beam are equally long. The front
    // one has the fewest pins left, so it alone tells when the lawn is done.
    while (!beam.empty() && beam.front().pinsLeft > 0) {
        std::vector<Attempt> next;
        for (const Attempt& attempt : beam) {
            for (std::size_t way = 0; way < steps.size(); ++way) {
                Cells passed;
                const int to = lawn.Slide(attempt.ball, steps[way], passed);
                const Cells pins = attempt.pins & ~passed;
                // Drops swipes that don't move the ball and positions met in this or an earlier
                // round, which also lets the beam run empty on a lawn that can't be finished.
                if (to == attempt.ball || !seen.insert(std::hash<Cells>()(pins) + to).second) continue;
                next.push_back({to, pins, pins.count(), attempt.swipes + swipeLetters[way]});
            }
        }
        // A stable sort keeps ties in the order they were found, so the same lawn gives the same
        // swipes.
        std::ranges::stable_sort(next, {}, &Attempt::pinsLeft);
        next.resize(std::min<std::size_t>(next.size(), beamWidth));
        beam = std::move(next);
    }
    // Empty if the search failed, and also if there were no pins to begin with.
    return beam.empty() ? "" : beam.front().swipes;
}

std::string Fingerprint(const Lawn& lawn) {
    std::vector<std::string> views;
    // The bits of the view mirror x, mirror y and swap rows with columns, which makes all eight
    // turns and reflections. The smallest text is the same for each of them. Ball and pins are
    // left out, so boards that differ only in those count as equal.
    for (int view = 0; view < 8; ++view) {
        const bool turned = view & 4;
        std::string& text = views.emplace_back();
        for (int row = 0; row < (turned ? lawn.width : lawn.height); ++row, text += '/') {
            for (int column = 0; column < (turned ? lawn.height : lawn.width); ++column) {
                const int x = turned ? row : column, y = turned ? column : row;
                text += lawn.open[(view & 1 ? lawn.width - 1 - x : x) + (view & 2 ? lawn.height - 1 - y : y) * stride]
                            ? '.'
                            : '#';
            }
        }
    }
    return std::ranges::min(views);
}

} // namespace levels::pinsweep
