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
    // Where each line that the box's width began starts, as places among the characters of the text without its
    // marks; a new line that the text asks for is not among them.
    std::vector<int> wraps;
};

// Tells the layout where a line may break. Japanese, written without spaces, breaks only at such marks and after its
// stops and commas, as the kana and ideographs themselves do not show where a word ends. The marks are never drawn.
inline constexpr std::string_view breakMark = "\u200B";

// Wraps the text to the box where the box has room for more lines, shrinks it until it fits, and centres it
// vertically; centred lines are evened out. A side of 0 sets no limit.
TextLayout LayOutText(std::string_view text, float size, Vec2 box, Align align);

} // namespace engine
