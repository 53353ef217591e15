/*
 * Plays the Knotwhirl game through a driver that touches the stage and presses buttons by name,
 * then checks the running game's instance, the global counters and the recorded level events. The
 * fixture can put a level file of its own in place before a level starts, so that the board is
 * known down to its coordinates. Swapping 0 and 1 clears that board, while swapping 0 and 3 leaves
 * it crossed, and the cases choose between the two. Timed waits let a swap finish; leaving the
 * wait out catches the game in the middle of one.
 */
#include <gmock/gmock.h>

#include "drive/outside_services.h"
#include "drive/players/players.h"
#include "drive/replay.h"
#include "engine/text/localization.h"
#include "games/untangle/controller.h"
#include "games/untangle/line.h"
#include "level_folder.h"
#include "support/level_events.h"

namespace {

using DEFINE::POPUP;
using engine::Localize;
using Knotwhirl::KnotwhirlGameMain;
using testing::ElementsAre;
using testing::EndsWith;

class KnotwhirlGame : public testing::Test {
protected:
    // Dereferences the running instance, so a level must have been opened before this or its users
    // PlaceOf and Tap are called.
    static KnotwhirlGameMain& Game() { return *KnotwhirlGameMain::Instance; }
    static engine::Vec2 PlaceOf(int index) { return Game().Rules().PointTable().at(index)->Position(); }

    // The file has to be written first, because starting the level reads it.
    void Start(const Knotwhirl::Data::KnotwhirlMapData& map = BowTie(5)) {
        folder.Write(map);
        drive::StartLevel(driver, "kw", map.Level);
    }

    // Points are named by index, not by place, and each is looked up just before its touch, so a
    // point that an earlier swap has moved is touched where it is now.
    void Tap(std::initializer_list<int> points) {
        for (const int index : points) driver.Tap(engine::StagePoint(*Game().Rules().PointTable().at(index)->object));
    }

    // The button in the game and the one in the popup share a name: the first press opens the
    // slide and the second one confirms it.
    void Retry() {
        driver.PressWhenReady("TouchRetry");
        driver.AwaitPopup(POPUP::SLIDE_RETRY);
        driver.Press("TouchRetry");
        drive::AwaitLevelStart(driver);
    }

