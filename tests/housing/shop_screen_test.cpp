/*
 * Checks what the shop sells, how its purchase sheet ends and which ways between screens show an
 * interstitial. The fixture starts a game past the tutorial and goes straight to the shop scene. A
 * test presses a product and then settles the sheet with ConfirmPurchase, CancelPurchase or the
 * back key, after which cash, touch input and ads are compared with their earlier state.
 */
#include <gtest/gtest.h>

#include "drive/outside_services.h"
#include "engine/scene/world.h"
#include "framework/framework.h"
#include "global/housing_state.h"

namespace {

class ShopScreen : public testing::Test {
protected:
    // The driver is declared further down but, as a member, is already built when this body runs,
    // so Enter can use it.
    ShopScreen() { Enter(); }

    void Enter() {
        driver.Wait(2);
        SceneHandler::SetScene(DEFINE::SCENE::SHOP);
        driver.Wait(1);
    }

    drive::Driver driver{{.pastTutorial = true}};
};

TEST_F(ShopScreen, SellsAllSixProductsForGood) {
    EXPECT_TRUE(engine::FindObject("BannerStrip"));
    // Taken before the first purchase; 10,700 is the cash that the six products add together.
    const auto total = GLOBAL::lCash + 10'700;
    for (int product = 0; product < 6; ++product) {
        driver.PressWhenReady(fmt::format("TouchBuyCredit:{}", product));
        // Touch stays off while the purchase is open, so a second product cannot be pressed
        // meanwhile.
        EXPECT_FALSE(GLOBAL::bTouch);
        drive::ConfirmPurchase(driver);
    }
    // The first visit looks at the shop right after the purchases, the second after a restart, so
    // both the cash and the missing banner must have been saved.
    for (int visit = 0; visit < 2; ++visit) {
        driver.Wait(1);
        EXPECT_TRUE(driver.Shows(Utils::formatNumber2(total)));
        EXPECT_FALSE(driver.CanPress("TouchBuyCredit:0"));
        EXPECT_FALSE(engine::FindObject("BannerStrip"));
        driver.Restart();
        Enter();
    }
    // Longer than the 90 seconds after which the way to the lobby shows an interstitial, so its
    // absence here comes from the purchases.
    driver.Wait(100);
    driver.Press("TouchGotoLobby");
    EXPECT_FALSE(drive::AdCardShows());
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

TEST_F(ShopScreen, CancellingByButtonOrBackKeyChangesNothing) {
    const auto before = GLOBAL::lCash;
    driver.Press("TouchBuyCredit:3");
    drive::CancelPurchase(driver);
    driver.PressWhenReady("TouchBuyCredit:0");
    driver.Wait(1);
    EXPECT_TRUE(driver.Shows("This is a pretend store.\nNo money is charged."));
    driver.Back();
    driver.Wait(1);
    EXPECT_FALSE(driver.Popup()) << "the back key belongs to the sheet";
    EXPECT_TRUE(driver.CanPress("TouchBuyCredit:0") && GLOBAL::bTouch);
    EXPECT_EQ(GLOBAL::lCash, before);
    EXPECT_FALSE(GLOBAL::bAdFree);
}

// Leaving the shop is paced like every other way between the screens; a player on the way in to buy is not stopped.
TEST_F(ShopScreen, OnlyTheWaysOutAfterNinetySecondsMeetAnInterstitial) {
    using enum DEFINE::SCENE;
    const struct {
        DEFINE::SCENE from;
        const char* button;
        DEFINE::SCENE to;
        bool paced;
    } ways[] = {
        {SHOP, "TouchGotoLobby", NEW_LOBBY, true},   {NEW_LOBBY, "TouchShop", COLLECTION, true},
        {NEW_LOBBY, "TouchCashShop", SHOP, false},   {COLLECTION, "TouchCashShop", SHOP, false},
        {ACHIEVEMENT, "TouchCashShop", SHOP, false},
    };
    for (const auto& [from, button, to, paced] : ways) {
        SCOPED_TRACE(fmt::format("{} on screen {}", button, static_cast<int>(from)));
        SceneHandler::SetScene(from);
        // Makes an interstitial due in each row, so a way without one is exempt and not merely
        // early.
        driver.Wait(90);
        driver.PressWhenReady(button);
        EXPECT_EQ(GLOBAL::CurrentSceneIdx, to);
        // Closing the card also clears the screen for the next row, and the result tells whether
        // there was one.
        EXPECT_EQ(drive::CloseAdIfAny(driver), paced);
        EXPECT_TRUE(GLOBAL::bTouch);
    }
}

TEST_F(ShopScreen, TheCostumePageLeadsToTheCollection) {
    driver.Press("TouchCostume");
    EXPECT_FALSE(driver.CanPress("TouchBuyCredit:1"));
    driver.PressWhenReady("TouchBuyCostume:1");
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, DEFINE::SCENE::COLLECTION);
    EXPECT_EQ(GLOBAL::iCollectionType, 1);
}

} // namespace
