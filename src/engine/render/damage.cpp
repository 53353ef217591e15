#include "engine/render/damage.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>
#include <utility>

#include "engine/render/atlas.h"

namespace engine {
namespace {

constexpr int tileSide = 32;
// Each rectangle is a pass over the shapes with draw calls of its own, which costs about as much as this many pixels.
constexpr float pixelsWorthAPass = 12000;
// A tile whose settled picture could hold more waits this long before it is drawn again, so that two things that move
// by turns do not have it redrawn every frame.
constexpr int framesBeforeGrowing = 30;

// What a tile needs this frame.
struct Plan {
    bool damaged = false;
    std::uint32_t from = 0;
    bool resettle = false;
    float layers = 0; // All that touch it, and those drawn over the settled picture.
    float above = 0;

    bool SameAs(const Plan& other) const { return from == other.from && resettle == other.resettle; }
};

// Joins the tiles into rows of neighbours that share a plan, and those into rectangles. A tile that did not change
// may fill a gap in a row, since drawing it again from its settled picture changes nothing.
std::vector<RedrawPass> Join(const std::vector<Plan>& plans, glm::ivec2 grid, Vec2 window) {
    std::vector<RedrawPass> passes;
    std::map<std::tuple<int, int, std::uint32_t, bool>, std::size_t> above, row; // By first and last column.
    for (int y = 0; y < grid.y; ++y) {
        const Plan* plan = plans.data() + y * grid.x;
        for (int x = 0; x < grid.x; ++x) {
            if (!plan[x].damaged) continue;
            int end = x + 1;
            for (int next = x + 1; next < grid.x && plan[next].SameAs(plan[x]); ++next) {
                if (plan[next].damaged)
                    end = next + 1;
                else if (plan[x].resettle)
                    break;
            }
            const std::tuple key{x, end, plan[x].from, plan[x].resettle};
            const Vec2 min(x * tileSide, y * tileSide), max = glm::min(Vec2(end, y + 1) * float(tileSide), window);
            if (const auto joined = above.find(key); joined != above.end()) {
                passes[joined->second].area.max = max;
                row[key] = joined->second;
            } else {
                row[key] = passes.size();
                passes.push_back({{min, max}, plan[x].from, plan[x].resettle});
            }
            x = end - 1;
        }
        above = std::exchange(row, {});
    }
    return passes;
}

float Area(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

std::vector<RedrawPass> ToPasses(const std::vector<Rect>& wholes) {
    std::vector<RedrawPass> passes;
    for (const Rect& whole : wholes) passes.push_back({whole});
    return passes;
}

// Whether two rectangles overlap, or are not worth a pass apart.
bool Joins(const Rect& one, const Rect& other) {
    return !one.Intersection(other).Empty() || Area(one.Union(other)) < Area(one) + Area(other) + pixelsWorthAPass;
}

// Adds the rectangle, joined with those that it joins.
void Absorb(std::vector<Rect>& rects, Rect added) {
    const auto joins = [&added](const Rect& other) { return Joins(added, other); };
    for (auto other = std::ranges::find_if(rects, joins); other != rects.end();
         other = std::ranges::find_if(rects, joins)) {
        added = added.Union(*other);
        rects.erase(other);
    }
    rects.push_back(added);
}

// About what drawing these passes costs, in pixels drawn: each tile of a pass drawn whole paints all its layers, each
// of the others a copy of the settled picture and what lies above it.
float Cost(const std::vector<RedrawPass>& passes, const std::vector<Plan>& plans, glm::ivec2 grid) {
    float pixels = 0;
    for (const RedrawPass& pass : passes) {
        pixels += pixelsWorthAPass;
        const glm::ivec2 from = glm::ivec2(pass.area.min) / tileSide;
        const glm::ivec2 to = (glm::ivec2(pass.area.max) + tileSide - 1) / tileSide;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const Plan& plan = plans[y * grid.x + x];
                pixels += tileSide * tileSide * (pass.from == 0 ? plan.layers : 1 + plan.above);
            }
        }
    }
    return pixels;
}

// Drawing an area whole is right for any tile in it, so such areas join freely and take in the passes that they join,
// but for those that must draw the settled picture anew.
void TakeInNeighbours(std::vector<Rect>& wholes, std::vector<RedrawPass>& apart) {
    const auto absorbed = [&wholes](const RedrawPass& pass) {
        const auto joins = [&pass](const Rect& whole) { return Joins(whole, pass.area); };
        if (pass.resettle || std::ranges::none_of(wholes, joins)) return false;
        Absorb(wholes, pass.area);
        return true;
    };
    for (bool grew = true; grew;) grew = std::erase_if(apart, absorbed) > 0;
}

// Where many small passes of the settled picture cost more than drawing their areas whole, as on a board that moves as
// one, they are drawn whole too.
std::vector<RedrawPass> JoinWholes(const std::vector<RedrawPass>& passes, const std::vector<Plan>& plans,
                                   glm::ivec2 grid) {
    std::vector<Rect> wholes;
    std::vector<RedrawPass> apart;
    for (const RedrawPass& pass : passes) pass.from == 0 ? Absorb(wholes, pass.area) : apart.push_back(pass);
    TakeInNeighbours(wholes, apart);

    std::vector<RedrawPass> joined, movable;
    std::ranges::partition_copy(apart, std::back_inserter(joined), std::back_inserter(movable), &RedrawPass::resettle);
    std::vector<Rect> asWholes = wholes;
    for (const RedrawPass& pass : movable) Absorb(asWholes, pass.area);
    const bool cheaper =
        Cost(ToPasses(asWholes), plans, grid) < Cost(movable, plans, grid) + Cost(ToPasses(wholes), plans, grid);
    if (!cheaper) joined.insert(joined.end(), movable.begin(), movable.end());
    std::ranges::move(ToPasses(cheaper ? asWholes : wholes), std::back_inserter(joined));
    return joined;
}

} // namespace

