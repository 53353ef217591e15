#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace levels::untangle {

using engine::Vec2;
using Pair = std::pair<int, int>;

// Points and the lines that join them.
struct Drawing {
    std::vector<Vec2> places; // By point.
    std::vector<Pair> lines;

    int Size() const { return static_cast<int>(places.size()); }
    int Crossings() const;
    // How badly lines pass under points that are not their own; 0 when none comes near one.
    float Clutter() const;
    // What makes it unfit to be a finished figure; empty when nothing does.
    std::string Fault() const;
    // Such as "hub" and "loose end".
    std::vector<std::string> Ideas() const;
};

// One line of figures.txt: what a level looks like when it is solved. Its points are in reading order.
struct Figure {
    std::string name;
    int swaps = 0;
    Drawing drawing;
};

// Throws engine::DataError for a line that is missing or malformed, or whose drawing has a fault.
Figure LoadFigure(int level);

} // namespace levels::untangle
