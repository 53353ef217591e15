/*
 * Opens levels and screens in a driven app and checks where the banner strip shows and that no
 * button reaches under it.
 */
#include <gtest/gtest.h>

#include "drive/replay.h"
#include "engine/scene/world.h"
#include "framework/framework.h"
#include "framework/kit/palette.h"

namespace {

using DEFINE::SCENE;

bool BannerShows() {
    const engine::Object* strip = engine::FindObject("BannerStrip");
    return strip && strip->IsActive();
}

void ExpectNoButtonUnderTheBanner(drive::Driver& driver) {
    driver.Wait(1);
    // Passes when there is no banner, which is why the test also checks BannerShows itself.
    if (!BannerShows()) return;
    // Heights count from the middle of the stage: a banner of 100 on a stage 1334 high would end
    // at 100 - 667 = -567. The check below allows one unit of tolerance.
    const float top = kit::bannerHeight - engine::StageSize().y / 2;
    for (const drive::SeenButton& button : driver.Buttons()) EXPECT_GE(button.rect.min.y, top - 1) << button.name;
}

TEST(Banner, ShowsOnEveryScreenButGlimmeraxAndCoversNoButton) {
    drive::Driver driver({.pastTutorial = true});
    for (const std::string code : {"rb", "gm", "px", "qz", "fmp", "kw"}) {
        SCOPED_TRACE(code);
        drive::StartLevel(driver, code, 20);
        ExpectNoButtonUnderTheBanner(driver);
        EXPECT_EQ(BannerShows(), code != "gm");
    }
    for (const SCENE screen : {SCENE::SHOP, SCENE::COLLECTION, SCENE::ACHIEVEMENT, SCENE::NEW_LOBBY}) {
        SCOPED_TRACE(NameOf(screen));
        SceneHandler::SetScene(screen);
        ExpectNoButtonUnderTheBanner(driver);
        EXPECT_TRUE(BannerShows());
    }
}

} // namespace
