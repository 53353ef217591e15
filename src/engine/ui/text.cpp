/*
 * Lays words out once, keeps the result until the text, size or alignment changes, and draws each
 * glyph as a patch from the painter's atlas. Layout works in art pixels, and drawing turns these
 * into the object's units. The same glyphs are drawn up to three times, from the back forwards:
 * drop, outline, then the words themselves.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"
#include "engine/render/view.h"

namespace engine {
namespace {

constexpr float largestEmPixels = 320;
constexpr float extraWeight = 0.009f; // Ems all round; the boldest cut of the typeface is still a little thin.

const Patch& GlyphPatch(Atlas& atlas, const Glyph& glyph, int emPixels, int outlineHalfPixels) {
    // The key holds all that shapes the raster. The outline has the lowest 12 bits, so it must
    // stay below 4096 half pixels or it would run into the size.
    const std::uint64_t key = MixHash(MixHash(2, glyph.face << 20 | glyph.index), emPixels << 12 | outlineHalfPixels);
    if (const Patch* patch = atlas.Find(key)) return *patch;
    const auto [picture, bearing] = RasteriseGlyph(glyph, emPixels, outlineHalfPixels / 2.f + extraWeight * emPixels);
    return atlas.Add(key, picture, bearing);
}

} // namespace

void Text::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    // Layout does not compare the text itself, so a change has to discard the old result here.
    layout.reset();
}

float Text::ArtScale() const {
    const auto* camera = dynamic_cast<const Camera*>(object->GetInParents<View>());
    return camera ? 1 / camera->artPixelsPerUnit : 1;
}

const TextLayout& Text::Layout() {
    const Vec2 size = object->Size();
    const Vec4 inputs{size, style.size, static_cast<int>(style.align)};
    if (!layout || inputs != laidOutFor) layout = LayOutText(text, style.size, size / ArtScale(), style.align);
    laidOutFor = inputs;
    return *layout;
}

Rect Text::InkBounds() {
    return {Layout().bounds.min * ArtScale(), Layout().bounds.max * ArtScale()};
}

void Text::Draw(Painter& painter) {
    const Rect& bounds = Layout().bounds;
    const float unit = painter.context.artScale, margin = style.size / 2;
    if (!painter.Shows({(bounds.min - margin) * unit, (bounds.max + margin) * unit})) return;
    // Outline and drop shrink with the words: a style of size 40 laid out at 30 turns an outline
    // of 4 into 3.
    const float shrunk = layout->size / style.size;
    if (style.drop > 0) DrawGlyphs(painter, style.outlineWidth * shrunk, style.drop * shrunk, style.outline);
    if (style.outlineWidth > 0) DrawGlyphs(painter, style.outlineWidth * shrunk, 0, style.outline);
    DrawGlyphs(painter, 0, 0, style.color);
}

void Text::DrawGlyphs(Painter& painter, float outlineWidth, float drop, Color ink) {
    const float unit = painter.context.artScale;
    const float wantedEm = layout->size * painter.RasterScale(painter.PixelsPerUnit() * unit);
    // Past the limit a raster of 320 pixels an em is enlarged. Rounding and clamping do not change
    // the size on screen, because `pixel` is derived from the final count.
    const int emPixels = glm::clamp(glm::round(wantedEm), 4.f, largestEmPixels);
    const float pixel = layout->size / emPixels; // Art pixels to a raster pixel.
    for (const auto& [glyph, pen] : layout->glyphs) {
        const Patch& patch = GlyphPatch(painter.GetAtlas(), glyph, emPixels, glm::round(2 * outlineWidth / pixel));
        const Vec2 topLeft{pen.x + patch.bearing.x * pixel, glm::round(pen.y - drop) - patch.bearing.y * pixel};
        const Vec2 size = patch.pixels * pixel;
        const Rect rect{Vec2(topLeft.x, topLeft.y - size.y) * unit, Vec2(topLeft.x + size.x, topLeft.y) * unit};
        painter.DrawTexture(patch.texture, rect, ink, patch.uv);
    }
}

} // namespace engine
