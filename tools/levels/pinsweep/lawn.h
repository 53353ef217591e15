#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "games/pinsweep/level_record.h"

namespace levels::pinsweep {

// A cell is x + y * stride, on a grid that includes the border.
inline constexpr int stride = LevelProfileRb::maxSize;
using Cells = std::bitset<stride * stride>;

// In the order of DIR.
inline constexpr std::array<int, 4> steps = {-1, 1, stride, -stride};
inline constexpr std::string_view swipeLetters = "LRUD";

// A board as the level tools see it.
struct Lawn {
    int width = 0;
    int height = 0;
    Cells open;
    Cells pins;
    int ball = 0;

    static Lawn From(const LevelProfileRb& profile);
    // Rows from the top, without the border: '#' hedge, 'o' ball, '*' pin, '.' bare sand.
    static Lawn From(const std::vector<std::string>& rows);
    LevelProfileRb ToProfile(int level) const;

    // Where a ball at that cell comes to rest; `passed` gains the cells on the way.
    int Slide(int from, int step, Cells& passed) const;
};

struct Reach {
    Cells swept; // Every cell that some sequence of swipes passes over.
    int stops = 0;
    int oneWays = 0; // Resting places from which the start cannot be regained.
    int forks = 0;   // Resting places with three or four ways on.
};

Reach Explore(const Lawn& lawn);

// Whether the ball can come to rest somewhere from which a pin is out of reach.
bool HasDeadEnd(const Lawn& lawn);

// The fewest swipes found by a beam of that width, as letters; empty when it finds no way.
std::string Solve(const Lawn& lawn, int beamWidth);

// The same for a board and for its mirror images and turns.
std::string Fingerprint(const Lawn& lawn);

} // namespace levels::pinsweep
