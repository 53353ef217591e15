/*
 * Opens the popups of settings, rating, terms, shops and prompts over the lobby and checks what
 * their buttons change and what is still there after a restart. Popups are opened by id through
 * the manager, without the buttons that normally lead to them. Links are not really opened: the
 * host withholds the commands, and the tests read them back. A last test shows the texts of these
 * popups and of the advertisement cards in each language.
 */
#include <gmock/gmock.h>

#include "app/app.h"
#include "drive/outside_services.h"
#include "engine/text/localization.h"
#include "framework/framework.h"
#include "popups/shell/notices.h"
#include "services/consent/terms.h"
#include "support/texts_fit.h"

namespace {

using enum DEFINE::POPUP;
using drive::Driver;
using testing::ElementsAre;

constexpr const char* storePage = "https://a.test/store/apps/details?id=com.orvane.burrowick";

app::Options WithLinks() {
    // A bare server gets the link's own page; an address with a path is taken as it is.
    return {.host = {.settings = {"link.store=https://a.test", "link.terms=https://a.test/legal/terms.html"}},
            .pastTutorial = true};
}

class ServicePopups : public testing::Test {
protected:
    ServicePopups() { AwaitLobby(); }
    void TearDown() override { EXPECT_EQ(engine::LoggedErrorCount(), 0); }

    void AwaitLobby() {
        // A restart builds the scene anew, so its handler has to be awaited again before a popup
        // can be shown.
        driver.Await("the lobby", [] { return bool(SceneHandler::Inst); });
        driver.Wait(1);
    }
    void Restart() {
        driver.Restart();
        AwaitLobby();
    }
    void Open(DEFINE::POPUP id) {
        PopupMgr::Inst->ShowPopup(id);
        driver.AwaitPopup(id);
    }
    std::vector<std::string> OpenedLinks() {
        std::vector<std::string> links;
        // Each command holds the program first and its arguments after it. Order and repeats are
        // kept, so a link opened twice is listed twice.
        for (const auto& command : driver.App().host.withheldCommands) {
            if (command[0] == "xdg-open") links.push_back(command[1]);
        }
        return links;
    }

