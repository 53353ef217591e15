#pragma once

#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace engine {

// Paints every live Drawable below `root`: view by view, then by order, then far to near or in tree order.
void PaintScene(const Object& root, Painter& painter);

} // namespace engine
