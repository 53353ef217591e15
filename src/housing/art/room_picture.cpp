#include "housing/art/room_picture.h"

#include "housing/art/animal_figure.h"
#include "housing/art/design/room_views.h"
#include "housing/art/house_art.h"
#include "housing/art/room_catalogue.h"

namespace housing {
namespace {

using engine::Vec2;

constexpr int slowDetail = 50; // From here on a picture takes too long to answer a touch.

} // namespace

std::string DigitsOf(const Furnishing& furnishing) {
    std::string digits;
    for (const int variant : furnishing) digits += static_cast<char>('0' + variant);
    return digits;
}

RoomAnimal& RoomPicture::Animal() {
    if (!animal) animal = &object->HiddenChild("Animal").Add<RoomAnimal>(*this);
    return *animal;
}

Vec2 RoomPicture::SlotAnchor(int slot) const {
    if (!anchors) anchors = PlaceAnchors(DesignOf(theme));
    return anchors->at(slot) * houseScale;
}

const TapMap& RoomPicture::Taps() const {
    const std::pair wanted(furnishing, animal && animal->object->IsActiveSelf());
    if (!taps || tapsMadeFor != wanted) taps.emplace(DesignOf(theme), wanted.first, wanted.second);
    tapsMadeFor = wanted;
    return *taps;
}

int RoomPicture::Pick(Vec2 point) const {
    return Taps().Pick(point / houseScale);
}

Vec2 RoomPicture::TapPoint(int picked) const {
    if (const auto point = Taps().PointOn(picked)) return *point * houseScale;
    return picked == pickedAnimal ? ProjectInRoom(DesignOf(theme).animal.seat) * houseScale : SlotAnchor(picked);
}

void RoomPicture::Draw(engine::Painter& painter) {
    const engine::Rect rect = engine::Rect::Around({}, roomFrame * houseScale);
    if (!painter.Shows(rect)) return;
    const int pixelsPerUnit = detail.Pick(painter, painter.PixelsPerUnit() * houseScale, houseDetails);
    const std::string subject = fmt::format("Room {}", theme);
    const std::string version =
        fmt::format("{} {} {}", DigitsOf(furnishing), static_cast<int>(houseTime), pixelsPerUnit);
    if (!still.Wants(subject, version)) {
        const auto makeScene = [theme = theme, furnishing = furnishing, time = houseTime, pixelsPerUnit] {
            return engine::StillScene{DesignOf(theme).Furnished(furnishing), {RoomCamera(pixelsPerUnit), time}};
        };
        const bool changed = std::exchange(drawn, furnishing).value_or(furnishing) != furnishing;
        still.Want({subject, version, makeScene, PictureCacheFolder(), changed && pixelsPerUnit >= slowDetail});
    }
    still.Draw(painter, rect);
}

} // namespace housing
