/*
 * Photographs a made-up scenery and shares the picture, checking its size and pixels, the file
 * written, the command the host withheld and the achievement count. SetUpStudio needs a running
 * driver and comes before GetPhoto; the tests then let the clock run before they read
 * GLOBAL::ScreenShot or share it. The last test presses the buttons of the real popup instead,
 * once per language.
 */
#include <gmock/gmock.h>

#include "app/app.h"
#include "drive/driver.h"
#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "engine/text/localization.h"
#include "framework/achievements/achievement_manager.h"
#include "framework/kit/kit.h"
#include "services/share/photo_manager.h"
#include "support/hides_nothing.h"

namespace {

using QF::Platform::SocialMgr;
namespace GLOBAL = QF::Global::GLOBAL;

// Red scenery whose top edge is just inside the photo, under a blue sheet that is no part of it.
SocialMgr& SetUpStudio(drive::Driver& driver) {
    driver.Wait(2);
    engine::Object& scenery = kit::Layer(engine::CreateObject("Studio"), "Scenery");
    scenery.Child("Red", {.at = {0, -450}, .size = {750, 2000}}).Add<engine::Fill>(engine::Rgb(0xFF0000));
    kit::Layer(engine::CreateObject("Other"), "Sheet", 10).Add<engine::Fill>(engine::Rgb(0x0000FF));
    // Only the scenery is handed over. The sheet belongs to a separate object, so blue in a photo
    // would mean that the whole screen was captured.
    return QF::Platform::AddSocialMgr(scenery);
}

// Reads the live manager, so a driver must be running. One successful share takes it from 0 to 1.
int SharesCounted() {
    return QF::Manager::AchievementMgr::Inst->AchievementList[QF::Global::DEFINE::ACHIEVEMENT_TYPE::SHARE][0][1];
}

TEST(Photo, IsAFixedAreaOfTheSceneryAtEveryScreenSize) {
    // The width keeps its share of the screen: 700 × 1080 / 750 = 1008. The height grows by more
    // than that factor, from 909 to 1596, on a screen that is taller in proportion.
    const std::pair<engine::Vec2, glm::ivec2> cases[] = {{{750, 1334}, {700, 909}}, {{1080, 2340}, {1008, 1596}}};
    for (const auto& [screen, size] : cases) {
        drive::Driver driver({.windowSize = screen, .pastTutorial = true});
        SetUpStudio(driver).GetPhoto();
        driver.Wait(0.1f);
        const auto photo = GLOBAL::ScreenShot;
        ASSERT_TRUE(photo);
        EXPECT_EQ(glm::ivec2(photo->width, photo->height), size);
        // Two pixels in from the corner lies above the top edge of the red, so the red channel
        // must not be full there. This pins the upper border of the area.
        EXPECT_LT(photo->At(2, 2)[0], 255);
        // At gives a pointer to a pixel's channels, so the range from column 2 to column 3 holds
        // the four channels of one pixel: pure, opaque red.
        EXPECT_THAT(std::vector(photo->At(2, size.y / 2), photo->At(3, size.y / 2)),
                    testing::ElementsAre(255, 0, 0, 255));

        SocialMgr::Inst->GetPhoto(); // Too soon.
        driver.Wait(1);
        EXPECT_EQ(GLOBAL::ScreenShot, photo);
        EXPECT_FALSE(driver.Shows("with puzzles"));
    }
}

TEST(Photo, SharingWritesAndOpensThePictureAndCountsOnce) {
    drive::Driver driver({.pastTutorial = true});
    SocialMgr& social = SetUpStudio(driver);
    // Must leave no trace: the count of 1 further down covers this call as well as the real one.
    social.SharePhoto(2); // There is none yet.
    social.GetPhoto();
    driver.Wait(1);
    social.SharePhoto(SocialMgr::twitter);

    const platform::Host& host = driver.App().host;
    const auto file = host.folders.pictures / "twitter_image.png";
    EXPECT_THAT(engine::ReadFile(file).value_or(""), testing::StartsWith("\x89PNG"));
    // The host records the command instead of running it, so the test can read the program and its
    // argument.
    EXPECT_EQ(host.withheldCommands.back(), (platform::Command{"xdg-open", file}));
    EXPECT_EQ(SharesCounted(), 1);
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.Shows(engine::Localize("ShareDone", file.string())));
}

TEST(Photo, ASharingThatFailsIsToldAndCountsForNothing) {
    drive::Driver driver({.pastTutorial = true});
    const platform::Host& host = driver.App().host;
    // With a plain file at the folder's path, no picture can be written below it, which makes the
    // sharing fail.
    engine::ReplaceFile(host.folders.pictures, "a file where the folder belongs");
    SocialMgr& social = SetUpStudio(driver);
    social.GetPhoto();
    driver.Wait(1);
    // A copy taken before sharing, to compare with the host's own list afterwards.
    const auto commands = host.withheldCommands;
    social.SharePhoto(SocialMgr::facebook);

    EXPECT_EQ(SharesCounted(), 0);
    EXPECT_EQ(host.withheldCommands, commands); // Nothing is opened.
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.Shows(engine::Localize("ShareFailed")));
    // The message must also go away by itself within these five seconds.
    driver.Wait(5);
    EXPECT_FALSE(driver.Shows(engine::Localize("ShareFailed")));
}

// The strip that says where the photo went shows over the photo popup, whose title is long in some languages.
TEST(Photo, TheStripOfASharingHidesNothingOfThePopup) {
    for (const std::string_view language : engine::languages) {
        // The language is part of the host's options, so each one needs an app of its own.
        drive::Driver driver({.host = {.language = std::string(language)}, .pastTutorial = true});
        driver.PressWhenReady("TouchCamera");
        driver.PressWhenReady("TouchGetPicture");
        driver.PressWhenReady("TouchShare:1");
        driver.Wait(0.6f);
        const engine::Object* strip = engine::FindObject("Toast");
        // Ends the whole test at the first language without a strip, since the next call
        // dereferences the pointer.
        ASSERT_TRUE(strip) << language;
        ExpectStripHidesNothing(driver, *strip, language);
    }
}

} // namespace
