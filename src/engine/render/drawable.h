#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace engine {

class Painter;

// A component with a picture. Draw is called only when a frame is really drawn, so it must never change the game.
class Drawable : public Component {
public:
    Color color = white; // Multiplies the picture.
    bool additive = false;

    virtual void Draw(Painter& painter) = 0;
};

} // namespace engine
