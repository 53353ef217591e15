/*
 * Draws rooms, the animal and the smaller housing pictures into an offscreen window and compares
 * the pixels. Tests take a photograph, change one thing, take another, and ask whether a chosen
 * point of the room differs. Points are given in room units and pass through the room's scale and
 * the stage fit to reach a pixel. An error logged during a test fails it, even if the pictures are
 * right.
 */
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "global/housing_tables.h"
#include "housing/art/animal_figure.h"
#include "housing/art/house_art.h"
#include "housing/art/house_picture.h"
#include "housing/art/room_catalogue.h"
#include "housing/art/room_picture.h"
#include "housing/art/thumbnail.h"
#include "platform/window.h"

namespace housing {
namespace {

using engine::Picture;
using engine::Vec2;

class HousePictures : public testing::Test {
protected:
    // Runs after the window, renderer and world are built, so errors logged while they are set up
    // do not count.
    HousePictures() { engine::ClearLog(); }
    ~HousePictures() override { EXPECT_EQ(engine::LoggedErrorCount(), 0); }

    Picture Photograph() { return renderer.Photograph(world.Root(), fit); }

    // Adds the room of theme 1 with variant 2 in each slot. The scale set here is the one that
    // Differ applies to its points.
    RoomPicture& AddBedroom() {
        engine::Object& object = world.Root().Child("Room");
        object.SetScale(roomScale);
        RoomPicture& room = object.Add<RoomPicture>(1);
        room.Show(AllOf(2));
        return room;
    }

    // Whether two photographs differ at a point of the room.
    bool Differ(const Picture& a, const Picture& b, Vec2 point) const {
        const glm::ivec2 pixel = fit.ToPointer(point * roomScale);
        // Compares the bytes of a single pixel: the range runs from the pixel to its right
        // neighbour.
        return !std::equal(a.At(pixel.x, pixel.y), a.At(pixel.x + 1, pixel.y), b.At(pixel.x, pixel.y));
    }

