#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// One rectangle to redraw. The shapes before `from` that touch it are already in the settled picture, a copy of the
// frame as it stood with only those drawn; the rest are drawn over that copy.
struct RedrawPass {
    Rect area; // In window pixels.
    std::uint32_t from = 0;
    bool resettle = false; // The settled picture of the area is drawn anew first, with the shapes before `from`.
};

// Finds the parts of the window whose picture differs from the last frame's, and how much of each need not be drawn
// again. Most of a puzzle stands still, and behind a moving animal lie sky, hills and a room that do too: without a
// graphics card every pixel left alone is processor time saved.
class Damage {
public:
    // Rectangles that do not overlap; none when nothing changed.
    std::vector<RedrawPass> Compare(const DrawList& list, Vec2 window);

private:
    // What touches one tile: each shape's index, and a hash of it and all that touched the tile before it.
    struct Layer {
        std::uint32_t shape;
        std::uint64_t hash;
    };
    struct Tile {
        std::uint32_t settled = 0; // How many of its layers the settled picture holds.
        std::uint64_t settledHash = 0;
        int settledAge = 0; // Frames since the settled picture was last drawn here.
    };
    struct Layers {
        std::vector<std::uint32_t> starts; // Per tile, and one past the last.
        std::vector<Layer> layers;

        std::size_t Count(int tile) const { return starts[tile + 1] - starts[tile]; }
        const Layer* Of(int tile) const { return layers.data() + starts[tile]; }
        std::uint64_t Hash(int tile, std::size_t count) const { return count ? Of(tile)[count - 1].hash : 0; }
    };

    static Layers Sort(const DrawList& list, glm::ivec2 grid);

    Layers last;
    std::vector<Tile> tiles;
    Vec2 lastWindow{};
};

} // namespace engine
