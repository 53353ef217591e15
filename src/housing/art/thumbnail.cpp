/*
 * Turns a path into a function that builds the scene of one picture, then draws that picture at
 * the resolution needed. SetPath does the lookup once and keeps the result; Draw joins it with a
 * pixel size and hands it to the lazy still, which is asked again only when the path or the size
 * calls for another picture.
 */
#include "housing/art/thumbnail.h"

#include "global/housing_tables.h"
#include "housing/art/design/room_views.h"
#include "housing/art/house_art.h"
#include "housing/art/room_catalogue.h"

namespace housing {
namespace {

namespace DEFINE = QF::Global::DEFINE;

constexpr float largestScale = 3;

ThumbnailMaker RoomMaker(int theme, int variant) {
    return [=](int size) {
        // The scale comes from the frame's height and the view is then made square, so the room's
        // full height fits whatever the frame's width.
        engine::ModelCamera camera = RoomCamera(size / roomFrame.y);
        camera.size = {size, size};
        return engine::StillScene{DesignOf(theme).Furnished(AllOf(variant)), {camera}};
    };
}

// `name` is what follows the theme's prefix.
ThumbnailMaker FurnitureMaker(int theme, std::string_view name) {
    if (name == "A") return RoomMaker(theme, 2); // The plush pieces make a room's best invitation.
    const bool isPiece = name.size() == 4 && name[0] >= 'A' && name[0] <= 'C' && name.substr(1, 2) == "_0" &&
                         name[3] >= '0' && name[3] <= '9';
    if (!isPiece) return {};
    // "B_03" gives variant 'B' - 'A' + 1 = 2 of slot 3. Variant 0 has no letter, so no path leads
    // to it.
    return [theme, variant = name[0] - 'A' + 1, slot = name[3] - '0'](int size) {
        return PieceThumbnail(DesignOf(theme).slots[slot].variants[variant], size);
    };
}

} // namespace

ThumbnailMaker FindThumbnail(std::string_view path) {
    for (int theme = 0; theme < DEFINE::MAX_THEME; ++theme) {
        const std::string& prefix = DEFINE::THUMBNAIL_PATH[theme];
        // A matching prefix settles the answer: if the rest is unknown the result is empty, and
        // the later tables are not tried.
        if (path.starts_with(prefix)) return FurnitureMaker(theme, path.substr(prefix.size()));
        if (path == DEFINE::COLLECTION_THEME_PATH[theme]) return RoomMaker(theme, 3);
        if (path == DEFINE::ANIMAL_THUMBNAIL_PATH[theme] || path == DEFINE::COLLECTION_ANIMAL_THUMBNAIL_PATH[theme])
            return [theme](int size) { return AnimalPortrait(DesignOf(theme).animal.figure, size); };
    }
    for (int accessory = 0; accessory < accessoryCount; ++accessory) {
        if (path == DEFINE::ACC_THUMBNAIL_PATH[accessory])
            return [accessory](int size) { return PieceThumbnail(AccessoryModel(accessory, *ModelKit()), size); };
    }
    return {};
}

void Thumbnail::SetPath(std::string_view newPath) {
    path = newPath;
    maker = path.empty() ? ThumbnailMaker() : FindThumbnail(path);
    if (!maker && !path.empty()) engine::LogError("{}: there is no such thumbnail", path);
}

void Thumbnail::Draw(engine::Painter& painter) {
    const float side = glm::min(object->Size().x, object->Size().y);
    const engine::Rect rect = engine::Rect::Around({}, {side, side});
    if (!maker || !painter.Shows(rect)) return;
    const int size = detail.Pick(painter, side, largestScale);
    const std::string version = std::to_string(size);
    // The bind holds its own copy of the maker, so a later SetPath does not alter a scene already
    // asked for.
    if (!still.Wants(path, version)) still.Want({path, version, std::bind(maker, size), PictureCacheFolder()});
    still.Draw(painter, rect);
}

} // namespace housing
