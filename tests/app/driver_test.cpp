/*
 * Feeds lines of the driver's script language to a running game and checks the JSON answers, one
 * for a command. The first two tests go through Answers, which also checks whether the run as a
 * whole counts as a success. The last one runs Verify over levels whose files are partly replaced
 * by an overlay folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/replay.h"
#include "drive/script.h"
#include "drive/verify.h"
#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "games/pinsweep/level_record.h"
#include "support/temp_folder.h"

using namespace drive;
using nlohmann::json;

namespace {

std::vector<json> Answers(Driver& driver, const std::string& script, bool succeeds) {
    std::istringstream commands(script);
    std::stringstream lines;
    // The expectation does not stop the test, and it prints the answers gathered so far if the
    // outcome is the wrong one.
    EXPECT_EQ(RunScript(driver, commands, lines), succeeds) << lines.str();
    std::vector<json> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    return answers;
}

TEST(Driver, SpeaksInWindowPixelsAtAnySize) {
    Driver driver({.windowSize = Vec2(1600, 667), .debug = true, .pastTutorial = true});
    const auto before = Answers(driver, "console game rb 2\nwait 2\nbuttons\nstate\n", true);
    const auto retry = std::ranges::find(before[2]["buttons"], "TouchRetry", [](const json& b) { return b["name"]; });
    ASSERT_NE(retry, before[2]["buttons"].end());
    const int x = (*retry)["rect"][0], y = (*retry)["rect"][1];
    // The expected x is 624: half of the 1225 pixels that a stage 375 wide leaves free, rounded
    // down to 612, plus 12.
    EXPECT_NEAR(x, (1600 - 375) / 2 + 12, 1);
    EXPECT_EQ(before[3]["board"].size(), 16u);

    const auto after =
        Answers(driver, "tap " + std::to_string(x + 9) + " " + std::to_string(y + 9) + "\nstate\n", true);
    EXPECT_EQ(after[1]["popup"], "SLIDE_RETRY");
}

TEST(Driver, AnswersEveryBadLineAndFailsTheRun) {
    Driver driver({.debug = true, .pastTutorial = true});
    const auto answers = Answers(driver, "dance\ntap 3\npress Nothing\nshot /no/such/folder.png\nwait 0\n", false);
    ASSERT_EQ(answers.size(), 5u);
    // Only the last line, "wait 0", is sound, so a bad line must not keep the later ones from
    // being run.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(answers[i]["ok"], i == 4) << answers[i];
}

TEST(Driver, VerifyFailsALevelThatItsSolutionDoesNotWin) {
    const TempFolder folder;
    // Level 2 gets the contents of level 30, read before the overlay is in place, so only levels 1
    // and 3 of the three are won.
    engine::ReplaceFile(folder.path / RB::LevelPath(2), engine::ReadAsset(RB::LevelPath(30)));
    const engine::AssetOverlay overlay(folder.path);
    std::ostringstream summary;
    EXPECT_FALSE(Verify({}, {"rb", 1, 3}, summary));
    EXPECT_EQ(summary.str(), "{\"rb\":{\"cleared\":2,\"of\":3}}\n");
}

} // namespace