    Driver driver{WithLinks()};
};

TEST_F(ServicePopups, SettingsSwitchTheMusicAndEffectsAndAreRemembered) {
    Open(POPUP_CONFIG);
    driver.Press("TouchBgm");
    EXPECT_EQ(driver.App().audio.Music(), "");
    driver.Press("TouchBgm");
    EXPECT_THAT(driver.App().audio.Music(), testing::EndsWith(std::string(SOUND::BGM_LOBBY)));
    driver.Press("TouchSfx");
    driver.Press("TouchRate");
    driver.Press("TouchMoregame"); // Its link is not set.
    EXPECT_THAT(OpenedLinks(), ElementsAre(storePage));

    // The music was switched twice and the effects once, so the music comes back on and the
    // effects off.
    Restart();
    EXPECT_TRUE(GLOBAL::bBGM);
    EXPECT_FALSE(GLOBAL::bSFX);
    Open(POPUP_CONFIG);
    driver.Press("TouchSfx");
    EXPECT_TRUE(GLOBAL::bSFX);
}

TEST_F(ServicePopups, EachPlainPopupClosesAndOnlyQuitQuits) {
    const std::pair<DEFINE::POPUP, const char*> cases[] = {
        {POPUP_CONFIG, "TouchClose"},          {POPUP_QUIT, "TouchClose"},      {POPUP_NOTIFICATION, "TouchClose"},
        {POPUP_QUESTION, "TouchConfirm"},      {POPUP_NEEDCOIN2, "TouchClose"}, {POPUP_NEEDCREDIT, "TouchClose"},
        {POPUP_SHOP_ITM_HAMMER, "TouchClose"}, {POPUP_SHOP_CASH, "TouchClose"}, {POPUP_RATING, "TouchClose"}};
    for (const auto& [id, button] : cases) {
        Open(id);
        driver.Press(button);
        // A closed popup must also give the touches back. With bTouch off or bPopupShow still on,
        // the screen beneath would stay locked.
        EXPECT_TRUE(!driver.Popup() && GLOBAL::bTouch && !GLOBAL::bPopupShow) << NameOf(id);
    }
    // Closing the quit popup was among the cases, and it must not count as quitting.
    EXPECT_FALSE(driver.App().world.quitRequested);
    Open(POPUP_QUIT);
    driver.Press("TouchQuit");
    EXPECT_TRUE(driver.App().world.quitRequested);
}

TEST_F(ServicePopups, OnlyFiveStarsLeadToTheStoreAndTheQuestionIsRemembered) {
    Open(POPUP_RATING);
    // Stars are numbered from zero, so this is four stars and TouchStar:4 below is five.
    driver.Press("TouchStar:3");
    driver.Press("TouchSubmit");
    EXPECT_FALSE(driver.Popup());
    EXPECT_TRUE(OpenedLinks().empty());

    Restart();
    EXPECT_TRUE(GLOBAL::bRate);
    Open(POPUP_RATING);
    // Submitted without choosing a star, the rating counts as five, so this press and the one
    // after TouchStar:4 each open the store. The popup stays open both times.
    driver.Press("TouchSubmit");
    driver.Press("TouchStar:4");
    driver.Press("TouchSubmit");
    EXPECT_EQ(OpenedLinks().size(), 2u);
    EXPECT_EQ(driver.Popup(), POPUP_RATING);
}

// The presses tick the terms, untick them, tick the privacy policy and open the terms for reading.
// Never are both ticked, so confirming stays impossible, and the back key does not get past the
// popup. The last tick completes the pair.
TEST_F(ServicePopups, TheTermsCanOnlyBeLeftByAcceptingBoth) {
    engine::Preferences().Save("check_terms", 0); // As on a first start.
    Open(POPUP_TERMS);
    for (const char* button :
         {"OnCheckTermsOfService", "OnCheckTermsOfService", "OnCheckPrivacyPolicy", "OnClickReadTermsOfService"}) {
        driver.PressWhenReady(button);
        driver.Back();
        EXPECT_FALSE(driver.CanPress("OnClickConfirm"));
    }
    // One link only: ticking a box does not open its document.
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://a.test/legal/terms.html"));
    driver.Press("OnCheckTermsOfService");
    driver.Press("OnClickConfirm");
    EXPECT_FALSE(driver.Popup());
    Restart();
    EXPECT_TRUE(Orvane::Manager::Get<Common::ITermsManager>()->IsCheckedTerms());
}

TEST_F(ServicePopups, TheTrackingRequestCallsBackAfterItCloses) {
    Common::Popup::RegisterPopup(POPUP_SETTING_IOS, Common::Popup::LayOutTrackingRequest);
    // Tells three outcomes apart: it is empty if the callback never ran, true if the popup still
    // counted as showing, and false if it had closed. Only false passes.
    std::optional<bool> showingAtCallback;
    const auto callback = [&] { showingAtCallback = GLOBAL::bPopupShow; };
    PopupMgr::Inst->ShowPopup(POPUP_SETTING_IOS, Common::Popup::PopupData::PopupATTRequestData{callback});
    driver.PressWhenReady("TouchClose");
    EXPECT_EQ(showingAtCallback, false);
}

TEST_F(ServicePopups, BoostersCostExactlyTheirPriceAndOneCashLessOpensTheCashShop) {
    // One below the price of 135, so the purchase is refused with the cash untouched and the
    // player is taken to the cash shop.
    GLOBAL::lCash = 134;
    Open(POPUP_SHOP_ITM_HAMMER);
    driver.Press("TouchBuyItem:1");
    driver.AwaitPopup(POPUP_SHOP_CASH);
    EXPECT_EQ(GLOBAL::lCash, 134);
    driver.Press("TouchClose");

    // Pays for exactly the two purchases below and leaves 0. They add 3 hammers and 5 shufflers to
    // the 10 of each, and the restart shows that both were saved.
    GLOBAL::lCash = 135 + 200;
    scGlobal::iHammer = scGlobal::iShuffler = 10;
    Open(POPUP_SHOP_ITM_HAMMER);
    driver.Press("TouchBuyItem:1");
    Open(POPUP_SHOP_ITM_SHUFFLE);
    driver.Press("TouchBuyItem:2");
    Restart();
    EXPECT_EQ(GLOBAL::lCash, 0);
    EXPECT_EQ(scGlobal::iHammer, 13);
    EXPECT_EQ(scGlobal::iShuffler, 15);
}

TEST_F(ServicePopups, TheCashShopSellsItsFivePacksAndStaysOpen) {
    const auto before = GLOBAL::lCash;
    Open(POPUP_SHOP_CASH);
    EXPECT_TRUE(driver.Shows("US$ 1.99") && driver.Shows("US$ 49.99") && !driver.Shows("US$ 3.99"));
    for (int product = 1; product <= 5; ++product) {
        driver.PressWhenReady(fmt::format("TouchBuyCredit:{}", product));
        drive::ConfirmPurchase(driver);
    }
    // The cancelled purchase adds nothing, so the fifth pack's 6500 counts once in the sum.
    driver.PressWhenReady("TouchBuyCredit:5");
    drive::CancelPurchase(driver);
    EXPECT_EQ(GLOBAL::lCash, before + 200 + 500 + 1100 + 2400 + 6500);
    EXPECT_EQ(driver.Popup(), POPUP_SHOP_CASH);
}

TEST_F(ServicePopups, ThePromptsLeadToWhereTheCurrencyIsFound) {
    Open(POPUP_NEEDCOIN2);
    driver.Press("TouchPlay");
    driver.AwaitPopup(POPUP_GAME_NEW);
    PopupMgr::Inst->HidePopup();

    Open(POPUP_NEEDCREDIT);
    driver.Press("TouchGoShop");
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, DEFINE::SCENE::SHOP);
    // Leaving for the shop must also lift the popup's lock, or the new scene would take no
    // touches.
    EXPECT_FALSE(GLOBAL::bPopupShow);
}

TEST(ServicePopupTexts, FitInEveryLanguage) {
    for (const std::string_view language : engine::languages) {
        // Created anew in each round, so one app has ended before the next starts in another
        // language.
        Driver driver({.host = {.language = std::string(language)}, .debug = true, .pastTutorial = true});
        const auto check = [&] {
            ExpectTextsFit(driver, language);
            ExpectRowsShareOneTextSize(language);
        };
        driver.Wait(2);
        SceneHandler::SetScene(DEFINE::SCENE::SHOP);
        check();
        driver.Press("TouchCostume");
        for (const auto id :
             {POPUP_CONFIG, POPUP_QUIT, POPUP_RATING, POPUP_TERMS, POPUP_QUESTION, POPUP_NOTIFICATION, POPUP_NEEDCOIN2,
              POPUP_NEEDCREDIT, POPUP_SHOP_CASH, POPUP_SHOP_ITM_SHUFFLE, POPUP_SHOP_ITM_HAMMER, POPUP_DAILYBONUS}) {
            PopupMgr::Inst->ShowPopup(id);
            check();
            PopupMgr::Inst->HidePopup();
        }
        for (int advert = 0; advert < 4; ++advert) {
            driver.Console("rewardad");
            check();
            drive::WatchAd(driver);
        }
        // Counted inside the loop, so a failure names its language.
        EXPECT_EQ(engine::LoggedErrorCount(), 0) << language;
    }
}

} // namespace
