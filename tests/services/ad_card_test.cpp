#include <gtest/gtest.h>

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
    AskForReward();
    driver.Wait(2.9f);
    EXPECT_EQ(answers, "n");
    driver.Wait(0.2f);
    EXPECT_EQ(answers, "ny");
    EXPECT_TRUE(scAdvertisementMgr::Inst->IsAdReady(AdEventType::CommonReward));

    AskForReward();
    driver.Back();
    driver.Wait(4);
    EXPECT_EQ(answers, "nyn");
    EXPECT_FALSE(driver.Popup()) << "the back key belongs to the card";
}

TEST_F(AdCard, TheGameStandsStillAndHearsNoTouchUntilTheLastCardIsGone) {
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
    EXPECT_NEAR(Scaled() - before, 0.5, 0.02);
}

} // namespace
