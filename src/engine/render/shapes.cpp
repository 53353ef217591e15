/*
 * Each shape turns its fields into painter calls in the object's own units, centred on its origin
 * where it uses the object's size.
 */
#include "engine/render/shapes.h"

#include "engine/render/painter.h"

namespace engine {

void Fill::Draw(Painter& painter) {
    painter.FillRounded(object->Bounds(), radius);
}

void Gradient::Draw(Painter& painter) {
    const Vec2 half = object->Size() / 2.f;
    const Corner corners[] = {{{-half.x, half.y, 0}, {}, top},
                              {{-half.x, -half.y, 0}, {}, bottom},
                              {{half.x, -half.y, 0}, {}, bottom},
                              {{half.x, half.y, 0}, {}, top}};
    // Two triangles share the diagonal from top left to bottom right.
    constexpr std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    painter.DrawTriangles(nullptr, corners, indices);
}

void Line::Draw(Painter& painter) {
    for (std::size_t i = 1; i < points.size(); ++i) painter.DrawLine(points[i - 1], points[i], width);
    // Closing needs three points; with two it would stroke the same segment again.
    if (closed && points.size() > 2) painter.DrawLine(points.back(), points.front(), width);
}

void Polygon::Draw(Painter& painter) {
    if (outline.size() >= 3) painter.FillPolygon(outline);
}

} // namespace engine
