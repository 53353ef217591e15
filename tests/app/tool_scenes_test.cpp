/*
 * Reads the scene names from what the app prints, checks that the known ones are among them, and
 * then starts a fresh game in each listed scene. A scene passes once it holds objects and two more
 * seconds bring no logged error. Because the printed list drives the loop, a newly listed scene is
 * tested without any change here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "app/app.h"
#include "app/content.h"
#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace {

// What `--scene list` prints, one name a line.
std::vector<std::string> ListedScenes() {
    std::ostringstream printed;
    // Diverts std::cout into a string. The old buffer has to be put back before this function
    // returns, or std::cout would go on writing to a destroyed one.
    std::streambuf* const console = std::cout.rdbuf(printed.rdbuf());
    app::PrintToolScenes();
    std::cout.rdbuf(console);
    std::vector<std::string> names;
    std::istringstream lines(printed.str());
    for (std::string line; std::getline(lines, line);) names.push_back(line);
    return names;
}

TEST(ToolScenes, EveryListedSceneOpensByItsName) {
    const std::vector<std::string> listed = ListedScenes();
    // A lower limit only: further names may be listed, but none of these may vanish.
    for (const char* expected :
         {"FlumpetEndless", "FlumpetLevelTest", "FlumpetStandAlone", "GlimmeraxEditor", "GlimmeraxSwapHint",
          "GlimmeraxThemes", "InGameLogics", "InGameLogicsMirrored", "InGameLogicsOld", "InGameLogicsPhyXMirrored",
          "InGameLogicsPhysX", "InGameLogicsRandom", "KnotwhirlEditor", "PellimorEditor", "QuorzelKit",
          "QuorzelLevelTest", "RondabelMapTool", "RondabelTest"})
        EXPECT_NE(std::ranges::find(listed, expected), listed.end()) << expected << " is not listed";

    for (const std::string& name : listed) {
        // Errors are counted from here, so those of an earlier scene are not blamed on this one.
        const int errorsBefore = engine::LoggedErrorCount();
        drive::Driver driver({.scene = name});
        const engine::Scenes& scenes = driver.App().world.GetScenes();
        driver.Await(
            name, [&] { return scenes.Find(name) && !scenes.Find(name)->Children().empty(); }, 1);
        driver.Wait(2); // A loader moves on by then.
        EXPECT_EQ(engine::LoggedErrorCount(), errorsBefore) << name << ": " << engine::RecentLog().back().text;
    }
}

} // namespace
