#pragma once

#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace engine {

class Texture;

enum class Fit {
    Contain, // As large as fits, undistorted. A sliced drawing fills the rectangle instead.
    Stretch,
    Cover, // Fills the rectangle, undistorted, and overflows it; for backdrops.
    Tile,  // Repeats from left to right at the rectangle's height.
};

// A drawing in the object's rectangle; in an object without a size, at its own size and centred.
class Image : public Sprite {
public:
    explicit Image(std::string_view path = {}, Fit fit = Fit::Contain) : Sprite(path), fit(fit) {}

    Fit fit;
    // The share that shows, from the left. A sliced drawing keeps its right border, as a progress bar should.
    float fillAmount = 1;

    void Draw(Painter& painter) override;

private:
    void DrawTiles(Painter& painter, const Rect& rect) const;
};

// Pixels from memory, such as a photo, as large as fits in the object's rectangle.
class PictureImage : public Drawable {
public:
    std::shared_ptr<const Picture> picture;

    void Draw(Painter& painter) override;

private:
    std::shared_ptr<const Picture> uploaded;
    std::shared_ptr<Texture> texture;
};

} // namespace engine
