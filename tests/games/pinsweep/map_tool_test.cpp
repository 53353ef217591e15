#include "games/pinsweep/tools/map_tool.h"

#include <gtest/gtest.h>

#include "drive/replay.h"
#include "engine/core/log.h"
#include "engine/storage/store.h"
#include "global/global.h"

namespace {

TEST(RondabelMapTool, ListsPicksAndPlaysLevels) {
    drive::Driver driver({.scene = "RondabelMapTool"});
    driver.PressWhenReady("OnClick:1");
    EXPECT_EQ(LevelProfileRb::main->level, 1);
    EXPECT_EQ(scMaptoolMgr::all.size(), 110u);

    engine::Preferences().Save("Complete_79", 1);
    EXPECT_TRUE(scMaptoolMgr::all[79]->IsLocked() && !scMaptoolMgr::all[80]->IsLocked());
    EXPECT_FALSE(driver.CanPress("OnClick:80"));
    driver.Press("ShowItIfItCurrentLevel");
    driver.Step();
    EXPECT_GT(scMaptoolMgr::all[80]->object->WorldPosition().y, -100);

    driver.Press("UnlockAllLevels");
    driver.Press("OnClick:80");
    driver.Press("PlayLevel");
    EXPECT_EQ(LevelProfileRb::main->level, 81);

    driver.Press("TouchPlay");
    drive::AwaitLevelStart(driver);
    EXPECT_TRUE(scMaptoolMgr::all.empty());
    EXPECT_EQ(GLOBAL::iSelectLevel, 81);
    drive::WinLevel(driver, "rb", drive::LoadSolutions("rb").at(81).input);
    driver.Press("ReturnFunction");
    driver.PressWhenReady("OnClick:2");
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

} // namespace
