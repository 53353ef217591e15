/*
 * Ties a line to its two points and keeps its thread stretched between them. The points hold the
 * line in turn and call Redraw as they move.
 */
#include "games/untangle/line.h"

namespace Knotwhirl::Game {

void Line::Initialize(const Data::KnotwhirlMapLineData& data, IPoint& startPoint, IPoint& endPoint) {
    index = data.Index;
    start = startPoint;
    end = endPoint;
    Redraw();
    startPoint.AddConnectedLine(*this);
    endPoint.AddConnectedLine(*this);
    UpdateCrossState(false);
}

void Line::UpdateCrossState(bool crossed) {
    _crossed = _spriteRenderer->striped = crossed;
    _spriteRenderer->dye = crossed ? _crossedStateColor : _originalStateColor;
}

void Line::Redraw() {
    StretchBetween(*object, start->Position(), end->Position());
}

void StretchBetween(engine::Object& object, engine::Vec2 from, engine::Vec2 to) {
    object.MoveTo((from + to) / 2.f);
    // The length lies along y, hence the 90: a line towards +x turns by -90, one straight up by 0.
    object.rotation.z = engine::AngleOf(to - from) - 90;
    object.scale = {1, glm::distance(from, to), 1};
}

} // namespace Knotwhirl::Game
