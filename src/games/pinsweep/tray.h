#pragma once

#include <array>

#include "engine/render/drawable.h"

namespace RB::Main {

// The chequered sand in its wooden frame, drawn as real faces so that it takes the camera's perspective.
// The object's origin is the sand's near left corner.
class Tray : public engine::Drawable {
public:
    static constexpr float narrowestFrame = 0.36f;

    explicit Tray(glm::ivec2 cells) : cells(cells) {}

    const glm::ivec2 cells;

    // In cells; wider on a large board, so that it looks the same on the screen.
    static float FrameWidthFor(engine::Vec2 cells);
    std::array<engine::Vec3, 4> PostPlaces() const;

    void Draw(engine::Painter& painter) override;

private:
    void DrawSand(engine::Painter& painter) const;
    void DrawFrame(engine::Painter& painter) const;
};

} // namespace RB::Main
