/*
 * Plays Flumpet as a whole, from the start slide through winning, losing, retrying and leaving, to
 * the record on disk. Recorded solutions win the levels; a loss is brought about by dropping the
 * ball far below the field. The waits matter as much as the presses, because banners, slides and
 * ads follow one another and a button works only when its slide is up.
 */
#include <gmock/gmock.h>

#include "drive/outside_services.h"
#include "drive/players/players.h"
#include "drive/replay.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"
#include "framework/framework.h"
#include "games/pillar/game_control.h"
#include "games/pillar/saved_data.h"
#include "platform/host.h"
#include "support/temp_folder.h"

namespace {

using Data::SavedData;
using DEFINE::POPUP;
using Game::GameControl;

class Flumpet : public testing::Test {
protected:
    // A level without a recorded solution throws here and so fails the test.
    void Win(int level) { drive::WinLevel(driver, "fmp", solutions.at(level).input); }
    // Returns with the fail slide open and a possible ad closed, ready for a press on the retry
    // button.
    void Lose() {
        driver.Down({-200, -300});
        driver.Wait(0.4f);
        Field().ball->object->position.y = 2 * pillar::fieldBottom; // Some planks have stops that would keep it on.
        driver.Await("the fail banner", [this] { return driver.Popup() == POPUP::POPUP_FAILED; });
        // The finger stays down until the banner shows, so the level is lost with a touch still
        // held.
        driver.Up();
        driver.Await("the fail slide", [this] { return driver.Popup() == POPUP::SLIDE_LEVEL_FAIL; });
        drive::CloseAdIfAny(driver);
    }
    static pillar::LevelField& Field() { return *GameControl::Instance->field; }
    // Asked of the current host each time, so it names the file in the data folder the running
    // game uses.
    static std::filesystem::path RecordFile() { return platform::Host::Current().folders.data / SavedData::KEY_SAVE; }

