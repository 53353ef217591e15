#pragma once

#include "engine/render/drawable.h"
#include "engine/render/lazy_still.h"
#include "housing/art/room_map.h"

namespace housing {

class RoomAnimal;

// A furnished room, 110 units wide and centred on its object, at whatever resolution it is shown. Nothing is
// rendered unless it is really drawn, and its points and picking never need the picture.
class RoomPicture : public engine::Drawable {
public:
    explicit RoomPicture(int theme) : theme(theme) {}

    const int theme;

    void Show(const Furnishing& variants) { furnishing = variants; }
    const Furnishing& Shown() const { return furnishing; }

    // The room's animal, on a child object that starts hidden.
    RoomAnimal& Animal();

    // Where the tip of a slot's buy button belongs among the pieces shown, in the object's units. Any two buttons of
    // slots still to buy are at least 15 apart.
    engine::Vec2 SlotAnchor(int slot) const;

    // What is at a point of the object: a slot's number, `pickedAnimal` or `pickedNothing`.
    int Pick(engine::Vec2 point) const;

    // A point at which Pick gives that answer; the slot's anchor while it shows nothing.
    engine::Vec2 TapPoint(int picked) const;

    void Draw(engine::Painter& painter) override;

private:
    const TapMap& Taps() const;

    Furnishing furnishing{};
    engine::Ref<RoomAnimal> animal;

    // Worked out when first wanted.
    mutable std::optional<std::array<engine::Vec2, furnitureSlotCount>> anchors;
    mutable Furnishing anchorsMadeFor{};
    mutable std::optional<TapMap> taps;
    mutable std::pair<Furnishing, bool> tapsMadeFor;

    engine::DetailPicker detail;
    engine::LazyStill still;
    std::optional<Furnishing> drawn;
};

// Names a furnishing among the versions of a picture.
std::string DigitsOf(const Furnishing& furnishing);

} // namespace housing
