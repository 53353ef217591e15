/*
 * Composes pictures of a room from separate renders laid over a plain sky. The sheet is three
 * cells wide and two high, with rows of thumbnails below; a view is one render at a larger scale.
 * Both share the drawing of the animal, whose size follows from the cell it is given.
 */
#include "room_sheet/room_sheet.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace {

using engine::Picture;
using engine::TimeOfDay;
using housing::RoomDesign;

constexpr float sheetPixelsPerUnit = 47;

// The bare animal with the seven dressed ones round it.
Picture DrawAnimal(const RoomDesign& room, const engine::ModelLibrary& kit, int cell) {
    // In a grid of 4 by 4 cells the bare animal takes 3 by 3, and these seven are what is left:
    // column 3 and row 3.
    constexpr std::array<glm::ivec2, housing::accessoryCount> places{
        {{3, 0}, {3, 1}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}};
    Picture picture = housing::PlainSky(glm::ivec2(4 * cell));
    Overlay(picture, RenderStill(housing::AnimalPortrait(room.animal.figure, 3 * cell)), {});
    for (int accessory = 0; accessory < housing::accessoryCount; ++accessory) {
        const engine::Model dressed = housing::DressedAnimal(room.animal, accessory, kit);
        Overlay(picture, RenderStill(housing::AnimalPortrait(dressed, cell)), places[accessory] * cell);
    }
    return picture;
}

} // namespace

Picture DrawRoomSheet(const RoomDesign& room, const engine::ModelLibrary& kit) {
    const glm::ivec2 cell = housing::RoomCamera(sheetPixelsPerUnit).size;
    // Rounded down, so a full row of slots is never wider than the sheet.
    const int thumbnail = 3 * cell.x / housing::furnitureSlotCount;
    Picture sheet = housing::PlainSky({3 * cell.x, 2 * cell.y + 3 * thumbnail});
    for (int variant = 0; variant < housing::variantCount; ++variant) {
        // Variants 0 to 2 fill the first row and variant 3 starts the second, which leaves two
        // cells for the night room and the animal.
        Overlay(sheet, RenderRoomOnSky(room, housing::AllOf(variant), TimeOfDay::Day, sheetPixelsPerUnit),
                cell * glm::ivec2(variant % 3, variant / 3));
        // The base variant gets no thumbnails, so variant 1 has the first row.
        for (int slot = 0; variant > 0 && slot < housing::furnitureSlotCount; ++slot) {
            Overlay(sheet, RenderStill(housing::PieceThumbnail(room.slots[slot].variants[variant], thumbnail)),
                    {slot * thumbnail, 2 * cell.y + (variant - 1) * thumbnail});
        }
    }
    Overlay(sheet, RenderRoomOnSky(room, {1, 2, 3, 3, 2, 1, 2, 3, 1, 2}, TimeOfDay::Night, sheetPixelsPerUnit), cell);
    // DrawAnimal makes a picture four of its cells wide, hence the quarter.
    Overlay(sheet, DrawAnimal(room, kit, cell.x / 4), {2 * cell.x, cell.y});
    return sheet;
}

Picture DrawRoomView(const RoomDesign& room, const engine::ModelLibrary& kit, std::string view, TimeOfDay time) {
    if (view == "animal") return DrawAnimal(room, kit, 250);
    constexpr std::string_view letters = "-ABC";
    if (view == "base") view = "-";
    // A single letter stands for every slot: "B" becomes a B for each, and "base" goes the same
    // way as "-".
    if (view.size() == 1) view.resize(housing::furnitureSlotCount, view[0]);
    if (view.size() != housing::furnitureSlotCount || view.find_first_not_of(letters) != std::string::npos)
        throw engine::DataError("--view", "expected base, A, B, C, animal, or ten letters such as ABC-ABC-AB");
    housing::Furnishing furnishing;
    // A letter's position in "-ABC" is its variant number, so - is 0 and C is 3. The check above
    // ensures that each letter is found.
    std::ranges::transform(view, furnishing.begin(),
                           [&](char letter) { return static_cast<int>(letters.find(letter)); });
    return RenderRoomOnSky(room, furnishing, time, 100);
}