    drive::Driver driver{{.debug = true, .pastTutorial = true}};
    const drive::Solutions solutions = drive::LoadSolutions("fmp");
};

TEST_F(Flumpet, EverySolutionWinsAfterTheLevelBeforeAndAfterARetry) {
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer slows the game down a good deal, so such a build plays six levels
    // only.
    constexpr int first = 84, last = 89;
#else
    constexpr int first = 1, last = DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Flumpet];
#endif
    drive::StartLevel(driver, "fmp", first);
    for (int level = first; level <= last; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(driver.Shows("Level " + std::to_string(level)));
        // The first level has already been waited for by the call that started it.
        if (level > first) drive::AwaitLevelStart(driver);
        // Even levels are lost once before they are won, so the solutions are tried both right
        // after another level and after a retry.
        if (level % 2 == 0) {
            Lose();
            driver.PressWhenReady("TouchRetry");
            drive::AwaitLevelStart(driver);
        }
        Win(level);
        if (level == last) break;
        driver.PressWhenReady("TouchNext");
        driver.Await("the next level", [] { return GameControl::Instance->IsPlaying(); });
    }
    // Two neighbouring levels make three plays: 84 to 89 gives 6 x 3 / 2 = 9. The rounding down is
    // right too for an odd number of levels, provided the first is odd; a range from an even level
    // needs an even length.
    const int plays = (last - first + 1) * 3 / 2;
    EXPECT_EQ(GLOBAL::iPlayCnt, plays);
    // This one counts the plays started, the global above those finished. They agree because no
    // play is broken off.
    EXPECT_EQ(engine::Record::FromFile(RecordFile()).value()["playStartCount"].Int(), plays);
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

TEST_F(Flumpet, ThePlankIsHeldUnderTheStartSlideOfEveryLevel) {
    drive::StartLevel(driver, "fmp", 55); // Its plank tilts by itself once it is released.
    // Time for the plank to tilt, so that the level after the retry has something to inherit if
    // the reset misses it.
    driver.Wait(1);
    driver.PressWhenReady("TouchRetry");
    driver.AwaitPopup(POPUP::SLIDE_RETRY);
    // The first press opened the retry slide; this one confirms it.
    driver.PressWhenReady("TouchRetry");
    driver.Wait(1.4f);
    EXPECT_EQ(driver.Popup(), POPUP::SLIDE_LEVEL);
    // Exactly 0, since a plank that had been let go for a single step would already have turned.
    EXPECT_EQ(Field().paddle->PoseOver(pillar::Side::Left)->angle, 0);
    EXPECT_NEAR(Field().ball->object->position.x, 0, 0.01f);
}

TEST_F(Flumpet, ThePlankIsReleasedWhenTheStartSlideIsClosedEarly) {
    // Started by the console so that the test can catch the start slide while it is still open.
    driver.Console("game fmp 1");
    driver.AwaitPopup(POPUP::SLIDE_LEVEL);
    driver.Press("TouchClose");
    driver.Wait(2);
    // The release must come from closing the slide and not depend on the slide running its full
    // time.
    EXPECT_TRUE(Field().paddle->IsReleased());
}

TEST_F(Flumpet, TheFirstLevelsShowWhereToHoldUntilThePlayerHolds) {
    const auto hinted = [] { return engine::FindObject("TouchHint") != nullptr; };
    drive::StartLevel(driver, "fmp", 2);
    driver.Await("the hint", hinted);
    driver.Down({200, -300});
    driver.Wait(0.3f);
    EXPECT_FALSE(hinted());
    driver.Up();
    driver.Wait(0.3f);
    EXPECT_FALSE(hinted()) << "it came back once the finger was lifted";

    driver.PressWhenReady("TouchRetry");
    // Pressed twice: once for the retry slide, once to confirm.
    driver.PressWhenReady("TouchRetry");
    driver.Await("the hint after the retry", hinted);
}

TEST_F(Flumpet, ALevelEndsOnceAndASkipPaysLikeAClear) {
    drive::StartLevel(driver, "fmp", 1);
    const auto coins = GLOBAL::lCoin;
    driver.PressWhenReady("TouchLevelSkip");
    drive::WatchAd(driver);
    // Two frames are enough for the skip to end the level, but the slide is not up yet.
    driver.Step(2);
    // A loss arriving after the win must change nothing: the clear slide still opens and one play
    // is counted.
    Field().GameOver();
    driver.AwaitPopup(POPUP::SLIDE_LEVEL_CLEAR);
    EXPECT_EQ(GLOBAL::iPlayCnt, 1);
    driver.PressWhenReady("TouchNext");
    // The coins are compared after the button for the next level has been pressed.
    EXPECT_EQ(GLOBAL::lCoin, coins + 200);
}

TEST_F(Flumpet, TheSkinButtonRestartsWithTheOtherPicturesAndHomeLeaves) {
    // The checks below need a level with both an item to collect and an obstacle in it.
    drive::StartLevel(driver, "fmp", 10);
    driver.PressWhenReady("TouchChangeSkin");
    drive::AwaitLevelStart(driver);
    const auto artOf = [](const engine::Ref<engine::Sprite>& sprite) { return sprite->GetArt()->path; };
    EXPECT_THAT(artOf(Field().ball->imageObject), testing::HasSubstr("MainBall_Skin_01"));
    // An item may show any one of six pictures, so the pattern accepts 01 to 06.
    EXPECT_THAT(artOf(engine::FindComponent<Game::ItemBehavior>()->spr), testing::ContainsRegex("Egg_0[1-6]"));
    EXPECT_THAT(artOf(engine::FindComponent<Game::ObstacleBehavior>()->spr), testing::HasSubstr("Blade_Skin_01"));

    driver.PressWhenReady("TouchHome");
    driver.PressWhenReady("TouchQuit");
    driver.Await("the lobby", [] { return GLOBAL::CurrentSceneIdx == DEFINE::SCENE::NEW_LOBBY; });
    // The same level again after it was left half-way, won with its recorded input to show that
    // nothing of the broken-off play is in the way.
    drive::StartLevel(driver, "fmp", 10);
    Win(10);
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

TEST_F(Flumpet, ABadLevelIsNamedAndCanBeLeft) {
    const TempFolder folder;
    // Files count from 0, so r02 is level 3. The text is valid JSON but lacks a required field,
    // and the log must name both the file and that field.
    engine::ReplaceFile(folder.path / "FMP_MAP/r02.json", R"({"maxWaterHeight": 1})");
    // Covers this one file; level 2, started while the overlay is still in place, loads as usual.
    const engine::AssetOverlay overlay(folder.path);
    driver.Console("game fmp 3");
    driver.Wait(5);
    EXPECT_THAT(engine::RecentLog(), testing::Contains(testing::Field(&engine::LogLine::text,
                                                                      testing::HasSubstr("r02.json: minWaterHeight"))));
    driver.PressWhenReady("TouchLeave");
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, DEFINE::SCENE::NEW_LOBBY);
    // A level that could not be loaded is no play.
    EXPECT_EQ(GLOBAL::iPlayCnt, 0);
    drive::StartLevel(driver, "fmp", 2);
    Win(2);
}

TEST_F(Flumpet, TheRecordOutlastsARestartAndADamagedOneIsSetAside) {
    const auto clientID = SavedData::Instance().clientID;
    EXPECT_GT(clientID, 130'000'000'000'000'000); // The year 2012, in its ticks.
    SavedData::Instance().onGameOver({.score = 9});
    // The lower score counts as a play but must not replace the best of 9.
    SavedData::Instance().onGameOver({.score = 4});
    driver.Restart();
    EXPECT_EQ(SavedData::Instance().clientID, clientID);
    EXPECT_EQ(SavedData::Instance().bestScore, 9);
    EXPECT_EQ(SavedData::Instance().playFinishCount, 2);

    // The ID is well formed and only the score has the wrong type. Still the record is refused as
    // a whole, so the ID 5 is not taken over either.
    engine::ReplaceFile(RecordFile(), R"({"clientID": 5, "bestScore": "many"})");
    driver.Restart();
    EXPECT_EQ(SavedData::Instance().bestScore, 0);
    EXPECT_NE(SavedData::Instance().clientID, 5);
    // The unreadable text is kept beside the new record, so its content can still be recovered.
    EXPECT_THAT(engine::ReadFile(RecordFile().string() + ".damaged-1").value_or(""), testing::HasSubstr("many"));
}

} // namespace
