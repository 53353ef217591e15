/*
 * Draws the art in its own box, scaled from drawing pixels to the view's units.
 */
#include "engine/render/sprite.h"

#include "engine/render/painter.h"

namespace engine {

void Sprite::Draw(Painter& painter) {
    const float scale = painter.context.artScale;
    if (art) painter.DrawArt(*art, {art->box.min * scale, art->box.max * scale});
}

} // namespace engine
