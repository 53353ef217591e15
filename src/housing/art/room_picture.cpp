/*
 * Draws a furnished room and tells where its pieces are, along two paths that share the furnishing
 * last given to Show. Anchors and taps are worked out from the room's design when asked for and
 * kept until what they depend on changes, so a touch does not wait for a picture. Draw names the
 * picture it needs by theme, furnishing, time and width, and makes a new request only when the
 * lazy still wants that name.
 */
#include "housing/art/room_picture.h"

#include "housing/art/animal_figure.h"
#include "housing/art/design/room_views.h"
#include "housing/art/house_art.h"
#include "housing/art/room_catalogue.h"

namespace housing {
namespace {

using engine::Vec2;

constexpr int slowWidth = 480;      // From this many pixels on, a whole picture takes too long to answer a touch.
constexpr float shadowReach = .45f; // How far round a piece the picture plainly changes with it.

// The part of the room camera's view in which two furnishings differ; nothing when they are alike.
std::optional<engine::Rect> ChangedPart(const RoomDesign& room, const Furnishing& before, const Furnishing& after) {
    // Old and new pieces go into one model, so the bounds cover both what has to vanish and what
    // has to appear.
    engine::Model pieces;
    for (int slot = 0; slot < furnitureSlotCount; ++slot) {
        if (before[slot] == after[slot]) continue;
        pieces.Add(room.Piece(slot, before[slot]));
        pieces.Add(room.Piece(slot, after[slot]));
    }
    const engine::Bounds bounds = engine::BuildMesh(pieces, 1).BoundsIn(RoomCamera(1).View());
    // Equal furnishings add no pieces, which leaves the bounds empty.
    if (bounds.Empty()) return std::nullopt;
    return engine::Rect{Vec2(bounds.min) - shadowReach, Vec2(bounds.max) + shadowReach};
}

} // namespace

std::string DigitsOf(const Furnishing& furnishing) {
    std::string digits;
    // One character per slot: variants 1, 0, 2 give "102". Only variants 0 to 9 come out as
    // digits.
    for (const int variant : furnishing) digits += static_cast<char>('0' + variant);
    return digits;
}

RoomAnimal& RoomPicture::Animal() {
    if (!animal) animal = &object->HiddenChild("Animal").Add<RoomAnimal>(*this);
    return *animal;
}

Vec2 RoomPicture::SlotAnchor(int slot) const {
    if (!anchors || anchorsMadeFor != furnishing) anchors = PlaceAnchors(DesignOf(theme), furnishing);
    anchorsMadeFor = furnishing;
    return anchors->at(slot) * houseScale;
}

const TapMap& RoomPicture::Taps() const {
    // The animal counts only once Animal() has made it and while its own object is active, so
    // showing or hiding it also calls for a new map.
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
    const int width = detail.Pick(painter, rect.Size().x, largestRoomScale);
    const std::string subject = fmt::format("Room {}", theme);
    const std::string version = fmt::format("{} {} {}", DigitsOf(furnishing), static_cast<int>(houseTime), width);
    if (!still.Wants(subject, version)) {
        // Captures copies and not this object, so the scene stays the one asked for even if Show
        // changes the furnishing before it is made.
        const auto makeScene = [theme = theme, furnishing = furnishing, time = houseTime, width] {
            return engine::StillScene{DesignOf(theme).Furnished(furnishing), {RoomCamera(width / roomFrame.x), time}};
        };
        // The first request has no earlier furnishing and compares the room with itself, so it
        // passes no changed part. The same happens when only the time or the width differs.
        const Furnishing before = std::exchange(drawn, furnishing).value_or(furnishing);
        const auto changed = width >= slowWidth ? ChangedPart(DesignOf(theme), before, furnishing) : std::nullopt;
        still.Want({subject, version, makeScene, PictureCacheFolder(), changed, OtherTimesOnce(subject)});
    }
    still.Draw(painter, rect);
}

} // namespace housing