    // The order of these members matters: the folder overlays the assets before the driver exists
    // and is taken away only after the driver is gone.
    KnotwhirlFolder folder;
    drive::Driver driver{{.debug = true, .pastTutorial = true}};
    std::shared_ptr<LevelEvents> events = LevelEvents::Install();
};

TEST_F(KnotwhirlGame, TwoTouchesSwapAndTheLastSwapClearsTheLevel) {
    Start();
    // The text counts crossed lines, not crossings: the two diagonals meet once, and both are
    // counted.
    EXPECT_EQ(Game()._leftCrossedLineText->GetText(), "2");
    for (const auto& line : Game().Rules().Lines())
        EXPECT_EQ(line->object->Get<Knotwhirl::Game::Thread>()->striped, line->Index() % 2 == 1);

    Tap({2, 2, 0, 3}); // Picks 2 up and puts it down again.
    Tap({1, 2});       // Falls into the swap.
    driver.Wait(1.1f);
    EXPECT_EQ(PlaceOf(0), engine::Vec2(4, -4));
    EXPECT_EQ(PlaceOf(3), engine::Vec2(-4, 4));
    EXPECT_EQ(Game().MovesUsed(), 1);

    // Taken before the clearing swap, so that the reward and the play count are measured over the
    // win alone.
    const auto coins = GLOBAL::lCoin;
    const int plays = GLOBAL::iPlayCnt;
    // After the first swap 0 is at (4, -4) and 1 at (4, 4). Exchanging them turns the lines into
    // the four sides of the square.
    Tap({0, 1});
    driver.Wait(1.1f);
    EXPECT_EQ(Game()._leftCrossedLineText->GetText(), "0");
    // Once the board is clear, neither button may open a popup or an advertisement over the win.
    driver.Press("TouchRetry");
    driver.Press("TouchLevelSkip");
    EXPECT_FALSE(driver.Popup() || drive::AdCardShows());
    // No swaps are passed on, as the board is already solved.
    drive::WinLevel(driver, "kw", "");
    EXPECT_EQ(GLOBAL::iPlayCnt, plays + 1);
    driver.PressWhenReady("TouchNext");
    drive::AwaitLevelStart(driver);
    EXPECT_EQ(Game()._levelText->GetText(), "Level 6");
    EXPECT_EQ(Game().MovesUsed(), 0);
    EXPECT_EQ(GLOBAL::lCoin, coins + 200);
    EXPECT_THAT(events->seen, ElementsAre("clear 2"));
}

TEST_F(KnotwhirlGame, OnlyTheStartSlideLetsTouchesThrough) {
    folder.Write(BowTie(5));
    driver.Console("game kw 5");
    driver.AwaitPopup(POPUP::SLIDE_LEVEL);
    EXPECT_TRUE(driver.Shows(Localize("Objective_Knotwhirl")));
    // The slide is still on the stage here, yet the swap counts.
    Tap({0, 3});
    EXPECT_EQ(Game().MovesUsed(), 1);
    driver.Wait(4);

    for (const char* button : {"TouchRetry", "TouchHome", "TouchSetup"}) {
        driver.PressWhenReady(button);
        driver.Wait(0.5f);
        // These two touches would make a second swap if they reached the board, so an unchanged
        // count shows that the popup holds them back.
        for (const int index : {0, 1}) {
            driver.Down(engine::StagePoint(*Game().Rules().PointTable().at(index)->object));
            driver.Move({0, 650}); // Off whatever button of the popup lies there.
            driver.Up();
        }
        EXPECT_EQ(Game().MovesUsed(), 1) << button;
        driver.PressWhenReady("TouchClose");
    }
}

TEST_F(KnotwhirlGame, ARetryForgetsTheSwapsAndStopsOneInFlight) {
    // A board without crossings would be cleared by any swap that lands on it.
    auto untangled = BowTie(5);
    // This makes 0-1 the top side and 3-0 the right side of the square, so the board starts
    // without a crossing.
    std::swap(untangled.Points[0]->Position, untangled.Points[1]->Position);
    Start(untangled);
    Tap({0, 1});
    // No wait comes before this, so the swap is still moving when the board is rebuilt.
    Retry();
    driver.Wait(3);
    EXPECT_FALSE(driver.Popup());
    EXPECT_EQ(Game().MovesUsed(), 0);
    EXPECT_EQ(PlaceOf(0), engine::Vec2(4, 4));
    // Four points and four lines. Pieces left over from the board before the retry would raise the
    // count.
    EXPECT_EQ(Game().object->GetAllInChildren<Knotwhirl::Game::IPuzzleObject>(true).size(), 8u);
    EXPECT_THAT(events->seen, ElementsAre(EndsWith(" 1")));
}

TEST_F(KnotwhirlGame, ASkipEndsTheLevelOnceAndOnlyWhenItIsEarned) {
    Start();
    driver.PressWhenReady("TouchLevelSkip");
    // Closing the advertisement early earns nothing: the level goes on, and the notice for a
    // missing advertisement stays hidden.
    drive::CloseAd(driver);
    driver.Wait(0.5f);
    EXPECT_FALSE(Game().gNotReady->IsActive());

    driver.Await("the next advertisement", [] {
        return Common::Ads::scAdvertisementMgr::Inst->IsAdReady(Common::Ads::AdEventType::CommonReward);
    });
    const int plays = GLOBAL::iPlayCnt;
    Tap({0, 1}); // The clearing swap lands after the card.
    driver.PressWhenReady("TouchLevelSkip");
    drive::WatchAd(driver);
    drive::WinLevel(driver, "kw", "");
    driver.Wait(3);
    // The swap and the skip both end the level, but one event is recorded and one play counted.
    // The skip comes first, so no clear is reported.
    EXPECT_THAT(events->seen, ElementsAre("skip 1"));
    EXPECT_EQ(GLOBAL::iPlayCnt, plays + 1);
}

// Uses the shipped first level, which the single swap 0-1 solves. Winning it after the notice is
// closed shows that the failed skip left the level playable.
TEST(KnotwhirlSkip, SaysSoWhenNoAdvertisementIsReady) {
    drive::Driver driver({.host = {.settings = {"ads.reward="}}, .debug = true, .pastTutorial = true});
    drive::StartLevel(driver, "kw", 1);
    driver.PressWhenReady("TouchLevelSkip");
    driver.PressWhenReady("TouchNotReady");
    drive::WinLevel(driver, "kw", "0-1");
}

TEST_F(KnotwhirlGame, TheTutorialsLeadThroughTheFirstTwoLevels) {
    drive::StartLevel(driver, "kw", 1);
    // The lesson waits for point 0, so touches on other points change nothing.
    Tap({1, 2});
    EXPECT_TRUE(driver.Shows(Localize("Knotwhirl_Tutorial1_1")));
    // The second touch on 0 does not put it down again, and 3 is refused, so the touch on 1 below
    // completes the swap.
    Tap({0, 0, 3});
    EXPECT_TRUE(driver.Shows(Localize("Knotwhirl_Tutorial1_2")));
    EXPECT_EQ(Game().MovesUsed(), 0);
    Tap({1});
    EXPECT_FALSE(driver.Shows(Localize("Knotwhirl_Tutorial1_2")));
    drive::WinLevel(driver, "kw", "");

    driver.PressWhenReady("TouchNext");
    drive::AwaitLevelStart(driver);
    EXPECT_TRUE(driver.Shows(Localize("Knotwhirl_Tutorial2_1")));
    Tap({3});
    EXPECT_TRUE(driver.Shows(Localize("Knotwhirl_Tutorial2_2")));

    // A lesson that is left half way does not follow the player to another level.
    driver.PressWhenReady("TouchHome");
    driver.PressWhenReady("TouchQuit");
    driver.Wait(1);
    drive::CloseAdIfAny(driver);
    drive::StartLevel(driver, "kw", 3);
    EXPECT_FALSE(driver.Shows(Localize("Knotwhirl_Tutorial2_2")));
}

TEST_F(KnotwhirlGame, ARepeatedIndexEndsThePointsAndLooseLinesAreLeftOut) {
    auto map = BowTie(5);
    // The indices now read 0, 1, 0, 3. Reading stops at the second 0, which leaves points 0 and 1,
    // and of the lines only 0-1 still has both its ends: three objects in all.
    map.Points[2]->Index = 0;
    Start(map);
    EXPECT_EQ(Game().Rules().PointTable().size(), 2u);
    EXPECT_EQ(Game().object->GetAllInChildren<Knotwhirl::Game::IPuzzleObject>().size(), 3u);
}

TEST_F(KnotwhirlGame, ABadFileGivesAnErrorAndAWayOut) {
    folder.Write(5, "not a level");
    driver.Console("game kw 5");
    driver.PressWhenReady("TouchLeave");
    EXPECT_EQ(engine::LoggedErrorCount(), 1);
    EXPECT_TRUE(Game().Rules().MapData().Points.empty());
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, DEFINE::SCENE::NEW_LOBBY);
    // Writes a good file under the same level number, so the failed load must not be remembered.
    Start();
    drive::WinLevel(driver, "kw", "0-1");
}

} // namespace
