#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace engine {

enum class Align { Left, Centre, Right };

struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen; // On the baseline, from the middle of the box.
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0; // The em, after shrinking.
    Rect bounds;
    bool clipped = false; // Too large for its box even at the smallest size.
    int missingGlyphs = 0;
};

// Wraps the text to the box where the box has room for more lines, shrinks it until it fits, and centres it
// vertically; centred lines are evened out. A side of 0 sets no limit.
TextLayout LayOutText(std::string_view text, float size, Vec2 box, Align align);

} // namespace engine
