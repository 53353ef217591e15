#pragma once

#include "engine/core/math.h"
#include "global/enums.h"

namespace RB {

using QF::Global::DEFINE::DIR;

// Sideways takes a clearly sideways swipe, since a thumb's upward swipe curves.
inline DIR SwipeDirection(engine::Vec2 travel) {
    if (glm::abs(travel.x) > glm::abs(3 * travel.y)) return travel.x < 0 ? DIR::LEFT : DIR::RIGHT;
    return travel.y > 0 ? DIR::UP : DIR::DOWN;
}

inline engine::Vec2 StepOf(DIR direction) {
    switch (direction) {
        case DIR::LEFT: return {-1, 0};
        case DIR::RIGHT: return {1, 0};
        case DIR::UP: return {0, 1};
        case DIR::DOWN: return {0, -1};
        default: return {};
    }
}

// Where a knocked pin sparkles, from its centre: across a row on the side that the ball comes from, along a column on
// the side that it goes on to.
inline engine::Vec2 PinHitOffset(DIR direction) {
    const engine::Vec2 step = StepOf(direction);
    return engine::Vec2(-step.x, step.y) / 2.f;
}

// Where a cell is under the board builder's object.
inline engine::Vec2 CellCentre(engine::Vec2 cell) {
    return cell - engine::Vec2(2, 2.5f);
}

} // namespace RB
