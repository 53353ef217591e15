/*
 * Turns cells into board positions around the origin, and scales and moves the board to fit the
 * stage, again at each update.
 */
#include "games/chase/board_geometry.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace Game::Chaser {

using engine::Rect;
using engine::Vec2;

int StandingOrder(Cell cell) {
    return layer::standing + gridRows - RowOf(cell);
}

float DegreesOf(Direction direction) {
    constexpr float degrees[] = {90, -90, 180, 0, 0};
    return degrees[static_cast<int>(direction)];
}

// The span starts inside out, so the first cell's point replaces both corners.
BoardGeometry::BoardGeometry(CellSet cells) : span{{gridColumns, gridRows}, {0, 0}} {
    for (const Cell cell : cells) {
        const Vec2 point(ColumnOf(cell), RowOf(cell));
        span = span.Union({point, point});
    }
}

Vec2 BoardGeometry::PositionOf(Cell cell) const {
    // Two cells side by side in columns 0 and 1 have their centre at 0.5, so they lie at x = -72.5
    // and 72.5.
    return (Vec2(ColumnOf(cell), RowOf(cell)) - span.Centre()) * cellPitch;
}

Rect BoardGeometry::Bounds() const {
    const Vec2 half = span.Size() / 2.f * cellPitch;
    return {-half - Vec2(72, 85), half + Vec2(72, 112)};
}

void BoardFit::Show(CellSet cells) {
    bounds = BoardGeometry(cells).Bounds();
    Update();
}

void BoardFit::Update() {
    constexpr float sideMargin = 20, largest = 1.3f;
    const Vec2 half = engine::StageSize() / 2.f;
    const Rect room{{sideMargin - half.x, bottomMargin - half.y}, {half.x - sideMargin, half.y - topMargin}};
    const Vec2 fits = room.Size() / bounds.Size();
    // The tighter direction decides, so nothing sticks out; small boards stop growing at 1.3.
    const float scale = std::min({fits.x, fits.y, largest});
    object->SetScale(scale);
    object->MoveTo(room.Centre() - bounds.Centre() * scale);
}

} // namespace Game::Chaser
