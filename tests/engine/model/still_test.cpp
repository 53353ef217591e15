/*
 * Turns one-line shapes into models and checks them as meshes, as drawn pictures and as pictures
 * kept on disk. Build makes the model, FromAbove puts it under a camera that looks straight down,
 * and ColourAt draws it and reads the pixel over a given point. The mesh test skips the camera and
 * counts filled cells instead. The cache test works on the files in a temporary folder, and its
 * steps depend on what earlier steps left there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/model/model_builder.h"
#include "engine/model/still_cache.h"
#include "engine/model/voxels.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Model Build(std::initializer_list<std::string_view> lines) {
    Model model;
    // The library is empty, so a line can use built-in shapes and colours written as #RRGGBB, but
    // no named ones.
    for (const std::string_view line : lines) model.Add(BuildModel(ModelLibrary(), line));
    return model;
}

// From straight above, eight units across.
StillScene FromAbove(Model model, TimeOfDay time = TimeOfDay::Day) {
    return {std::move(model), {{.yaw = 0, .pitch = 90, .pixelsPerUnit = 8, .size = {64, 64}}, time}};
}

glm::ivec4 ColourAt(StillScene scene, Vec3 point) {
    // Seen from straight above, the height of the point makes no difference: x and z alone choose
    // the pixel.
    Picture picture = RenderStill(scene);
    const glm::ivec2 pixel = TransformPoint(scene.def.camera.ToPixels(), point);
    return PixelAt(picture, pixel.x, pixel.y);
}

// Only a closed surface that faces outwards everywhere fills the right number of cells.
TEST(Mesher, EveryShapeIsAClosedSolidOfTheRightVolume) {
    // The volumes come from plain geometry. A bevel of 1 turns the 2 x 2 x 2 box into a ball of
    // radius 1, 4.19. The rod is a cylinder with round ends, 1.57 + 0.52 = 2.09. Half the torus
    // gives 1.58, and its two round ends add 0.27 to make 1.85.
    const std::pair<const char*, float> cases[] = {
        {"box 1 2 3 #FFFFFF bev 0", 6},
        {"box 2 2 2 #FFFFFF bev 1", 4.19f},
        {"cyl 1 2 #FFFFFF", 6.28f},
        {"cyl 1 3 0 #FFFFFF", 3.14f},
        {"ball 1 .5 2 #FFFFFF", 4.19f},
        {"rod .5 0 0 0 2 0 0 #FFFFFF", 2.09f},
        {"cap 90 1 #FFFFFF", 2.09f},
        {"torus 1 .4 #FFFFFF", 3.16f},
        {"torus 1 .4 #FFFFFF arc 180", 1.85f},
        {"lathe 1 2 1 0 #FFFFFF soft 0", 6.28f},       // Written from the top down.
        {"poly 1 0 0 0 2 1 2 1 1 2 1 2 0 #FFFFFF", 3}, // Concave and clockwise.
    };
    constexpr float cell = .06f;
    for (const auto& [line, volume] : cases) {
        Model mirrored;
        // The negative scale turns the shape inside out unless the mesher reverses its triangles
        // to match, and the turns keep flat faces from lining up with the cells.
        mirrored.Add(Build({line}), TurnedX(20) * TurnedY(35) * Scaled({-1, 1, 1}));
        const Voxels voxels = Voxelise(BuildMesh(mirrored, 100), cell, 1, Surfaces::All);
        EXPECT_NEAR(std::ranges::count(voxels.cells, 255) * cell * cell * cell, volume, .03f * volume) << line;
    }
}

TEST(Still, TheNearestSurfaceShowsThroughGlassButNotThroughSolids) {
    const StillScene scene = FromAbove(Build(
        {"box 2 .1 2 #0000FF lit alpha .5 @ -1 2 0", "box 2 .1 2 #00FF00 lit @ 1 2 0", "box 6 .1 6 #FF0000 lit"}));
    // The floor ends at x = 3, so this pixel shows the empty background, which is fully
    // transparent.
    EXPECT_EQ(ColourAt(scene, {3.5f, 0, 0}), glm::ivec4(0));
    EXPECT_EQ(ColourAt(scene, {1, 0, 0}).r, 0);
    const glm::ivec4 throughGlass = ColourAt(scene, {-1, 0, 0});
    // Half of the red floor and half of the blue glass come to about 127 each. The result is
    // opaque because the floor behind the glass is solid.
    EXPECT_NEAR(throughGlass.r, 125, 5);
    EXPECT_NEAR(throughGlass.b, 125, 5);
    EXPECT_EQ(throughGlass.a, 255);
}

TEST(Still, ShadowsCornersAndLampsChangeTheFloor) {
    const auto floorWith = [](std::string_view line, TimeOfDay time) {
        return ColourAt(FromAbove(Build({"box 7 .2 7 #A0A0A0 @ 0 -.2 0", line}), time), {}).g;
    };
    // A light of 0 0 stands in for "nothing else on the floor", which gives the bare brightness by
    // day and by night.
    const int open = floorWith("light 0 0 #FFFFFF", TimeOfDay::Day),
              dark = floorWith("light 0 0 #FFFFFF", TimeOfDay::Night);
    // The ball is 1.8 units to the side with a radius of .8, so it does not cover the measured
    // point from above. What darkens the point is its shadow, as the noshadow line confirms.
    EXPECT_LT(floorWith("ball .8 #FFFFFF @ -.6 2 1.7", TimeOfDay::Day), open - 20) << "in the sun's way";
    EXPECT_EQ(floorWith("ball .8 #FFFFFF @ -.6 2 1.7 noshadow", TimeOfDay::Day), open);
    EXPECT_LT(floorWith("box 4 2 1 #FFFFFF @ 0 0 -.6", TimeOfDay::Day), open - 8)
        << "a wall on the far side from the sun";
    EXPECT_EQ(floorWith("light 3 0 #FFFFFF @ 0 1 0", TimeOfDay::Day), open);
    EXPECT_GT(floorWith("light 3 0 #FFFFFF @ 0 1 0", TimeOfDay::Night), dark + 40);
}

TEST(StillCache, KeepsEachSceneApartAndRemakesWhatIsDamaged) {
    const TempFolder folder;
    const StillScene red = FromAbove(Build({"ball 2 #FF0000"})), blue = FromAbove(Build({"ball 2 #0000FF"}));
    const Picture expected = RenderStillCached(red, folder.path);
    const fs::path file = fs::directory_iterator(folder.path)->path();
    const std::string whole = *ReadFile(file);
    std::string flipped = whole;
    // A single changed bit leaves the length as it was, so it can be noticed only by checking the
    // contents.
    flipped[whole.size() / 2] ^= 4;
    for (const std::string& damaged : {std::string(), whole.substr(0, whole.size() / 2), flipped}) {
        std::ofstream(file, std::ios::binary) << damaged;
        EXPECT_EQ(RenderStillCached(red, folder.path).rgba, expected.rgba);
        // The remade file must match byte for byte, which holds only while drawing and encoding
        // give the same result each time.
        EXPECT_EQ(ReadFile(file), whole);
    }
    // A folder cannot be made beneath a file, so nothing can be kept here, yet the picture must
    // still come back.
    EXPECT_EQ(RenderStillCached(red, file / "cannot be a folder").rgba, expected.rgba);

    // The red file under the blue one's name proves that a kept picture is really used.
    EXPECT_NE(RenderStillCached(blue, folder.path).rgba, expected.rgba);
    for (const auto& entry : fs::directory_iterator(folder.path))
        std::ofstream(entry.path(), std::ios::binary) << whole;
    EXPECT_EQ(RenderStillCached(blue, folder.path).rgba, expected.rgba);

    // A picture kept ahead of time is read rather than made, and keeping it again changes nothing.
    const StillScene greenAtNight = FromAbove(Build({"ball 2 #00FF00"}), TimeOfDay::Night);
    const auto files = [&] { return std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()); };
    const auto before = files();
    KeepStillCached(greenAtNight, folder.path);
    ASSERT_EQ(files(), before + 1);
    for (const auto& entry : fs::directory_iterator(folder.path))
        std::ofstream(entry.path(), std::ios::binary) << whole;
    KeepStillCached(greenAtNight, folder.path);
    // Getting the red picture for the green scene shows that the second keep left the existing
    // file alone.
    EXPECT_EQ(RenderStillCached(greenAtNight, folder.path).rgba, expected.rgba);
    EXPECT_EQ(files(), before + 1);

    // By now all the files hold the same bytes, so a limit of one file's size leaves room for just
    // one. Ageing this file makes it the oldest, and so the one that must go.
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
    PruneStillCache(folder.path, whole.size());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::is_empty(folder.path));
}

} // namespace
} // namespace engine
