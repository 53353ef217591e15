/*
 * Draws the board's tray as flat and upright polygons in cell units, with the sand at z 0 and
 * smaller z nearer the camera. Every measure of the frame is a multiple of one width, so the
 * rails, shades and posts grow together. The faces are painted from the back forwards: the shade
 * on the lawn, the sand, then the wood.
 */
#include "games/pinsweep/tray.h"

#include "engine/render/painter.h"

namespace RB::Main {

using namespace engine;

namespace {

constexpr Color lightSand = Rgb(0xF7D08C), darkSand = Rgb(0xEFC078), sandShade = Rgb(0x9A5A30, 0.16f);
constexpr Color woodTop = Rgb(0xD8965A), woodShine = Rgb(0xEDB97E), woodSide = Rgb(0xB87240), woodDark = Rgb(0x9E5832);
constexpr Color lawnShade = Rgb(0x1F5A28, 0.09f);

void FillFlat(Painter& painter, const Rect& rect, float z, Color color) {
    const Vec3 corners[] = {{rect.min, z}, {rect.max.x, rect.min.y, z}, {rect.max, z}, {rect.min.x, rect.max.y, z}};
    painter.FillPolygon(corners, color);
}

void FillUpright(Painter& painter, Vec2 from, Vec2 to, float bottom, float top, Color color) {
    const Vec3 corners[] = {{from, bottom}, {to, bottom}, {to, top}, {from, top}};
    painter.FillPolygon(corners, color);
}

} // namespace

float Tray::FrameWidthFor(Vec2 cells) {
    // The minimum holds up to 8 cells across; 10 cells give 0.42.
    return glm::max(narrowestFrame, 0.042f * cells.x);
}

// The middles of the frame's four corners at the height of its top, going round from the near left
// one.
std::array<Vec3, 4> Tray::PostPlaces() const {
    const float width = FrameWidthFor(cells), z = -0.7f * width;
    const Vec2 low(-width / 2), high = Vec2(cells) + width / 2;
    return {Vec3(low, z), Vec3(high.x, low.y, z), Vec3(high, z), Vec3(low.x, high.y, z)};
}

void Tray::Draw(Painter& painter) {
    const float width = FrameWidthFor(cells);
    // The three translucent layers overlap, so the shade is darkest beside the frame and fades
    // outwards.
    for (const float spread : {0.2f, 0.45f, 0.7f}) {
        const Vec2 drift(0.25f * width, -0.5f * width), grown(width * (1 + spread));
        FillFlat(painter, {drift - grown, Vec2(cells) + drift + grown}, width / 2, lawnShade);
    }
    DrawSand(painter);
    DrawFrame(painter);
}

void Tray::DrawSand(Painter& painter) const {
    const Vec2 size = cells;
    // Reaches 0.1 under the wood, so that no gap shows at the edge.
    FillFlat(painter, {Vec2(-0.1f), size + 0.1f}, 0, lightSand);
    for (int y = 0; y < cells.y; ++y) {
        // Darkens the cells whose x + y is even.
        for (int x = y % 2; x < cells.x; x += 2) FillFlat(painter, {{x, y}, {x + 1, y + 1}}, 0, darkSand);
    }
    const float shade = FrameWidthFor(cells) / 2;
    FillFlat(painter, {{0, size.y - shade}, size}, 0, sandShade);
    // Stops short of the far strip, or the corner would be shaded twice.
    FillFlat(painter, {{}, {shade, size.y - shade}}, 0, sandShade);
}

void Tray::DrawFrame(Painter& painter) const {
    const float width = FrameWidthFor(cells), top = -0.7f * width;
    const Vec2 size = cells, low(-width), high = size + width;
    FillUpright(painter, {0, size.y}, size, 0, top, woodSide);
    FillUpright(painter, {}, {0, size.y}, 0, top, woodDark);
    FillUpright(painter, {size.x, 0}, size, 0, top, woodSide);
    FillUpright(painter, low, {high.x, low.y}, width, top, woodDark);
    // Covers all but the lowest 0.4 widths of the dark face, which stay as a band along the foot.
    FillUpright(painter, low, {high.x, low.y}, width * 0.6f, top, woodSide);
    const Rect rails[] = {{{low.x, size.y}, high}, {low, {0, high.y}}, {{size.x, low.y}, high}, {low, {high.x, 0}}};
    for (const Rect& rail : rails) FillFlat(painter, rail, top, woodTop);
    // A second pass, because the rails overlap at the corners and a later one would cover an
    // earlier one's shine.
    for (const Rect& rail : rails) {
        FillFlat(painter, {rail.min + Vec2(0.2f, 0.55f) * width, rail.max - Vec2(0.55f, 0.2f) * width}, top, woodShine);
    }
}

} // namespace RB::Main
