#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

// Flat outlines, as the mesher turns and extrudes them. The inside is on the left of the way they run.
namespace engine {

struct OutlinePoint {
    Vec2 position{};
    Vec2 normal{};
};

struct Rounding {
    float reach = 0; // How far from a corner its curve starts; at most half of either side.
    int steps = 1;
    bool closed = false;
};

// Reads pairs of numbers, drops repeated points, and turns the outline anticlockwise.
std::vector<Vec2> TidyOutline(std::span<const float> coordinates);

// Every corner becomes steps + 1 points. An open outline keeps its two ends.
std::vector<OutlinePoint> RoundCorners(std::span<const Vec2> corners, Rounding rounding);

// The closed outline with each side moved inwards.
std::vector<Vec2> InsetOutline(std::span<const Vec2> corners, float distance);

// Always gives size - 2 triangles, so that even an outline that crosses itself makes a closed solid.
std::vector<glm::uvec3> Triangulate(std::span<const OutlinePoint> outline);

} // namespace engine