    static constexpr float roomScale = 6;
    // Must stay above the window, which takes its size from it. The window in turn comes before
    // the renderer and so outlives it.
    const engine::StageFit fit{{225, 400}};
    platform::Window window{platform::Window::Kind::Offscreen, "", fit.window};
    engine::Renderer renderer;
    engine::World world;
};

TEST_F(HousePictures, ARoomFollowsItsPiecesAndTheTimeOfDay) {
    RoomPicture& room = AddBedroom();
    const Picture before = Photograph();
    // The changed slot and an untouched one are both watched, so that a room which redraws wrongly
    // as a whole is caught too.
    const Vec2 bed = room.TapPoint(3), lamp = room.TapPoint(9);
    Furnishing changed = room.Shown();
    changed[3] = 1;
    room.Show(changed);
    const Picture after = Photograph();
    EXPECT_TRUE(Differ(before, after, bed));
    EXPECT_FALSE(Differ(before, after, lamp));
    // The pieces stay as they are, so a difference at the lamp can come only from the time of day.
    houseTime = engine::TimeOfDay::Night;
    EXPECT_TRUE(Differ(after, Photograph(), lamp));
}

// The buy buttons' places are worked out once and kept, until a purchase changes the pieces they must stand clear of.
TEST_F(HousePictures, ARoomsButtonPlacesFollowEachPurchase) {
    RoomPicture& room = AddBedroom();
    const auto places = [&] {
        std::array<Vec2, furnitureSlotCount> anchors{};
        for (int slot = 0; slot < furnitureSlotCount; ++slot) anchors[slot] = room.SlotAnchor(slot);
        return anchors;
    };
    Furnishing shown = AllOf(0);
    room.Show(shown);
    auto before = places();
    for (const int bought : {3, 0}) {
        shown[bought] = 1;
        room.Show(shown);
        const auto after = places();
        // Works the places out afresh for the pieces now shown. The room gives them in its own
        // scale, hence the factor.
        auto expected = PlaceAnchors(DesignOf(room.theme), shown);
        for (Vec2& anchor : expected) anchor *= houseScale;
        EXPECT_EQ(after, expected) << "after buying " << bought;
        // If a purchase moved no button, places kept from before it would pass the comparison
        // above unnoticed.
        EXPECT_NE(after, before) << "buying " << bought << " moves a button";
        before = after;
    }
}

TEST_F(HousePictures, ARebuiltRoomShowsInItsFirstFrame) {
    RoomPicture& first = AddBedroom();
    const Picture expected = Photograph();
    first.object->Destroy();
    // Lets the world move on after the first room is destroyed; its reference must not be used
    // from here.
    world.Step();
    AddBedroom();
    // Draws a single time, where Photograph would hide a room that needs more than one frame. The
    // bytes must equal those of the first room.
    EXPECT_FALSE(renderer.Draw(world.Root(), fit).incomplete);
    EXPECT_EQ(renderer.Read().rgba, expected.rgba);
}

TEST_F(HousePictures, TheAnimalIsDrawnWhereItIsPickedAndMoves) {
    RoomPicture& room = AddBedroom();
    const Picture without = Photograph();
    RoomAnimal& animal = room.Animal();
    // The animal is not shown until it is made active, so the photograph above is without it.
    animal.object->SetActive(true);
    const Picture sitting = Photograph();
    EXPECT_EQ(room.Pick(room.TapPoint(pickedAnimal)), pickedAnimal);
    EXPECT_TRUE(Differ(without, sitting, room.TapPoint(pickedAnimal)));
    // The head point lies clear of the sitting animal, so a change there later can only come from
    // the jump.
    EXPECT_FALSE(Differ(without, sitting, animal.HeadPoint()));

    animal.Play(QF::Global::DEFINE::MOTION_NAME[1][0]);
    for (int frame = 0; frame < 38; ++frame) world.Step();
    EXPECT_TRUE(Differ(without, Photograph(), animal.HeadPoint())) << "at the top of its jump";
}

TEST_F(HousePictures, SceneryHidesOnlyWhatIsBehindIt) {
    // Draws the figure over 600 by 600 stage units. The figure is optional because it is baked
    // after the holder has been added.
    struct Holder : engine::Drawable {
        std::optional<engine::Figure> figure;
        void Draw(engine::Painter& painter) override { figure->Draw(painter, engine::Rect::Around({}, {600, 600})); }
    };
    const auto shape = [](engine::ShapeKind kind, std::vector<float> sizes, engine::Vec3 at) {
        return engine::Shape{.kind = kind, .sizes = sizes, .place = engine::Moved(at)};
    };
    const engine::Model ball{{shape(engine::ShapeKind::Ball, {2}, {})}};
    // The first wall is behind the upper half of the view, the second in front of the lower half.
    const engine::Model walls{{shape(engine::ShapeKind::Box, {6, 3, .2f}, {0, 0, -2.5f}),
                               shape(engine::ShapeKind::Box, {6, 3, .2f}, {0, -3, 2.5f})}};
    const Picture empty = Photograph();
    // 60 pixels at 10 to the unit show 6 units, stretched over 600 stage units, so a unit is 100
    // of them. Differ multiplies by six: the point (0, 15) is 90 stage units, or 0.9 units, above
    // the middle, and (0, -15) as far below it.
    const engine::ModelCamera camera{.yaw = 0, .pitch = 0, .pixelsPerUnit = 10, .size = {60, 60}};
    auto& figure = world.Root().Child("Figure").Add<Holder>().figure;
    figure.emplace(engine::BakeFigure(ball, engine::Mat4(1), walls, camera, engine::TimeOfDay::Day));
    // The ball has one joint, and the unit matrix leaves it where it was baked.
    figure->Pose(std::array{engine::Mat4(1)});
    const Picture picture = Photograph();
    EXPECT_TRUE(Differ(empty, picture, {0, 15}));
    EXPECT_FALSE(Differ(empty, picture, {0, -15}));
}

TEST_F(HousePictures, EveryOtherKindOfPictureShowsSomething) {
    const Picture empty = Photograph();
    // Adds one picture, expects the photograph to change and destroys the object again, so the
    // next picture is also compared with an empty world.
    const auto expectShown = [&](std::string_view what, const auto& add) {
        engine::Object& object = world.Root().Child("Picture", {.size = {200, 200}});
        add(object);
        EXPECT_NE(Photograph().rgba, empty.rgba) << what;
        object.Destroy();
    };
    for (int page = 0; page < 4; ++page)
        expectShown("page", [&](engine::Object& object) { object.Add<ExteriorPicture>(page); });
    expectShown("empty room", [](engine::Object& object) { object.Add<EmptyRoomPicture>(); });
    expectShown("preview", [](engine::Object& object) { object.Add<PreviewAnimal>(1).accessory = 6; });
    for (const std::string& path : QF::Global::DEFINE::ACC_THUMBNAIL_PATH)
        expectShown(path, [&](engine::Object& object) { object.Add<Thumbnail>(path); });
}

} // namespace
} // namespace housing
