#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drive/graphics.h"
#include "drive/reports.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/view.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/steps.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

struct Drawing : testing::Test {
    World world;
    Object& root = CreateObject("root");
    Renderer& renderer = drive::SharedRenderer();
    StageFit fit{designStage};

    std::uint32_t ColorAt(Vec2 stagePoint) {
        renderer.Draw(world.Root(), fit);
        const glm::ivec2 pixel = fit.ToPointer(stagePoint);
        const Picture picture = renderer.Read();
        const std::uint8_t* rgba = picture.At(pixel.x, pixel.y);
        return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
    }

    static Object& Square(Object& parent, std::uint32_t rgb, float side = 100) {
        return *parent.Child("square", {.size = Vec2(side)}).Add<Fill>(Rgb(rgb)).object;
    }
};

TEST_F(Drawing, GoesByViewDepthThenOrderThenDistance) {
    Object& flat = Square(root, 0xFF0000);
    Object& board = root.Child("board");
    board.Add<Camera>();
    Square(board, 0x00FF00, 1).position.z = -1;
    Object& far = Square(board, 0x0000FF, 1);
    EXPECT_EQ(ColorAt({}), 0xFF0000u);
    flat.SetActive(false);
    EXPECT_EQ(ColorAt({}), 0x00FF00u);
    far.order = 1;
    EXPECT_EQ(ColorAt({}), 0x0000FFu);
}

TEST_F(Drawing, ClipsAndFadesWholeSubtrees) {
    Square(root, 0x000000, 600);
    Object& window = root.Child("window", {.size = {100, 100}});
    window.clips = true;
    window.opacity = 0.2f;
    Square(window, 0xFFFFFF, 400);
    EXPECT_EQ(ColorAt({40, 40}), 0x333333u);
    EXPECT_EQ(ColorAt({60, 40}), 0x000000u);
}

TEST_F(Drawing, RedrawingOnlyWhatChangedGivesTheSamePictureAsRedrawingAll) {
    Rng rng(1);
    // What stands still behind and between the pieces is kept apart; it must never show one of them twice or stale.
    Square(root, 0x336699, 900);
    std::vector<Object*> pieces;
    for (int i = 0; i < 30; ++i) {
        pieces.push_back(root.Child("piece").Add<Sprite>("icons/star").object);
        if (i % 10 == 0) pieces.push_back(&Square(root, 0x80C040, 120));
    }
    Object& restless = *root.Child("restless").Add<Sprite>("icons/star").object;
    root.Child("words").Add<Text>("Still here");
    for (int frame = 0; frame < 100; ++frame) {
        // A run of quiet frames lets what lies behind the restless piece settle, before the rest moves again.
        if (frame < 30 || frame > 70) {
            Object& piece = *rng.Pick(pieces);
            piece.MoveTo({rng.Range(-400.f, 400.f), rng.Range(-700.f, 700.f)});
            piece.SetActive(rng.Chance(0.8f));
        }
        restless.MoveTo({std::sin(frame * 0.3f) * 200, frame * 3.f - 150});
        renderer.Draw(world.Root(), fit);
    }
    EXPECT_FALSE(renderer.Draw(world.Root(), fit).changed);
    const Picture patched = renderer.Read();
    renderer.Draw(world.Root(), StageFit({300, 300}));
    renderer.Draw(world.Root(), fit);
    EXPECT_TRUE(renderer.Read().rgba == patched.rgba);
}

TEST_F(Drawing, WhatStandsStillBesideAnAreaRedrawnWholeIsKeptToo) {
    // A star moves over a square that stands still beside a patch whose lowest layer changes. While the patch changes,
    // all near it is drawn whole; once it rests, the tiles under the star come from the settled picture.
    Object& patch = Square(root, 0x000000, 120);
    patch.MoveTo({-60, 0});
    Square(root, 0x336699, 200).MoveTo({100, 0});
    Square(root, 0xC04080, 60).MoveTo({40, 0});
    Object& star = *root.Child("star").Add<Sprite>("icons/star").object;
    for (int frame = 0; frame < 70; ++frame) {
        if (frame < 50) patch.Get<Fill>()->color = Rgb(frame * 4);
        star.MoveTo({40 + frame % 7, frame % 5});
        renderer.Draw(world.Root(), fit);
    }
    const Picture patched = renderer.Read();
    renderer.Draw(world.Root(), StageFit({300, 300}));
    renderer.Draw(world.Root(), fit);
    EXPECT_TRUE(renderer.Read().rgba == patched.rgba);
}

