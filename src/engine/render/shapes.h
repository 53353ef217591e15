#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

// The object's rectangle in one colour, its corners rounded by `radius`. A large radius makes a pill or a disc.
class Fill : public Drawable {
public:
    explicit Fill(Color fill = white, float radius = 0) : radius(radius) { color = fill; }

    float radius;

    void Draw(Painter& painter) override;
};

// The object's rectangle, blending from one colour at the top to another at the bottom.
class Gradient : public Drawable {
public:
    Gradient(Color top, Color bottom) : top(top), bottom(bottom) {}

    Color top;
    Color bottom;

    void Draw(Painter& painter) override;
};

// Round-ended strokes through the points, in the object's own units.
class Line : public Drawable {
public:
    explicit Line(float width = 1, Color stroke = white) : width(width) { color = stroke; }

    std::vector<Vec2> points;
    float width;
    bool closed = false;

    void Draw(Painter& painter) override;
};

// A convex outline, filled.
class Polygon : public Drawable {
public:
    explicit Polygon(std::vector<Vec3> outline = {}, Color fill = white) : outline(std::move(outline)) { color = fill; }

    std::vector<Vec3> outline;

    void Draw(Painter& painter) override;
};

} // namespace engine
