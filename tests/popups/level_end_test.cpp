#include <gtest/gtest.h>

#include "drive/outside_services.h"
#include "drive/replay.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/framework.h"
#include "games/common/level_controller.h"
#include "popups/games/game_table.h"

using namespace drive;
using DEFINE::POPUP;

namespace {

constexpr int level = 2; // Level 1 of some games has no skip.

// Each game is played to its last move, which may still be moving.
class LevelEnd : public testing::TestWithParam<const char*> {
protected:
    LevelEnd() {
        const Solution solution = LoadSolutions(GetParam()).at(level);
        StartLevel(driver, GetParam(), level, solution.seed);
        PlayLevel(driver, GetParam(), solution.input);
        controller = engine::FindComponent<games::LevelController>();
    }
    void TearDown() override { EXPECT_EQ(engine::LoggedErrorCount(), 0); }

    Driver driver{{.debug = true, .pastTutorial = true}};
    games::LevelController* controller = nullptr;
};

TEST_P(LevelEnd, HappensOnceWhateverTheSkipDoesMeanwhile) {
    driver.Await("the end", [this] { return !controller->IsPlaying(); });
    controller->TouchLevelSkip();
    EXPECT_FALSE(AdCardShows());
    controller->OnRewardedAdResult(true, nullptr);
    controller->OnRewardedAdResult(false, nullptr);
    driver.Await("the clear slide", [this] { return driver.Popup() == POPUP::SLIDE_LEVEL_CLEAR || AdCardShows(); });
    CloseAdIfAny(driver);
    driver.AwaitPopup(POPUP::SLIDE_LEVEL_CLEAR);
    driver.Wait(3);
    EXPECT_EQ(driver.Popup(), POPUP::SLIDE_LEVEL_CLEAR);
    EXPECT_EQ(GLOBAL::iPlayCnt, 1);
    EXPECT_FALSE(GLOBAL::bPopupShow && !PopupMgr::Inst->IsPopupShowing()) << "the not-ready notice shut the gate";
    EXPECT_TRUE(GLOBAL::bTouch);
}

// As a retry from a slide would, with the banner or the slide closed first.
TEST_P(LevelEnd, StopsWhenTheLevelIsPlayedAgain) {
    driver.Await("the end", [this] { return !controller->IsPlaying(); });
    if (PopupMgr::Inst->IsPopupShowing()) PopupMgr::Inst->HidePopup();
    Common::Popup::FindGame(GetParam())->calls.retry();
    AwaitLevelStart(driver);
    driver.Wait(5);
    EXPECT_EQ(driver.Popup(), std::nullopt);
    EXPECT_EQ(GLOBAL::iPlayCnt, 0);
    EXPECT_TRUE(controller->IsPlaying());
}

// A level beyond those cleared adds one to its own game's count, and nothing to another's.
TEST_P(LevelEnd, CountsANewClearForItsOwnGameAlone) {
    driver.Await("the clear slide", [this] { return driver.Popup() == POPUP::SLIDE_LEVEL_CLEAR || AdCardShows(); });
    CloseAdIfAny(driver);
    driver.AwaitPopup(POPUP::SLIDE_LEVEL_CLEAR);
    driver.Restart();
    DEFINE::ByGame<int> cleared{};
    cleared[Common::Popup::FindGame(GetParam())->type] = 1;
    EXPECT_EQ(GLOBAL::iGameLevel, cleared);
}

INSTANTIATE_TEST_SUITE_P(Games, LevelEnd, testing::Values("rb", "gm", "px", "qz", "fmp", "kw"));

} // namespace
