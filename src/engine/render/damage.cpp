#include "engine/render/damage.h"

#include <algorithm>
#include <utility>

#include "engine/render/atlas.h"

namespace engine {
namespace {

constexpr int tileSide = 32;
// Each rectangle is a pass over the shapes with draw calls of its own, which costs about as much as this many pixels.
constexpr float pixelsWorthAPass = 12000;

float Area(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

// For each tile, a hash of everything that is drawn on it, in order.
std::vector<std::uint64_t> HashTiles(const DrawList& list, glm::ivec2 grid) {
    std::vector<std::uint64_t> tiles(grid.x * grid.y);
    for (const DrawList::Shape& shape : list.shapes) {
        const glm::ivec2 from = glm::max(glm::ivec2(shape.bounds.min) / tileSide, 0);
        const glm::ivec2 to = glm::min(glm::ivec2(shape.bounds.max) / tileSide, grid - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) tiles[y * grid.x + x] = MixHash(tiles[y * grid.x + x], shape.hash);
        }
    }
    return tiles;
}

// Adds the rectangle, joined with those that it overlaps or that are not worth a pass apart from it.
void Absorb(std::vector<Rect>& rects, Rect added) {
    const auto joins = [&added](const Rect& other) {
        return !added.Intersection(other).Empty() ||
               Area(added.Union(other)) < Area(added) + Area(other) + pixelsWorthAPass;
    };
    for (auto other = std::ranges::find_if(rects, joins); other != rects.end();
         other = std::ranges::find_if(rects, joins)) {
        added = added.Union(*other);
        rects.erase(other);
    }
    rects.push_back(added);
}

} // namespace

std::vector<Rect> Damage::Compare(const DrawList& list, Vec2 window) {
    const glm::ivec2 grid = (glm::ivec2(window) + tileSide - 1) / tileSide;
    const auto before = std::exchange(lastTiles, HashTiles(list, grid));
    if (std::exchange(lastWindow, window) != window) return {{{}, window}};
    std::vector<Rect> rects;
    for (int i = 0; i < grid.x * grid.y; ++i) {
        if (before[i] == lastTiles[i]) continue;
        const Vec2 corner = glm::ivec2(i % grid.x, i / grid.x) * tileSide;
        Absorb(rects, {corner, glm::min(corner + float(tileSide), window)});
    }
    return rects;
}

} // namespace engine
