/*
 * Picks, unlocks and plays levels in the map tool, then starts the main game on the same data
 * folder to check that the test play changed neither coins nor progress.
 */
#include "games/pinsweep/tools/map_tool.h"

#include <gtest/gtest.h>

#include "drive/replay.h"
#include "engine/core/log.h"
#include "engine/storage/store.h"
#include "global/global.h"
#include "support/temp_folder.h"

namespace {

TEST(RondabelMapTool, ListsPicksAndPlaysLevels) {
    const TempFolder save;
    // Optional, so that the tool can be shut down before the game opens the same folder. It is
    // declared after the folder and is therefore destroyed first.
    std::optional<drive::Driver> driver;
    driver.emplace(app::Options{.host = {.dataFolder = save.path}, .scene = "RondabelMapTool", .pastTutorial = true});
    driver->PressWhenReady("OnClick:1");
    EXPECT_EQ(LevelProfileRb::main->level, 1);
    EXPECT_EQ(scMaptoolMgr::all.size(), 110u);

    engine::Preferences().Save("Complete_79", 1);
    // Entries count from 0 and levels from 1: completing entry 79 opens entry 80, which is level
    // 81.
    EXPECT_TRUE(scMaptoolMgr::all[79]->IsLocked() && !scMaptoolMgr::all[80]->IsLocked());
    // Unlocked is not enough: the entry cannot be pressed before the list has moved to it.
    EXPECT_FALSE(driver->CanPress("OnClick:80"));
    driver->Press("ShowItIfItCurrentLevel");
    driver->Step();
    EXPECT_GT(scMaptoolMgr::all[80]->object->WorldPosition().y, -100);

    driver->Press("UnlockAllLevels");
    driver->Press("OnClick:80");
    driver->Press("PlayLevel");
    EXPECT_EQ(LevelProfileRb::main->level, 81);

    const auto coins = GLOBAL::lCoin;
    driver->Press("TouchPlay");
    drive::AwaitLevelStart(*driver);
    EXPECT_TRUE(scMaptoolMgr::all.empty());
    EXPECT_EQ(GLOBAL::iSelectLevel, 81);
    drive::WinLevel(*driver, "rb", drive::LoadSolutions("rb").at(81).input);
    driver->Press("ReturnFunction");
    driver->PressWhenReady("OnClick:2");
    EXPECT_EQ(engine::LoggedErrorCount(), 0);

    // The test play was paid on a scratch save.
    driver.reset();
    drive::Driver game({.host = {.dataFolder = save.path}, .debug = true, .pastTutorial = true});
    drive::StartLevel(game, "rb", 2);
    EXPECT_EQ(GLOBAL::lCoin, coins);
    EXPECT_EQ(GLOBAL::iGameLevel[DEFINE::GAMETYPE::Rondabel], 0);
}

} // namespace
