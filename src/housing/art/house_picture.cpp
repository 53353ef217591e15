#include "housing/art/house_picture.h"

#include "global/housing_tables.h"
#include "housing/art/design/room_views.h"
#include "housing/art/house_art.h"
#include "housing/art/room_catalogue.h"

namespace housing {
namespace {

constexpr engine::Rect exteriorFrame{{-176, -170}, {176, 262}};
constexpr int mostExteriorDetail = 54; // It is only ever passed on the way into a room.

} // namespace

EmptyRoomPicture::EmptyRoomPicture()
    : HousePicture("empty_room", engine::Rect::Around({}, roomFrame * houseScale), {}, houseDetails.back()) {}

ExteriorPicture::ExteriorPicture(int page)
    : HousePicture(fmt::format("page{}", page), exteriorFrame, QF::Global::DEFINE::ROOM_POSITIONS[0],
                   mostExteriorDetail) {}

void HousePicture::Draw(engine::Painter& painter) {
    if (!painter.Shows(frame)) return;
    const int pixelsPerUnit =
        glm::min(detail.Pick(painter, painter.PixelsPerUnit() * houseScale, houseDetails), mostDetail);
    const std::string version = fmt::format("{} {}", static_cast<int>(houseTime), pixelsPerUnit);
    if (!still.Wants(part, version)) {
        engine::ModelCamera camera = RoomCamera(pixelsPerUnit);
        camera.centre += (frame.Centre() - roomAt) / houseScale;
        camera.size = glm::round(frame.Size() / houseScale * camera.pixelsPerUnit);
        const auto makeScene = [part = part, camera, time = houseTime] {
            return engine::StillScene{HousePart(part), {camera, time}};
        };
        still.Want({part, version, makeScene, PictureCacheFolder()});
    }
    still.Draw(painter, frame);
}

} // namespace housing