Damage::Layers Damage::Sort(const DrawList& list, glm::ivec2 grid) {
    const auto eachTile = [&](const DrawList::Shape& shape, const auto& visit) {
        const glm::ivec2 from = glm::max(glm::ivec2(shape.bounds.min) / tileSide, 0);
        const glm::ivec2 to = glm::min(glm::ivec2(shape.bounds.max) / tileSide, grid - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) visit(y * grid.x + x);
        }
    };
    Layers sorted;
    sorted.starts.assign(grid.x * grid.y + 1, 0);
    for (const DrawList::Shape& shape : list.shapes) eachTile(shape, [&](int tile) { ++sorted.starts[tile + 1]; });
    for (std::size_t tile = 1; tile < sorted.starts.size(); ++tile) sorted.starts[tile] += sorted.starts[tile - 1];
    sorted.layers.resize(sorted.starts.back());
    std::vector<std::uint32_t> filled(sorted.starts.begin(), sorted.starts.end() - 1);
    for (std::uint32_t index = 0; index < list.shapes.size(); ++index) {
        eachTile(list.shapes[index], [&](int tile) {
            const std::uint32_t at = filled[tile]++;
            const std::uint64_t below = at == sorted.starts[tile] ? 0 : sorted.layers[at - 1].hash;
            sorted.layers[at] = {index, MixHash(below, list.shapes[index].hash)};
        });
    }
    return sorted;
}

std::vector<RedrawPass> Damage::Compare(const DrawList& list, Vec2 window) {
    const glm::ivec2 grid = (glm::ivec2(window) + tileSide - 1) / tileSide;
    const int count = grid.x * grid.y;
    Layers now = Sort(list, grid);
    const bool resized = std::exchange(lastWindow, window) != window;
    if (resized) tiles.assign(count, {});

    std::vector<Plan> plans(count);
    for (int index = 0; index < count; ++index) {
        Tile& tile = tiles[index];
        Plan& plan = plans[index];
        const std::size_t layers = now.Count(index), lastLayers = resized ? 0 : last.Count(index);
        plan.layers = layers;
        plan.damaged = resized || layers != lastLayers || now.Hash(index, layers) != last.Hash(index, lastLayers);
        const bool kept = tile.settled <= layers && now.Hash(index, tile.settled) == tile.settledHash;
        ++tile.settledAge;
        if (plan.damaged) {
            std::size_t common = 0;
            while (common < std::min(layers, lastLayers) && now.Of(index)[common].hash == last.Of(index)[common].hash)
                ++common;
            if (!kept || (common > tile.settled && tile.settledAge >= framesBeforeGrowing)) {
                tile = {static_cast<std::uint32_t>(common), now.Hash(index, common), 0};
                plan.resettle = common > 0;
            }
        }
        // With nothing settled the tile is cleared and drawn whole, as are all tiles whose `from` is 0.
        if (tile.settled > 0) {
            plan.from = tile.settled < layers ? now.Of(index)[tile.settled].shape : list.shapes.size();
            plan.above = layers - tile.settled;
        }
    }
    last = std::move(now);
    return JoinWholes(Join(plans, grid, window), plans, grid);
}

} // namespace engine
