#pragma once

#include <string_view>

#include "engine/render/art.h"
#include "engine/render/drawable.h"

namespace engine {

// A drawing at its own size, with its own origin on the object's. For pieces on a board.
class Sprite : public Drawable {
public:
    // The path is below assets/sprites/, without ".svg". An empty one shows nothing.
    explicit Sprite(std::string_view path = {}) { SetArt(path); }

    void SetArt(std::string_view path) { art = path.empty() ? nullptr : &LoadArt(path); }
    const Art* GetArt() const { return art; }

    void Draw(Painter& painter) override;

protected:
    const Art* art = nullptr;
};

} // namespace engine
