/*
 * Asks for advertisements that are shown as cards inside the app, and checks when a card pays,
 * that the game is frozen beneath it and that nothing of the game shows through. The answers are
 * gathered in a string, one letter for each, so its length also shows that none came twice.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "drive/graphics.h"
#include "drive/outside_services.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "framework/framework.h"
#include "services/services.h"

namespace {

using engine::Time::Scaled;

class AdCard : public testing::Test {
protected:
    AdCard() { driver.Wait(2); }

    void AskForReward() {
        // Picks a letter by the bool: false takes "n", true takes "y".
        scAdvertisementMgr::Inst->ShowAd(AdEventType::CommonReward,
                                         [this](bool paid, auto*) { answers += "ny"[paid]; });
    }

    drive::Driver driver{{.debug = true, .pastTutorial = true}};
    std::string answers;
};

TEST_F(AdCard, PaysAfterThreeSecondsAndNotBefore) {
    AskForReward();
    driver.Wait(2.9f);
    driver.Press("AdClose");
    // The second card has to count from zero. At 2.9 seconds it has paid nothing, although 5.8
    // seconds have passed in all; at 3.1 it pays.
    AskForReward();
    driver.Wait(2.9f);
    EXPECT_EQ(answers, "n");
    driver.Wait(0.2f);
    EXPECT_EQ(answers, "ny");
    EXPECT_TRUE(scAdvertisementMgr::Inst->IsAdReady(AdEventType::CommonReward));

    AskForReward();
    driver.Back();
    // Longer than a card needs to pay, so a late payment for the closed card would show.
    driver.Wait(4);
    EXPECT_EQ(answers, "nyn");
    EXPECT_FALSE(driver.Popup()) << "the back key belongs to the card";
}

TEST_F(AdCard, TheGameStandsStillAndHearsNoTouchUntilTheLastCardIsGone) {
    // Keeps the interface from taking the touches, so one that gets past the cards reaches the
    // handler below and fails the test.
    engine::GetInput().uiDetection = false;
    engine::GetInput().touchStart.Connect(*DataMgr::Inst, [](auto&) { ADD_FAILURE(); });
    driver.Console("interstitialad");
    driver.Console("rewardad");
    const double before = Scaled();
    engine::Time::SetScale(0.5f); // As a popup opening beneath might.
    for (const engine::Vec2 point : {engine::Vec2(0, 0), engine::Vec2(-370, 640), engine::Vec2(0, -660)})
        driver.Tap(point);
    driver.Wait(5);
    EXPECT_EQ(Scaled(), before);

    driver.Press("AdContinue");
    driver.Wait(1);
    // The scale set under the cards takes effect once they are gone: one second passes as half a
    // second of game time.
    EXPECT_NEAR(Scaled() - before, 0.5, 0.02);
}

// As another app's screen would, a card hides the game whole, whatever the screen beneath it.
TEST_F(AdCard, HidesEverythingBeneathIt) {
    const auto stripBelowTheCard = [this] {
        AskForReward();
        driver.Wait(1);
        drive::SharedRenderer().DrawCompletely(driver.App().world.Root(), driver.Fit());
        const engine::Picture seen = drive::SharedRenderer().Read();
        driver.Press("AdClose");
        driver.Wait(1);
        return seen.Cropped(0, seen.height * 7 / 8, seen.width, seen.height / 8).rgba;
    };
    const auto overLobby = stripBelowTheCard();
    driver.Console("game rb 1");
    driver.Wait(3);
    // Compared inside EXPECT_TRUE, so a failure does not print every byte of two pictures.
    EXPECT_TRUE(stripBelowTheCard() == overLobby);
}

} // namespace
