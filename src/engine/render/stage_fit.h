#pragma once

#include "engine/core/math.h"

namespace engine {

// Where the stage lies in a window. It always shows its full width; a window too wide or too tall gets margins.
struct StageFit {
    explicit StageFit(Vec2 windowPixels);

    Vec2 window;
    float density; // Pixels to a stage unit.
    Vec2 stage;

    // Pixels from the bottom left, as the graphics device counts them.
    Vec2 ToPixel(Vec2 stagePoint) const { return window / 2.f + stagePoint * density; }
    // Pixels from the top left, as pointers count them.
    Vec2 ToPointer(Vec2 stagePoint) const { return window / 2.f + stagePoint * Vec2(density, -density); }
    Vec2 FromPointer(Vec2 pointer) const { return (pointer - window / 2.f) / Vec2(density, -density); }

    // Makes this the current World's stage.
    void Apply() const;
};

} // namespace engine
