#pragma once

#include "engine/render/renderer.h"

namespace drive {

// Draws without a window. Made on first use and kept for the process, so a run that draws nothing never starts the
// graphics.
engine::Renderer& SharedRenderer();

} // namespace drive
