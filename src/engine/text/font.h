#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/picture.h"

// The game's one typeface: Quicksand Bold, with Noto Sans CJK Bold behind it in the current language's glyph forms.
// Measures are in ems and need no graphics device.
namespace engine {

inline constexpr const char* latinFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

struct Glyph {
    int face = 0;
    int index = 0; // 0 when no face has the character.
    float advance = 0;
};

Glyph FindGlyph(char32_t character);
float Kerning(const Glyph& left, const Glyph& right);

struct GlyphPicture {
    Picture picture;
    Vec2 bearing{}; // From the pen to the top left corner, y down.
};

// White, `emPixels` to the em, grown all round by `outlinePixels`.
GlyphPicture RasteriseGlyph(const Glyph& glyph, float emPixels, float outlinePixels);

// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

} // namespace engine
