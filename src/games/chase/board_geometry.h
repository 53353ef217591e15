#pragma once

#include "engine/scene/object.h"
#include "games/chase/rules/grid.h"

namespace Game::Chaser {

// Board units from a cell to the next.
inline constexpr engine::Vec2 cellPitch{145, 155};
// Board units to a pixel of the drawings.
inline constexpr float artScale = 0.93f;
// The ground is seen at a slant, so what lies on it is this much flatter than it is wide.
inline constexpr float groundSlant = 0.64f;

// Draw orders within the board. Whoever stands is drawn by row, from `standing` up, the nearest last.
namespace layer {
inline constexpr int islands = 0, bridges = 1, marks = 2, floors = 3, selectors = 4, standing = 10, badges = 20,
                     effects = 50, hand = 60;
}

int StandingOrder(Cell cell);

// Degrees anticlockwise from the right.
float DegreesOf(Direction direction);

// Where the cells of a board lie: the middle of their bounding box is at the origin.
class BoardGeometry {
public:
    explicit BoardGeometry(CellSet cells);

    engine::Vec2 PositionOf(Cell cell) const;
    engine::Vec2 MiddleOf(Line line) const { return (PositionOf(line.from) + PositionOf(line.to)) / 2.f; }

    // The islands, with headroom for those who stand on them.
    engine::Rect Bounds() const;

private:
    engine::Rect span; // In columns and rows.
};

// Keeps its object's board as large as fits between the top bar and the bottom buttons, at any height of stage.
class BoardFit : public engine::Component {
public:
    BoardFit(float topMargin, float bottomMargin) : topMargin(topMargin), bottomMargin(bottomMargin) {}

    void Show(CellSet cells);
    void Update() override;

private:
    float topMargin, bottomMargin;
    engine::Rect bounds{{-1, -1}, {1, 1}};
};

} // namespace Game::Chaser
