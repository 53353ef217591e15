#pragma once

#include "engine/core/math.h"

namespace Knotwhirl::Utils::CoreUtil {

// 1 for a left turn, -1 for a right turn, and 0 for three points in a row.
inline int CounterClockWise(engine::Vec2 p, engine::Vec2 q, engine::Vec2 r) {
    const float area = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    return (area > 0) - (area < 0);
}

// Whether the segments ab and cd properly cross. Sharing an end, touching and overlapping do not count.
inline bool LineIntersection(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
    return CounterClockWise(a, b, c) * CounterClockWise(a, b, d) < 0 &&
           CounterClockWise(c, d, a) * CounterClockWise(c, d, b) < 0;
}

} // namespace Knotwhirl::Utils::CoreUtil
