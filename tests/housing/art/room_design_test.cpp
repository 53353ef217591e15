/*
 * Checks the room designs, first with a small room written as text to provoke one fault at a time,
 * then with the room of each theme. Designs are loaded, fitted, rendered into depth maps and asked
 * where a tap lands, without a window. The later tests cover the buy buttons, names, thumbnails,
 * the glow of lamps and the animal's motions. Shared measures such as the slot count, button size
 * and spacing come from the housing code, so a change there moves these limits too.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "engine/assets/assets.h"
#include "engine/model/figure_mesh.h"
#include "engine/text/localization.h"
#include "global/housing_tables.h"
#include "housing/art/animal_motion.h"
#include "housing/art/design/room_fit.h"
#include "housing/art/design/room_views.h"
#include "housing/art/room_catalogue.h"
#include "housing/art/room_map.h"
#include "housing/art/room_picture.h"
#include "housing/art/thumbnail.h"
#include "support/temp_folder.h"

namespace housing {
namespace {

namespace DEFINE = QF::Global::DEFINE;
using testing::HasSubstr;
using testing::IsEmpty;

// Nine low blocks along the walls, and slot 0 in the middle of the floor, whose C is given.
RoomDesign LoadRoom(std::string_view showpiece, std::string_view options = "") {
    std::string text = "shell\n  walls\n  carpet\nanimal @ 5 0 5\n  body\nhead\n  ball 1 ginger\n";
    for (int slot = 0; slot < furnitureSlotCount; ++slot) {
        // Slots 1 to 5 stand at x 1.1 to 5.5 along one wall, and slots 6 to 9 at z 2.2 to 5.5
        // along the other. Slot 0 is at (3, 3), and the animal sits at (5, 5).
        const float x = slot == 0  ? 3
                        : slot < 6 ? slot * 1.1f
                                   : .5f,
                    z = slot == 0  ? 3
                        : slot < 6 ? .5f
                                   : (slot - 4) * 1.1f;
        text += fmt::format("slot {} {} @ {} 0 {}\nA\n  box .6 .6 .6 red\nB\n  box .6 .6 .6 red\nC\n  {}\n", slot,
                            slot == 0 ? options : "", x, z, slot == 0 ? showpiece : "box .6 .6 .6 red");
    }
    const TempFolder folder;
    // The stream is a temporary, so the file is closed and complete before it is loaded on the way
    // out.
    std::ofstream(folder.path / "room.txt") << text;
    const engine::AssetOverlay overlay(folder.path);
    return LoadRoomDesign("room.txt", ModelKit());
}

TEST(RoomFit, FindsEachKindOfFault) {
    // Places are relative to slot 0 at (3, 3). The 7 wide box reaches from -0.5 to 6.5 and so
    // through the wall. The 5 deep one covers z 0.1 to 5.1 at x 3.3, right through the block of
    // slot 3. The one at (1.4, 1.6) stands at (4.4, 4.6), about 0.72 from the animal.
    const std::pair<const char*, const char*> cases[] = {
        {"box 1 1 1 red @ 0 .5 0", "room.txt:8: slot 0 C floats"},
        {"box 7 .1 1 red", "slot 0 C goes through a wall"},
        {"box .4 .5 5 red @ .3 0 -.4", "slot 0 C pokes through slot 3 B"},
        {"box .5 .5 .5 red @ 1.4 0 1.6", "slot 0 C is within 0.88 of the animal's seat"},
        {"box .5 2.5 .5 red @ 2.9 0 2.9", "of the animal"},
        {"box 1.5 3 1.5 red @ -1 0 -1.2", "slot 1 A is too small or hidden to tap"},
        {"ball .1 red", "slot 0 C is too small or hidden to tap"},
    };
    // One bad piece can cause several faults, so the list need only contain the expected one.
    for (const auto& [showpiece, fault] : cases)
        EXPECT_THAT(FindFitFaults(LoadRoom(showpiece)), testing::Contains(HasSubstr(fault))) << showpiece;
    EXPECT_THAT(FindFitFaults(LoadRoom("box 1 1 1 red")), IsEmpty());
    // This piece overlaps slot 3 as the one above does, but the option names that slot and so
    // allows it.
    EXPECT_THAT(FindFitFaults(LoadRoom("box .4 .3 5 red @ .3 0 -.4", "with=3")), IsEmpty());
}

TEST(RoomDesign, AnIncompleteRoomIsRefused) {
    EXPECT_THAT([] { LoadRoom(""); }, testing::ThrowsMessage<engine::DataError>(HasSubstr("slot 0 has no C")));
    EXPECT_THAT([] { LoadRoom("ball 1 red\nball 1 red"); },
                testing::ThrowsMessage<engine::DataError>(HasSubstr("room.txt:15: 'ball' is not a heading")));
}

// The parameter is the theme number.
class ShippedRoom : public testing::TestWithParam<int> {};

TEST_P(ShippedRoom, FitsAndCanBeTappedInAnyMix) {
    const RoomDesign room = LoadRoomDesign(RoomFileOf(GetParam()), ModelKit());
    EXPECT_THAT(FindFitFaults(room), IsEmpty());
    EXPECT_LE(DressedAnimal(room.animal, 0, *ModelKit()).joints.size(), engine::mostFigureJoints);

    const TapMap taps(room, AllOf(3), true);
    // Runs through the slots and on to the animal, whose number follows theirs. If something has
    // no point to tap, pickedNothing takes its place and the comparison fails.
    for (int picked = 0; picked <= pickedAnimal; ++picked) {
        const auto point = taps.PointOn(picked);
        EXPECT_EQ(point ? taps.Pick(*point) : pickedNothing, picked);
    }
    // Half the frame from its middle is a corner, where no piece may be hit.
    EXPECT_EQ(taps.Pick(roomFrame / 2.f), pickedNothing);
}

// Whatever is bought, in whichever variants, the buttons of what is left cover no piece shown and no other button.
TEST_P(ShippedRoom, ItsBuyButtonsCoverNoPieceAndNoOtherButton) {
    const RoomDesign room = LoadRoomDesign(RoomFileOf(GetParam()), ModelKit());
    constexpr float pixelsPerUnit = 20;
    const engine::ModelCamera camera = RoomCamera(pixelsPerUnit);
    // Begins with nothing bought. Each variant then adds two mixes, one with the even slots bought
    // and one with the odd, so buttons are tested beside bought neighbours.
    std::vector<Furnishing> furnishings{AllOf(0)};
    for (int variant = 1; variant < variantCount; ++variant) {
        for (const int odd : {0, 1}) {
            Furnishing half{};
            for (int slot = odd; slot < furnitureSlotCount; slot += 2) half[slot] = variant;
            furnishings.push_back(half);
        }
    }
    for (const Furnishing& shown : furnishings) {
        const auto anchors = PlaceAnchors(room, shown);
        for (int slot = 0; slot < furnitureSlotCount; ++slot) {
            // Renders one piece alone, so a covered pixel can be blamed on its slot.
            const engine::DepthMap map =
                engine::RenderDepth(engine::BuildMesh(room.Piece(slot, shown[slot]), pixelsPerUnit), camera);
            for (int pin = 0; pin < furnitureSlotCount; ++pin) {
                // A button may lie over its own slot, and a bought slot no longer has one.
                if (pin == slot || shown[pin] != 0) continue;
                // The anchor is the middle of the button's lower edge, so half the width leads to
                // its lower left corner.
                const engine::Vec2 corner = anchors[pin] - engine::Vec2(pinSize.x / 2, 0);
                int covered = 0;
                // Steps of 1/20 unit are one pixel of the map, so no pixel under the button is
                // passed over.
                for (float x = 0; x <= pinSize.x; x += 1 / pixelsPerUnit) {
                    for (float y = 0; y <= pinSize.y; y += 1 / pixelsPerUnit) {
                        const engine::Vec2 point = corner + engine::Vec2(x, y);
                        // The map has its origin at the top left, with y pointing down. The point
                        // (1, 2) is therefore 20 pixels right of the middle and 40 above it.
                        const glm::ivec2 pixel = glm::floor(engine::Vec2(camera.size) / 2.f +
                                                            engine::Vec2(point.x, -point.y) * pixelsPerUnit);
                        covered += map.tags.at(pixel.y * camera.size.x + pixel.x) != 0;
                    }
                }
                EXPECT_EQ(covered, 0) << "with " << DigitsOf(shown) << " the button of slot " << pin << " covers slot "
                                      << slot;
            }
        }
        for (int a = 0; a < furnitureSlotCount; ++a) {
            for (int b = 0; b < a; ++b) {
                // Only two slots that are both still for sale have buttons that could come too
                // close.
                if (shown[a] != 0 || shown[b] != 0) continue;
                EXPECT_GE(glm::distance(anchors[a], anchors[b]), anchorSpacing) << a << " " << b;
            }
        }
    }
}

TEST_P(ShippedRoom, HasItsNamesThumbnailsAndMotions) {
    const int theme = GetParam();
    const engine::TextTable& texts = engine::AllTexts();
    std::vector<std::string> keys{DEFINE::THEME_NAME[theme], DEFINE::ANIMAL_NAME[theme]};
    for (int variant = 0; variant < 3; ++variant) {
        for (int slot = 0; slot < furnitureSlotCount; ++slot) {
            keys.push_back(DEFINE::FURNITURE_NAME[theme][variant][slot]);
            EXPECT_TRUE(FindThumbnail(fmt::format("{}{}_{:02}", DEFINE::THUMBNAIL_PATH[theme], "ABC"[variant], slot)));
        }
    }
    // Two keys may not share a text within one language, but the same word may appear in two
    // languages.
    std::set<std::pair<std::size_t, std::string>> names; // With their language.
    for (const std::string& key : keys) {
        // Stops the test here, because the lookups below would throw on a missing key.
        ASSERT_TRUE(texts.contains(key)) << key;
        for (std::size_t language = 0; language < texts.at(key).size(); ++language)
            EXPECT_TRUE(names.emplace(language, texts.at(key)[language]).second) << key << " repeats a name";
    }
    for (const std::string& path :
         {DEFINE::THUMBNAIL_PATH[theme] + "A", DEFINE::COLLECTION_THEME_PATH[theme],
          DEFINE::ANIMAL_THUMBNAIL_PATH[theme], DEFINE::COLLECTION_ANIMAL_THUMBNAIL_PATH[theme]})
        EXPECT_TRUE(FindThumbnail(path)) << path;
    // Shows that a thumbnail can be missing at all; otherwise the checks above would prove
    // nothing.
    EXPECT_FALSE(FindThumbnail(DEFINE::THUMBNAIL_PATH[theme] + "D_10"));
    for (int motion = 0; motion < DEFINE::MAX_MOTION; ++motion) {
        EXPECT_TRUE(MotionNamed(DEFINE::MOTION_NAME[theme][motion]));
        EXPECT_TRUE(MotionNamed(DEFINE::MOTION_NAME_PREVIEW[theme][motion]));
    }
}

bool Glows(const engine::Shape& shape) {
    return shape.finish.glows || shape.finish.selfLit > 0;
}

// Pale enough at night to read as lit, as a bulb or a paper shade does; a glowing coral shade looks switched off.
bool GlowsPale(const engine::Shape& shape) {
    // The weights are the usual ones for the brightness of red, green and blue and add up to 1.
    // White gives 1 and pure red 0.2126, which is far too dark.
    return Glows(shape) && glm::dot(shape.finish.paint[2], engine::Vec3(.2126f, .7152f, .0722f)) >= .7f;
}

// The area of a piece, in square units seen as in its room, where the chosen shapes are in front.
float ShownArea(const engine::Model& piece, bool (*chosen)(const engine::Shape&)) {
    constexpr float pixelsPerUnit = 60; // Fine enough for a bulb that only peeps out of its shade.
    const auto view = [&](const engine::Model& model) {
        return engine::RenderDepth(engine::BuildMesh(model, pixelsPerUnit), RoomCamera(pixelsPerUnit));
    };
    // Holds the chosen shapes alone and is seen by the same camera as the whole piece, so equal
    // indices in the two maps mean the same pixel.
    engine::Model part;
    std::ranges::copy_if(piece.shapes, std::back_inserter(part.shapes), chosen);
    const engine::DepthMap whole = view(piece), seen = view(part);
    int shown = 0;
    // Larger depths are nearer. A chosen shape counts where it is at most 0.02 behind the front of
    // the whole piece, which leaves room for rounding.
    for (std::size_t i = 0; i < whole.depths.size(); ++i)
        shown += seen.depths[i] > engine::emptyDepth && seen.depths[i] >= whole.depths[i] - .02f;
    // A square unit is 3600 pixels, so the limits of 0.05 and 0.005 used below stand for 180 and
    // 18 pixels.
    return shown / (pixelsPerUnit * pixelsPerUnit);
}

// What is called a lamp shows something that glows, and something pale among it, or it looks switched off at night.
TEST_P(ShippedRoom, ItsLampsShowTheirGlow) {
    const RoomDesign room = LoadRoomDesign(RoomFileOf(GetParam()), ModelKit());
    for (int variant = 1; variant < variantCount; ++variant) {
        for (int slot = 0; slot < furnitureSlotCount; ++slot) {
            // Variant 0 means not bought and has no name, so the table starts at variant 1. The
            // first language decides what counts as a lamp.
            const std::string& name = engine::AllTexts().at(DEFINE::FURNITURE_NAME[GetParam()][variant - 1][slot])[0];
            if (name.find("Lamp") == std::string::npos) continue;
            const engine::Model piece = room.Piece(slot, variant);
            EXPECT_GE(ShownArea(piece, Glows), .05f) << name;
            EXPECT_GE(ShownArea(piece, GlowsPale), .005f) << name;
        }
    }
}

// The range leaves out its end. The cast gives both ends the same type, which Range needs.
INSTANTIATE_TEST_SUITE_P(Themes, ShippedRoom, testing::Range(0, int(DEFINE::MAX_THEME)));

TEST(AnimalMotion, NoMotionJerksOrLeavesItsWalk) {
    const std::vector<engine::Joint>& joints = DesignOf(1).animal.figure.joints;
    // Relies on Swim being the last motion; one added after it would not be tested.
    for (int motion = 0; motion <= static_cast<int>(Motion::Swim); ++motion) {
        // Starts empty for each motion, so the first frame is compared with nothing and one motion
        // is not measured against the next.
        std::vector<engine::Vec3> before;
        // 720 frames at 60 a second are twelve seconds of each motion.
        for (int frame = 0; frame < 720; ++frame) {
            const AnimalPose pose = PoseAt(Motion(motion), frame / 60.f, frame / 60.f);
            // The walk stays within a circle of radius 1, with a little room for rounding.
            ASSERT_LE(std::hypot(pose.x, pose.z), 1.001f);
            std::vector<engine::Vec3> points;
            // Follows a point away from each joint's origin, because a point at the origin would
            // not show the joint turning.
            for (const engine::Mat4& place : JointPlaces(pose, joints, BodyPlace(pose, joints, .6f)))
                points.push_back(engine::TransformPoint(place, {.3f, 1.5f, .6f}));
            for (std::size_t i = 0; i < before.size(); ++i)
                ASSERT_LT(glm::distance(before[i], points[i]), .4f) << motion << " at " << frame;
            before = points;
        }
    }
}

} // namespace
} // namespace housing
