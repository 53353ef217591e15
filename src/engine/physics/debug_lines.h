#pragma once

#include <vector>

#include "engine/core/color.h"

class b2World;

namespace engine {

struct DebugLine {
    Vec2 from, to;
    Color color;
};

// The outlines, joints, centres of mass and contact points of a Box2D world, in its own units.
std::vector<DebugLine> DebugLines(b2World& world);

} // namespace engine
