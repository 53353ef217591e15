/*
 * Builds small models from text and checks what becomes of it: where shapes and joints land, which
 * colours they take and which fault is reported for a bad line. The tests go through Build, which
 * gives each text a library of its own, except for the test of inherited parts, which sets up two
 * libraries itself. The last test sends randomly damaged lines on through meshing and drawing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/rng.h"
#include "engine/model/model_builder.h"
#include "engine/model/still.h"

namespace engine {
namespace {

// Builds the part called "thing".
Model Build(const std::string& text) {
    ModelLibrary library;
    library.Add("colour red #FF0000 blue #0000FF\n", "palette.txt");
    // The expected fault messages begin with this file name. The palette goes into the same
    // library, as the texts call red and blue by name.
    library.Add(text, "thing.txt");
    return BuildModel(library, "thing");
}

TEST(ModelText, ModifiersApplyFromLeftToRightThroughParts) {
    const Model model = Build(
        "part post h=1 c=red\n"
        "  ball .1 c @ 0 h-h/4*2 0 // a comment\n"
        "part thing\n"
        "  post 4 red/blue @ 1 0 0 rep 2 1 0 0 ry 90 mz\n");
    // With h = 4 the ball's height is 4 - 4/4*2 = 2. The move and the repeat put balls at x = 1
    // and 2, the turn carries them to z = -1 and -2, and the mirror appends z = 1 and 2. The
    // second number is the red channel: repeated copies take red and blue in turn, and mirrored
    // ones keep the colour of their originals.
    const std::pair<Vec3, float> expected[] = {{{0, 2, -1}, 1}, {{0, 2, -2}, 0}, {{0, 2, 1}, 1}, {{0, 2, 2}, 0}};
    ASSERT_EQ(model.shapes.size(), std::size(expected));
    for (std::size_t i = 0; i < model.shapes.size(); ++i) {
        EXPECT_LT(glm::distance(Vec3(model.shapes[i].place[3]), expected[i].first), 1e-5f) << i;
        EXPECT_EQ(model.shapes[i].finish.paint[0].r, expected[i].second) << i;
    }
}

TEST(ModelText, AJointPivotsWhereItsLineNamesIt) {
    const Model model = Build("part thing\n  ball .1 red @ 0 -1 0 bone arm @ 2 3 0 mx\n");
    ASSERT_EQ(model.joints.size(), 2u);
    // The move before "bone" shifts the ball against its joint, and the move after it carries
    // both. So the arm pivots at (2, 3, 0) with its ball at (2, 2, 0), and the mirror adds a
    // second joint with a ball of its own.
    EXPECT_EQ(Vec3(model.joints[1].frame[3]), Vec3(-2, 3, 0));
    EXPECT_EQ(model.shapes[1].joint, 1);
}

TEST(ModelText, HidingAParentsNameLeavesItsPartsAlone) {
    const auto kit = std::make_shared<ModelLibrary>();
    kit->Add("colour c #FF0000\npart leg\n  ball 1 c\npart table\n  leg\n", "kit.txt");
    ModelLibrary room(kit);
    room.Add("colour c #0000FF\npart leg\n  ball 1 c mx\n", "room.txt");
    EXPECT_EQ(BuildModel(room, "leg").shapes.size(), 2u);
    // The kit's table must keep the kit's leg and colour, one red ball, although the room has
    // redefined both names.
    const Model table = BuildModel(room, "table");
    ASSERT_EQ(table.shapes.size(), 1u);
    EXPECT_EQ(table.shapes[0].finish.paint[0], Vec3(1, 0, 0));
}

TEST(ModelText, FaultsNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"  box 1 1 red", "'box' takes w h d"},
        {"  ball 1 rouge", "'rouge' is not a colour"},
        {"  ball 1x red", "'1x' is not a number"},
        {"  ball 1/0 red", "'1/0' is not a number"},
        {"  ball -1 red", "a size cannot be negative"},
        {"  ball 1 red @ 1 2", "'@' takes 3 values"},
        {"  ball 1 red * 0", "a scale cannot be zero"},
        {"  ball 1 red ring 100 ring 100", "a line makes from 1 to"},
        {"  ball 1 red @ 9000 0 0", "this is far too large"},
        {"  sofa", "'sofa' is not a shape or a known part"},
        {"  thing", "parts are nested too deeply"},
        {"  thing 1", "'thing' takes at most 0 values"},
        {"part thing", "the part 'thing' is defined twice"},
        {"colour green #12345", "'#12345' is not #RRGGBB"},
    };
    // The blank second line has to be counted, which puts the tested line third.
    for (const auto& [line, fault] : cases) {
        EXPECT_THAT([&] { Build(std::string("part thing\n\n") + line); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(std::string("thing.txt:3: ") + fault)));
    }
}

TEST(ModelText, MangledTextIsDrawnOrRefused) {
    const std::vector<std::vector<std::string>> lines = {
        {"box", "1", "2", ".5", "red", "bev", ".1", "rep", "2", "1", "0", "0"},
        {"cyl", "1", "2", "0", "red+", "fade", "blue", "alpha", ".5"},
        {"lathe", "0", "0", "1", "0", ".5", "1", "red", "soft", "0"},
        {"poly", ".2", "0", "0", "1", "0", "1", "1", "0", "1", "red", "soft"},
        {"rod", ".1", "0", "0", "0", "1", "1", "0", "0", "2", "0", "red"},
        {"torus", "1", ".1", "red", "arc", "90", "jit", ".2", "9"},
        {"cap", "40", "1", "red", "on", "10", "10", "*", "2"},
        {"light", "2", "1", "red"},
    };
    const std::vector<std::string> junk = {"0",    "0", "1",    "-1", "999", ".0001", "nan",
                                           "1e30", "/", "red/", "#",  "mx",  "\xff",  ""};
    Rng rng(1);
    int drawn = 0;
    for (int round = 0; round < 600; ++round) {
        std::vector<std::string> words = rng.Pick(lines);
        // The same place may be struck more than once in a round.
        for (int i = rng.Range(1, 4); i > 0; --i) words[rng.Below(words.size())] = rng.Pick(junk);
        std::string text = "part thing\n ";
        for (const std::string& word : words) text += " " + word;
        // A DataError counts as a proper refusal. An exception of another type escapes and fails
        // the test.
        try {
            const Model model = Build(text);
            const Mesh mesh = BuildMesh(model, 4);
            for (const MeshVertex& vertex : mesh.vertices)
                ASSERT_TRUE(std::isfinite(glm::length(vertex.position))) << text;
            if (++drawn % 8 == 0) RenderStill({model, {PortraitCamera(model, 30, 30, 12), TimeOfDay::Night}});
        } catch (const DataError&) {
        }
    }
    // Without this the test would pass even if every line were refused.
    EXPECT_GT(drawn, 40);
}

} // namespace
} // namespace engine
