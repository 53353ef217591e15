#pragma once

#include "engine/render/drawable.h"
#include "engine/render/lazy_still.h"

namespace housing {

// Makes a thumbnail's scene for a picture that many pixels high.
using ThumbnailMaker = std::function<engine::StillScene(int size)>;

// Knows the paths of DEFINE::THUMBNAIL_PATH (with "A" for the room, or "B_03" for a piece), COLLECTION_THEME_PATH,
// ANIMAL_THUMBNAIL_PATH, COLLECTION_ANIMAL_THUMBNAIL_PATH and ACC_THUMBNAIL_PATH. Empty for any other.
ThumbnailMaker FindThumbnail(std::string_view path);

// A picture of a piece, room, animal or accessory, as large as fits in its object's rectangle.
class Thumbnail : public engine::Drawable {
public:
    explicit Thumbnail(std::string_view path = {}) { SetPath(path); }

    // An empty path shows nothing. An unknown one is also an error line.
    void SetPath(std::string_view newPath);
    const std::string& Path() const { return path; }

    void Draw(engine::Painter& painter) override;

private:
    std::string path;
    ThumbnailMaker maker;
    engine::DetailPicker detail;
    engine::LazyStill still;
};

} // namespace housing
