#pragma once

#include <optional>
#include <string>

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"

namespace engine {

// Sizes are art pixels.
struct TextStyle {
    float size = 32;
    Color color = white;
    Color outline = transparent;
    float outlineWidth = 0;
    float drop = 0; // A second outline shows this far below.
    Align align = Align::Centre;

    constexpr TextStyle Sized(float newSize) const {
        return {newSize, color, outline, outlineWidth * newSize / size, drop * newSize / size, align};
    }
    constexpr TextStyle Colored(Color newColor) const { return {size, newColor, outline, outlineWidth, drop, align}; }
    constexpr TextStyle Aligned(Align newAlign) const { return {size, color, outline, outlineWidth, drop, newAlign}; }
};

// Words in the object's rectangle: wrapped where it is high enough, and shrunk until they fit.
class Text : public Drawable {
public:
    explicit Text(std::string text = {}, TextStyle style = {}) : style(style), text(std::move(text)) {}

    TextStyle style;

    void SetText(std::string newText);
    const std::string& GetText() const { return text; }
    // In art pixels.
    const TextLayout& Layout();
    // The rectangle that the words fill, in the object's own units.
    Rect InkBounds();

    void Draw(Painter& painter) override;

private:
    float ArtScale() const;
    void DrawGlyphs(Painter& painter, float outlineWidth, float drop, Color ink);

    std::string text;
    std::optional<TextLayout> layout;
    Vec4 laidOutFor{};
};

} // namespace engine
