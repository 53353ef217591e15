#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// Finds the parts of the window whose picture differs from the last frame's. Most of a puzzle stands still, and
// without a graphics card every pixel left alone is processor time saved.
class Damage {
public:
    // Rectangles in window pixels that do not overlap; none when nothing changed.
    std::vector<Rect> Compare(const DrawList& list, Vec2 window);

private:
    std::vector<std::uint64_t> lastTiles;
    Vec2 lastWindow{};
};

} // namespace engine
