/*
 * Drives two scenes that stand apart from the normal game flow: a tool that loads a level by its
 * number, and a kit with pages, a map and level buttons. The driver opens each scene by name,
 * presses its buttons and waits for a board the player can act on. The checks cover the way back
 * out of a level and that playing in the tool leaves the player's progress alone.
 */
#include <gtest/gtest.h>

#include "drive/players/quorzel.h"
#include "drive/replay.h"
#include "engine/core/log.h"
#include "framework/framework.h"
#include "games/match3/level_button.h"
#include "games/match3/session_assistant.h"
#include "games/match3/tools/level_harness.h"
#include "games/match3/tools/page_server.h"

namespace match3 {
namespace {

// Polled while a scene is still loading, when there may be no session yet, hence the test of the
// pointer first.
bool IsPlayersTurn() {
    return SessionAssistant::main && SessionAssistant::main->IsPlayersTurn();
}

TEST(QuorzelHarness, PlaysAnyLevelWithoutTouchingTheSave) {
    drive::Driver driver({.scene = "QuorzelLevelTest", .pastTutorial = true});
    driver.Await("the tool", [&] { return driver.CanPress("LoadLevel"); });
    const auto coins = GLOBAL::lCoin;
    const drive::Solution solution = drive::LoadSolutions("qz").at(12);
    {
        // Lives only in this block, until the board is up. The recorded input fits just the board
        // that grows from its own seed.
        const drive::LevelSeed seeded(solution.seed);
        Game::Editor::Chaser::QVLevelEditor::Inst->Level = 12;
        driver.Press("LoadLevel");
        driver.Await("the board", IsPlayersTurn);
    }
    // The selection counts from 0, the level itself from 1.
    EXPECT_EQ(GLOBAL::iSelectLevel, 11);
    EXPECT_EQ(LevelProfile::main->level, 12);
    drive::WinLevel(driver, "qz", solution.input);
    driver.Press("ReturnFunction");
    driver.PressWhenReady("LoadLevel");
    driver.Await("the board", IsPlayersTurn);
    EXPECT_EQ(engine::LoggedErrorCount(), 0);

    // A restart loads the save again, so coins or progress written by the win would show up here.
    driver.Restart();
    driver.Await("the tool", [&] { return driver.CanPress("LoadLevel"); });
    EXPECT_EQ(GLOBAL::lCoin, coins);
    EXPECT_EQ(GLOBAL::iGameLevel[DEFINE::GAMETYPE::Quorzel], 0);
}

TEST(QuorzelKit, ItsHelpWaitsToBeAskedForAndItsGalleryLeadsBack) {
    drive::Driver driver({.scene = "QuorzelKit"});
    driver.Wait(0.5f);
    for (const char* button : {"ShowTutorial", "HideTutorial", "ShowPage:Pieces"}) {
        driver.Press(button);
        driver.Wait(0.5f);
    }
    EXPECT_TRUE(driver.Shows("Red") && driver.Shows("Light"));
    driver.Press("ShowPreviousPage");
    EXPECT_EQ(UIServer::main->currentPage, "Title");
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

TEST(QuorzelKit, LeadsFromItsTitleThroughTheMapIntoALevelAndBack) {
    drive::Driver driver({.scene = "QuorzelKit"});
    // Waits for the panels to come to rest as well, since a page change asked for during an
    // animation is ignored.
    const auto press = [&](std::string_view name) {
        driver.Await(name, [&] { return driver.CanPress(name) && games::CPanel::uiAnimation == 0; });
        driver.Press(name);
    };
    press("ShowPage:Map");
    // Follows the press at once, while the map is still sliding in; neither this call nor the next
    // may take effect.
    UIServer::main->ShowPage("Brief");
    LevelButton::PlayLevel(1);
    EXPECT_EQ(UIServer::main->currentPage, "Map") << "a panel was animating";
    EXPECT_EQ(LevelButton::all.size(), 220u);
    // The buttons are looked up by level number, so 1 is the first level and 220 the last.
    EXPECT_TRUE(!LevelButton::all[1]->IsLocked() && LevelButton::all[2]->IsLocked());

    press("UnlockAllLevels");
    EXPECT_FALSE(LevelButton::all[220]->IsLocked());
    // The later level comes first, to show that the second visit does not keep the first one's
    // number.
    for (const int level : {21, 15}) {
        press(fmt::format("OnClick:{}", level));
        press("OnClick");
        driver.Await("the board", IsPlayersTurn);
        EXPECT_TRUE(driver.Shows(fmt::format("Level {}", level)) && driver.Shows("01:40"));
        press("ReturnFunction");
        // Leaving a level stops the game's time. The next round presses its buttons in that state.
        driver.Await("time to stop", [] { return engine::Time::Scale() == 0; });
    }
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

} // namespace
} // namespace match3
