#pragma once

#include "engine/model/raster.h"
#include "housing/art/design/room_design.h"

// Where things are in a room's picture, without rendering it. Points are in room units from the picture's middle.
namespace housing {

inline constexpr int pickedNothing = -1;
inline constexpr int pickedAnimal = furnitureSlotCount;

// How far apart the buy buttons' anchors are kept.
inline constexpr float anchorSpacing = 1.3f;
// What a buy button's pin covers, centred above its anchor, as the zoomed room shows it.
inline constexpr engine::Vec2 pinSize{1, 1.2f};

// A point for each slot's buy button: the foot of its first piece, or for a slot still to buy (one that shows its
// base) the nearest point from which its pin stands clear of the other pieces shown and of the other such buttons.
std::array<engine::Vec2, furnitureSlotCount> PlaceAnchors(const RoomDesign& room, const Furnishing& shown);

// What a finger finds at each point of one furnished room.
class TapMap {
public:
    TapMap(const RoomDesign& room, const Furnishing& furnishing, bool withAnimal);

    // A slot's number, `pickedAnimal` or `pickedNothing`. A near miss counts, since thin pieces are hard to hit.
    int Pick(engine::Vec2 point) const;

    // A point well inside what shows of a slot's piece or of the animal; nothing when none of it shows.
    std::optional<engine::Vec2> PointOn(int picked) const;

private:
    int PickedAt(glm::ivec2 pixel) const;

    glm::ivec2 size;
    std::vector<std::uint8_t> tags;
};

} // namespace housing
