#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// A drawing: the file assets/sprites/PATH.svg, measured in art pixels. Its root element may also carry
//     data-slice="left top right bottom"   the borders that keep their size when an Image stretches it
//     data-bleed="left top right bottom"   the shadow or glow that lies outside an Image's rectangle
struct Art {
    std::string path;
    std::string svg;
    Rect box; // The view box, around the drawing's own origin, with y turned up.
    Insets slice;
    Insets bleed;

    Vec2 Size() const { return box.Size(); }
    bool IsSliced() const { return slice.left + slice.top + slice.right + slice.bottom > 0; }
};

// Read once and kept. A missing or malformed drawing is an error line, and shows as a checked square.
const Art& LoadArt(std::string_view path);

// A white disc 64 pixels across, sliced so that it stretches into rounded rectangles.
const Art& DiscArt();

} // namespace engine
