/*
 * Tests the swipe and record rules on their own, the shipped levels as data, and the running game
 * through a Driver. Where the game is checked swipe by swipe, a Lawn takes the same swipes beside
 * it and serves as the expected result. Tests that need a special board write a level file to a
 * temporary folder and lay it over the shipped assets before starting the level.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "drive/outside_services.h"
#include "drive/players/players.h"
#include "drive/replay.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"
#include "games/pinsweep/ball.h"
#include "games/pinsweep/controller.h"
#include "global/global.h"
#include "levels/pinsweep/lawn.h"
#include "support/temp_folder.h"

using namespace drive;
using namespace levels::pinsweep;
using DEFINE::DIR;
using DEFINE::POPUP;
using RB::Main::rbMain;

namespace {

constexpr int levelCount = DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Rondabel];

// A new fixture, and so a new Driver, is made for each TEST_F. The rule and level tests use plain
// TEST and start no game.
struct Rondabel : testing::Test {
    Driver driver{{.debug = true, .pastTutorial = true}};
};

TEST(RondabelRules, SidewaysNeedsAClearlySidewaysSwipe) {
    // The cases sit on the border: with 10 upwards, 30 across is still up and 31 is right. No
    // travel at all counts as down.
    const std::pair<Vec2, DIR> cases[] = {
        {{30, 10}, DIR::UP}, {{31, 10}, DIR::RIGHT}, {{-31, 10}, DIR::LEFT}, {{20, -10}, DIR::DOWN}, {{}, DIR::DOWN}};
    for (const auto& [travel, direction] : cases) EXPECT_EQ(RB::SwipeDirection(travel), direction) << travel.x;
}

TEST(RondabelRules, ARecordThatCannotBePlayedIsRefusedByField) {
    const auto good = LevelProfileRbRecordAdapter::Write(Lawn::From({"**", "o."}).ToProfile(1));
    const auto read = [](const auto& json) {
        LevelProfileRbRecordAdapter::Read(engine::Record::Parse(json.dump(), "lv"));
    };
    EXPECT_NO_THROW(read(good));
    // The good record is a 2 by 2 lawn inside a border, so its rows are 4 cells long: cell 1 is
    // border, cell 5 the ball and cell 6 the free cell beside it. A 2 in cell 6 makes a second
    // ball, and a 0 in cell 5 leaves none.
    const struct {
        const char* pointer;
        int value;
        const char* field;
    } faults[] = {
        {"/width", 21, "width"},     {"/height", 5, "block"},     {"/pinCount", 3, "pinCount"},
        {"/block/6", 2, "one ball"}, {"/block/5", 0, "one ball"}, {"/block/1", 0, "border"},
    };
    for (const auto& [pointer, value, field] : faults) {
        // Each fault goes into a fresh copy, so the refusal can come from that one value only.
        auto bad = good;
        bad[nlohmann::ordered_json::json_pointer(pointer)] = value;
        try {
            read(bad);
            ADD_FAILURE() << pointer << " was accepted";
        } catch (const engine::DataError& error) {
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
        }
    }
}

TEST(RondabelLevels, HaveNoDeadEndsNoTwinsAndGrowHarderByTheQuarter) {
    EXPECT_TRUE(HasDeadEnd(Lawn::From({"#.#", "#.#", "*.*", "#o#"}))) << "the check itself must be able to fail";
    const Solutions solutions = LoadSolutions("rb");
    std::set<std::string> seen;
    std::array<std::size_t, 4> swipes{};
    int largest = 0;
    for (int level = 1; level <= levelCount; ++level) {
        const Lawn lawn = Lawn::From(RB::LoadLevel(level));
        EXPECT_FALSE(HasDeadEnd(lawn)) << level;
        // The insertion reports false when an earlier level left the same fingerprint.
        EXPECT_TRUE(seen.insert(Fingerprint(lawn)).second) << level;
        swipes[(level - 1) * 4 / levelCount] += solutions.at(level).input.size();
        largest = std::max(largest, lawn.width * lawn.height);
    }
    // Equal quarters pass; only a quarter with shorter solutions than the one before it fails.
    EXPECT_TRUE(std::ranges::is_sorted(swipes));
    EXPECT_EQ(largest, 20 * 20);
}

TEST_F(Rondabel, TheBallAgreesWithTheGridUnderRandomSwipes) {
    engine::Rng rng(5);
    for (const int level : {12, 44, levelCount}) {
        StartLevel(driver, "rb", level);
        Lawn lawn = Lawn::From(RB::LoadLevel(level));
        for (int swipe = 0; swipe < 60 && lawn.pins.any(); ++swipe) {
            const int way = rng.Below(4);
            Cells passed;
            // Slide returns the resting cell and fills passed with the cells on the way, whose
            // pins are then taken off the model.
            lawn.ball = lawn.Slide(lawn.ball, steps[way], passed);
            lawn.pins &= ~passed;
            // Waiting 0 to 5 frames varies the moment at which the next swipe arrives.
            driver.Step(rng.Below(6));
            PlayRondabel(driver, {swipeLetters[way]});
            // A cell number splits into column and row by the shared stride, not by the width of
            // the lawn. The ball must rest exactly on the centre.
            ASSERT_EQ(Vec2(rbMain::Inst->ball->object->position),
                      RB::CellCentre({lawn.ball % stride, lawn.ball / stride}));
            ASSERT_EQ(rbMain::Inst->iClearCnt, lawn.pins.count());
        }
    }
}

TEST_F(Rondabel, AKnockedPinSparklesBehindASidewaysBallAndAheadOfAnUprightOne) {
    // Measured from the pin: with the pin at x = 4, a ball going right leaves its sparkle at 3.5,
    // and with the pin at y = 4, a ball going up leaves it at 4.5.
    const std::map<DIR, Vec2> offsets = {
        {DIR::LEFT, {0.5f, 0}}, {DIR::RIGHT, {-0.5f, 0}}, {DIR::UP, {0, 0.5f}}, {DIR::DOWN, {0, -0.5f}}};
    StartLevel(driver, "rb", 44);
    Lawn lawn = Lawn::From(RB::LoadLevel(44));
    const engine::Object& board = *rbMain::Inst->ball->object->Parent();
    std::vector<Vec2> sparks;
    // Bursts are gone again after a while, so they are gathered frame by frame. The count keeps
    // one that lasts several frames from being noted twice.
    driver.afterFrame = [&] {
        for (const engine::Object* child : board.Children())
            if (child->name == "Burst" && std::ranges::count(sparks, Vec2(child->position)) == 0)
                sparks.push_back(child->position);
    };
    engine::Rng rng(3);
    std::set<DIR> hitGoing;
    for (int swipe = 0; swipe < 80 && hitGoing.size() < offsets.size() && lawn.pins.count() > 1; ++swipe) {
        // The same number indexes steps and swipeLetters and is cast to DIR, so all three must
        // list the directions in the same order.
        const int way = rng.Below(4);
        Cells passed;
        lawn.ball = lawn.Slide(lawn.ball, steps[way], passed);
        std::vector<Vec2> expected;
        // Has to run before the pins are removed below, as only pins still standing when the ball
        // passes give a sparkle.
        for (int cell = 0; cell < stride * stride; ++cell)
            if ((passed & lawn.pins)[cell])
                expected.push_back(RB::CellCentre({cell % stride, cell / stride}) + offsets.at(DIR(way)));
        lawn.pins &= ~passed;
        sparks.clear();
        PlayRondabel(driver, {swipeLetters[way]});
        driver.Wait(1); // Until this swipe's sparks are over.
        // Sparks come in the order they appeared and the expected ones in cell order, so both are
        // sorted before comparing.
        std::ranges::sort(sparks, {}, [](Vec2 at) { return std::pair(at.x, at.y); });
        std::ranges::sort(expected, {}, [](Vec2 at) { return std::pair(at.x, at.y); });
        ASSERT_EQ(sparks, expected) << "swiping " << swipeLetters[way];
        if (!expected.empty()) hitGoing.insert(DIR(way));
    }
    // Guards against a run that passes without having hit a pin in each of the four directions.
    EXPECT_EQ(hitGoing.size(), offsets.size());
}

TEST_F(Rondabel, LevelOneLeadsFromHintToHintAndCannotBeSkipped) {
    StartLevel(driver, "rb", 1);
    EXPECT_FALSE(driver.CanPress("TouchLevelSkip"));
    EXPECT_TRUE(driver.Shows("Swipe right to roll the ball!"));
    PlayRondabel(driver, "R");
    EXPECT_FALSE(driver.Shows("Swipe right to roll the ball!"));
    EXPECT_TRUE(driver.Shows("It rolls to the wall. Now up!"));
}

TEST_F(Rondabel, ARetryStandsThePinsUpAndCountsFromNothing) {
    StartLevel(driver, "rb", 2);
    PlayRondabel(driver, "RU");
    driver.PressWhenReady("TouchRetry");
    driver.AwaitPopup(POPUP::SLIDE_RETRY);
    // A clear sideways swipe while the popup is open; the count must stay at the 2 moves of "RU".
    driver.Drag({-300, -400}, {300, -400});
    EXPECT_EQ(rbMain::Inst->MovesUsed(), 2) << "a swipe under a popup counted";
    driver.Press("TouchRetry");
    AwaitLevelStart(driver);
    EXPECT_EQ(rbMain::Inst->MovesUsed(), 0);
    // iClearCnt is the number of pins left, so a full count means that they all stand again.
    EXPECT_EQ(rbMain::Inst->iClearCnt, RB::LoadLevel(2).pinCount);
}

TEST_F(Rondabel, ClearsOnlyOnceThePinStandingLastIsDown) {
    const TempFolder folder;
    // One column, from the top: pin, gap, ball, pin. D takes the lower pin and leaves one, and U
    // then takes the other.
    const auto level = LevelProfileRbRecordAdapter::Write(Lawn::From({"*", ".", "o", "*"}).ToProfile(2));
    engine::ReplaceFile(folder.path / RB::LevelPath(2), level.dump());
    // Replaces level 2 for as long as it is in scope, so it must be in place before the level
    // starts.
    const engine::AssetOverlay overlay(folder.path);
    StartLevel(driver, "rb", 2);
    PlayRondabel(driver, "D");
    // Leaves time for a clear that comes too early to show itself.
    driver.Wait(2);
    EXPECT_TRUE(rbMain::Inst->bStart);
    EXPECT_EQ(rbMain::Inst->iClearCnt, 1);
    EXPECT_EQ(driver.Popup(), std::nullopt);
    PlayRondabel(driver, "U");
    driver.AwaitPopup(POPUP::SLIDE_LEVEL_CLEAR);
}

// The skin toggle restarts the level whenever it is touched, even while the clear is under way.
TEST_F(Rondabel, ARestartDuringTheClearLeavesNothingOfItOnTheNewBoard) {
    StartLevel(driver, "rb", 2);
    PlayRondabel(driver, "RULD");
    // bStart goes false when the clear begins. Without this check the restart below might hit an
    // ordinary board and prove nothing.
    ASSERT_FALSE(rbMain::Inst->bStart) << "the clear has not begun";
    rbMain::Inst->ReStartLevel();
    AwaitLevelStart(driver);
    // Long enough for a leftover of the clear to open its popup or count the play.
    driver.Wait(3);
    EXPECT_EQ(driver.Popup(), std::nullopt);
    EXPECT_EQ(GLOBAL::iPlayCnt, 0);
    EXPECT_TRUE(rbMain::Inst->bStart && rbMain::Inst->gMap->IsActive() && rbMain::Inst->gUiCamera->IsActive());
    EXPECT_EQ(rbMain::Inst->iClearCnt, RB::LoadLevel(2).pinCount);
    EXPECT_LT(glm::length(rbMain::Inst->gMap->rotation), 1e-4f) << "the last shake was left half done";
}

TEST_F(Rondabel, ALevelThatEndsWhileTheSkipIsAnsweredEndsOnce) {
    StartLevel(driver, "rb", 2);
    PlayRondabel(driver, "RULD");
    rbMain::Inst->TouchLevelSkip();
    EXPECT_FALSE(AdCardShows());
    // Hands in the rewarded ad's result directly, while the clear is already under way. The level
    // must still count once, as one play and one step of progress.
    rbMain::Inst->OnRewardedAdResult(true, nullptr);
    driver.Wait(5);
    EXPECT_EQ(GLOBAL::iPlayCnt, 1);
    EXPECT_EQ(GLOBAL::iGameLevel[DEFINE::GAMETYPE::Rondabel], 1);
    EXPECT_TRUE(GLOBAL::bTouch);
}

TEST_F(Rondabel, ABrokenLevelIsNamedAndThePlayerCanLeave) {
    const TempFolder folder;
    // The closing brace is missing, so the text cannot be parsed.
    engine::ReplaceFile(folder.path / RB::LevelPath(7), "{\"level\": 7");
    const engine::AssetOverlay overlay(folder.path);
    driver.Console("game rb 7");
    EXPECT_NE(engine::RecentLog().back().text.find("RB_LV_7.bytes"), std::string::npos);
    driver.PressWhenReady("TouchLeave");
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, DEFINE::SCENE::NEW_LOBBY);
    // After leaving, input must be on again and no popup may be held as open, or the lobby could
    // not be used.
    EXPECT_TRUE(GLOBAL::bTouch && !GLOBAL::bPopupShow);
}

} // namespace
