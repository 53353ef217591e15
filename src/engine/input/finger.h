#pragma once

#include "engine/core/math.h"

namespace engine {

// A finger on the screen, or the mouse with its button down. Positions are stage points: y up, origin in the middle.
struct Finger {
    int id = 0;
    Vec2 position{};
    Vec2 start{};
    Vec2 delta{};          // Since the last frame.
    bool pressed = false;  // It came down in this frame.
    bool released = false; // It left in this frame, and is listed for the last time.
    bool swiping = false;  // It has moved far enough to be no tap.
    bool overUi = false;   // It came down on a button, a scroll view or a blocker.

    Vec2 Travel() const { return position - start; }
};

} // namespace engine
