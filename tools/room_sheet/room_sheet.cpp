#include "room_sheet/room_sheet.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace {

using engine::Still;
using engine::TimeOfDay;
using housing::RoomDesign;

constexpr float sheetPixelsPerUnit = 47;
constexpr std::array<glm::u8vec4, 3> skies{{{190, 229, 250, 255}, {185, 143, 196, 255}, {44, 47, 110, 255}}};

Still Blank(glm::ivec2 size, TimeOfDay time = TimeOfDay::Day) {
    return {size, std::vector(size.x * size.y, skies[static_cast<int>(time)])};
}

Still DrawRoom(const RoomDesign& room, const housing::Furnishing& furnishing, TimeOfDay time, float pixelsPerUnit) {
    engine::Model model = room.Furnished(furnishing);
    if (std::ranges::count(furnishing, 0) == 0) model.Add(housing::SeatedAnimal(room.animal));
    const engine::ModelCamera camera = housing::RoomCamera(pixelsPerUnit);
    Still picture = Blank(camera.size, time);
    picture.Overlay(engine::RenderStill(model, {camera, time, 2}), {});
    return picture;
}

// The bare animal with the seven dressed ones round it.
Still DrawAnimal(const RoomDesign& room, const engine::ModelLibrary& kit, int cell) {
    constexpr std::array<glm::ivec2, housing::accessoryCount> places{
        {{3, 0}, {3, 1}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}};
    Still picture = Blank(glm::ivec2(4 * cell));
    picture.Overlay(housing::RenderAnimalPortrait(room.animal.figure, 3 * cell), {});
    for (int accessory = 0; accessory < housing::accessoryCount; ++accessory) {
        const engine::Model dressed = housing::DressedAnimal(room.animal, accessory, kit);
        picture.Overlay(housing::RenderAnimalPortrait(dressed, cell), places[accessory] * cell);
    }
    return picture;
}

} // namespace

Still DrawRoomSheet(const RoomDesign& room, const engine::ModelLibrary& kit) {
    const glm::ivec2 cell = housing::RoomCamera(sheetPixelsPerUnit).size;
    const int thumbnail = 3 * cell.x / housing::furnitureSlotCount;
    Still sheet = Blank({3 * cell.x, 2 * cell.y + 3 * thumbnail});
    for (int variant = 0; variant < housing::variantCount; ++variant) {
        sheet.Overlay(DrawRoom(room, housing::AllOf(variant), TimeOfDay::Day, sheetPixelsPerUnit),
                      cell * glm::ivec2(variant % 3, variant / 3));
        for (int slot = 0; variant > 0 && slot < housing::furnitureSlotCount; ++slot) {
            sheet.Overlay(housing::RenderPieceThumbnail(room.slots[slot].variants[variant], thumbnail),
                          {slot * thumbnail, 2 * cell.y + (variant - 1) * thumbnail});
        }
    }
    sheet.Overlay(DrawRoom(room, {1, 2, 3, 3, 2, 1, 2, 3, 1, 2}, TimeOfDay::Night, sheetPixelsPerUnit), cell);
    sheet.Overlay(DrawAnimal(room, kit, cell.x / 4), {2 * cell.x, cell.y});
    return sheet;
}

Still DrawRoomView(const RoomDesign& room, const engine::ModelLibrary& kit, std::string view, TimeOfDay time) {
    if (view == "animal") return DrawAnimal(room, kit, 250);
    constexpr std::string_view letters = "-ABC";
    if (view == "base") view = "-";
    if (view.size() == 1) view.resize(housing::furnitureSlotCount, view[0]);
    if (view.size() != housing::furnitureSlotCount || view.find_first_not_of(letters) != std::string::npos)
        throw engine::DataError("--view", "expected base, A, B, C, animal, or ten letters such as ABC-ABC-AB");
    housing::Furnishing furnishing;
    std::ranges::transform(view, furnishing.begin(),
                           [&](char letter) { return static_cast<int>(letters.find(letter)); });
    return DrawRoom(room, furnishing, time, 100);
}