// The window must show the drawn picture as it is: neither flipped, shifted nor softened, edges and letters alike.
TEST_F(Drawing, TheWindowShowsThePictureTexelForPixel) {
    const StageFit small(Vec2(200)); // The size of the test's window.
    Square(root, 0x336699, 900);
    Square(root, 0xC04080, 37).MoveTo({-60.5f, 90.25f});
    root.Child("star", {.at = {70, -120}}).Add<Sprite>("icons/star");
    root.Child("words", {.at = {-20, -40}}).Add<Text>("Aq");
    renderer.DrawCompletely(world.Root(), small);
    const Picture drawn = renderer.Read();
    for (const char* copy : {"first", "later"}) { // The first copy is made another way.
        renderer.Present();
        std::vector<std::uint8_t> shown(drawn.rgba.size());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, drawn.width, drawn.height, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
        int differing = 0;
        for (int y = 0; y < drawn.height; ++y) {
            const std::uint8_t* row = &shown[4 * drawn.width * (drawn.height - 1 - y)];
            for (int x = 0; x < drawn.width; ++x)
                differing += !std::equal(row + 4 * x, row + 4 * x + 3, drawn.At(x, y));
        }
        EXPECT_EQ(differing, 0) << copy << " copy, pixels of " << drawn.width * drawn.height;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT); // So that the later copy cannot pass on what the first left.
    }
}

TEST_F(Drawing, BatchesSpritesAndTextsTogether) {
    for (int i = 0; i < 550; ++i) {
        Object& piece = root.Child("piece", {.at = {i % 25 * 28 - 350, i / 25 * 55 - 600}});
        i % 11 == 0 ? void(piece.Add<Text>(std::to_string(i)))
                    : void(piece.Add<Sprite>(i % 2 ? "icons/star" : "icons/coin"));
    }
    EXPECT_LE(renderer.Draw(world.Root(), fit).drawCalls, 10);
}

TEST_F(Drawing, AMissingOrMalformedSpriteIsNamedOnceAndShowsAPlaceholder) {
    const TempFolder folder;
    const AssetOverlay overlay(folder.path);
    const std::pair<const char*, const char*> cases[] = {
        {"no/such", nullptr},
        {"bad/cut_short", R"(<svg viewBox="0 0 10 10"><rect width="10" height="10")"},
        {"bad/no_box", R"(<svg width="10" height="10"><rect width="10" height="10"/></svg>)"},
        {"bad/empty_box", R"(<svg viewBox="0 0 0 10"><rect width="10" height="10"/></svg>)"},
    };
    for (const auto& [name, svg] : cases) {
        if (svg) ReplaceFile(folder.path / fmt::format("sprites/{}.svg", name), svg);
        ClearLog();
        Object& piece = root.Child(name);
        piece.Add<Sprite>(name);
        piece.Add<Sprite>(name);
        EXPECT_EQ(ColorAt({16, 16}), 0xFF00FFu) << name;
        ASSERT_EQ(LoggedErrorCount(), 1) << name;
        EXPECT_NE(RecentLog().back().text.find(fmt::format("sprites/{}.svg", name)), std::string::npos) << name;
        piece.Destroy();
    }
}

// A frame that is drawn but never shown, as in the driver or a photograph, must not stay queued in the graphics driver
// with the textures that it used: each frame here shows a new picture of a megabyte.
TEST_F(Drawing, FramesThatAreNeverShownLetGoOfTheirTextures) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory back";
#endif
    PictureImage& photo = root.Child("photo", {.size = Vec2(500)}).Add<PictureImage>();
    const auto drawNewPictures = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            auto picture = std::make_shared<Picture>(512, 512);
            std::ranges::fill(picture->rgba, std::uint8_t(frame));
            photo.picture = std::move(picture);
            renderer.Draw(world.Root(), fit);
        }
    };
    drawNewPictures(10);
    const long before = drive::HeapInUseKb();
    drawNewPictures(100);
    EXPECT_LT(drive::HeapInUseKb() - before, 4 << 10) << "kilobytes more";
}

TEST(Sprites, EveryShippedDrawingLoadsAndShowsSomething) {
    World world;
    ClearLog();
    for (const std::string& path : ListAssets("sprites")) {
        const Art& art = LoadArt(path.substr(8, path.size() - 12));
        const Picture picture = RasteriseSvg(art.svg, 48, 48);
        EXPECT_TRUE(std::ranges::any_of(picture.rgba, std::identity())) << path;
    }
    EXPECT_EQ(LoggedErrorCount(), 0);
}

TEST(Camera, FindsTheWorldPointThatItDrewAtAStagePoint) {
    Camera camera;
    camera.target = {1, 2, 0};
    camera.offset = {10, -40};
    for (const auto& [tilt, distance] : {std::pair(0.f, 0.f), std::pair(40.f, 0.f), std::pair(32.f, 20.f)}) {
        camera.tilt = tilt;
        camera.distance = distance;
        const Vec3 point{-2, 5, 0};
        EXPECT_LT(glm::distance(camera.ToWorld(camera.ToStage(point)), point), 1e-2f) << tilt;
    }
}

} // namespace
