/*
 * Draws art or an in-memory picture into its object's rectangle, centred on the object's origin.
 * Image::Draw first takes sliced art, which is stretched between its borders, then a backdrop, and
 * sends the rest through Scaled to a single drawing or to a row of tiles.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

// Art of 200 by 100 in a box of 300 by 300 has ratios 1.5 and 3: Contain gives 300 by 150, Cover
// 600 by 300, and the others the box itself.
Rect Scaled(Vec2 natural, Vec2 box, Fit fit) {
    const Vec2 ratio = box / natural;
    if (fit == Fit::Contain) return Rect::Around({}, natural * glm::min(ratio.x, ratio.y));
    return Rect::Around({}, fit == Fit::Cover ? natural * glm::max(ratio.x, ratio.y) : box);
}

} // namespace

void Image::Draw(Painter& painter) {
    const float shown = glm::min(fillAmount, 1.f);
    if (!art || shown <= 0) return;
    const float unit = painter.context.artScale;
    const Vec2 box = object->Size();
    const bool sized = box != Vec2();
    if (sized && art->IsSliced()) {
        const Insets& bleed = art->bleed;
        Rect rect{-box / 2.f - Vec2(bleed.left, bleed.bottom) * unit, box / 2.f + Vec2(bleed.right, bleed.top) * unit};
        // The fill runs from the width of both borders, not from zero: with borders of 20 each and
        // a full width of 240, half full is 140 wide.
        if (shown < 1)
            rect.max.x = glm::mix(rect.min.x + (art->slice.left + art->slice.right) * unit, rect.max.x, shown);
        return painter.DrawSliced(*art, rect, unit);
    }
    Rect rect = sized ? Scaled(art->Size(), box, fit) : Rect::Around({}, art->Size() * unit);
    if (fit == Fit::Cover && unit == 1) return painter.DrawStillArt(*art, rect);
    rect.max.x = glm::mix(rect.min.x, rect.max.x, shown);
    fit == Fit::Tile ? DrawTiles(painter, rect) : painter.DrawArt(*art, rect, white, {{0, 0}, {shown, 1}});
}

void Image::DrawTiles(Painter& painter, const Rect& rect) const {
    // Without height a tile would have no width either, and the loop below would never advance.
    if (rect.Empty()) return;
    // Half a pixel is left off each end of a tile, or the clear border around its raster would show as a seam.
    const float tileWidth = art->Size().x * rect.Size().y / art->Size().y, trim = 0.75f / art->Size().x;
    for (float left = rect.min.x; left < rect.max.x; left += tileWidth) {
        // The last tile is cut together with its art: tiles 100 wide in a width of 250 end with
        // one 50 wide that shows the left half.
        const float right = glm::min(left + tileWidth, rect.max.x);
        const Rect part{{trim, 0}, {glm::mix(trim, 1 - trim, (right - left) / tileWidth), 1}};
        painter.DrawArt(*art, {{left, rect.min.y}, {right, rect.max.y}}, white, part);
    }
}

void PictureImage::Draw(Painter& painter) {
    if (!picture || picture->Empty()) return;
    // Pointers are compared, not pixels, so the texture is made again only when a different
    // picture is set.
    if (uploaded != picture) texture = std::make_shared<Texture>(*(uploaded = picture));
    painter.DrawTexture(texture, Scaled({picture->width, picture->height}, object->Size(), Fit::Contain));
}

} // namespace engine
