/*
 * Draws parts of the house as stills, made when they are first needed and again when the time of
 * day or the width changes. The constructors only fix the frame; Draw picks a width, asks for a
 * still if needed and paints it.
 */
#include "housing/art/house_picture.h"

#include "global/housing_tables.h"
#include "housing/art/design/room_views.h"
#include "housing/art/house_art.h"
#include "housing/art/room_catalogue.h"

namespace housing {
namespace {

constexpr engine::Rect exteriorFrame{{-176, -170}, {176, 262}};
constexpr float largestExteriorScale = 2.5f; // It is larger only on the way into a room.

} // namespace

EmptyRoomPicture::EmptyRoomPicture()
    : HousePicture("empty_room", engine::Rect::Around({}, roomFrame * houseScale), {}, largestRoomScale) {}

ExteriorPicture::ExteriorPicture(int page)
    : HousePicture(fmt::format("page{}", page), exteriorFrame, QF::Global::DEFINE::ROOM_POSITIONS[0],
                   largestExteriorScale) {}

void HousePicture::Draw(engine::Painter& painter) {
    if (!painter.Shows(frame)) return;
    const int width = detail.Pick(painter, frame.Size().x, largestScale);
    const std::string version = fmt::format("{} {}", static_cast<int>(houseTime), width);
    if (!still.Wants(part, version)) {
        // A width of 400 for the exterior's 352 units gives about 13.6 pixels per room unit and a
        // picture of 400 by 491.
        engine::ModelCamera camera = RoomCamera(width / frame.Size().x * houseScale);
        camera.centre += (frame.Centre() - roomAt) / houseScale;
        camera.size = glm::round(frame.Size() / houseScale * camera.pixelsPerUnit);
        // Captures copies, so the scene does not change if houseTime does before it is made.
        const auto makeScene = [part = part, camera, time = houseTime] {
            return engine::StillScene{HousePart(part), {camera, time}};
        };
        still.Want({part, version, makeScene, PictureCacheFolder(), {}, OtherTimesOnce(part)});
    }
    still.Draw(painter, frame);
}

} // namespace housing
