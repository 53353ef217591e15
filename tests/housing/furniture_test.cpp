/*
 * Plays the game through its own buttons to check what buying a piece, picking a variant and
 * finishing a room do to balances, stars, animals and counts. A test sets the balances or saves a
 * partly furnished room, enters it by its slot and presses its way through, then reads the
 * globals, the popup and the room's picture. Checks placed after Restart() show that a result was
 * saved and not just held in memory.
 */
#include "housing/art/room_picture.h"
#include "housing/lobby/badges.h"
#include "housing/rooms/price_tooltip.h"
#include "mansion_fixture.h"

namespace {

using namespace drive;
using namespace housing;

class Furniture : public Mansion {
protected:
    using Mansion::Mansion;

    // A bare room offers pieces 0 to 4; once 2 is bought, 5 joins those left, so the list also
    // tells which piece came next.
    std::vector<int> Pins() {
        std::vector<int> pieces;
        for (int piece = 0; piece < DEFINE::FURNITURE_SLOTS; ++piece) {
            if (driver.CanPress(fmt::format("TouchBuyBtn:{}", piece))) pieces.push_back(piece);
        }
        return pieces;
    }

    // Read from the picture and not from the selection, so a preview shows here while
    // iSelectedFurniture still holds the old variant. A room must have been entered, as Room()
    // follows the selected slot.
    static int Shown(int piece) { return Room().picture->Shown()[piece]; }
    void TapTheSky() { driver.Tap({-340, 380}); }
};

TEST_F(Furniture, APairCostsItsPriceAndBringsUpTheNextButton) {
    // The pair costs 880, so 879 is one coin short: the purchase must end in a popup and take
    // nothing.
    SetBalances(879, 0);
    EnterRoom(driver, 0);
    EXPECT_EQ(Pins(), (std::vector{0, 1, 2, 3, 4}));
    Press({"TouchBuyBtn:2", "TouchBuyBtn"});
    EXPECT_EQ(driver.Popup(), POPUP::POPUP_NEEDCOIN2);
    EXPECT_EQ(GLOBAL::lCoin, 879);
    Press({"TouchClose", "TouchBuyBtn:0", "SetHideToolTip"});
    EXPECT_FALSE(driver.CanPress("TouchBuyBtn"));

    SetBalances(880, 0);
    BuyPiece(driver, 2);
    EXPECT_EQ(Pins(), (std::vector{0, 1, 3, 4, 5}));
    // Three variants of ten pieces make 30; a pair brings two of them, and 2 / 30 is 6.67%.
    EXPECT_TRUE(driver.Shows("2 / 30") && driver.Shows("6.67%"));
    Restart();
    EXPECT_EQ(GLOBAL::lCoin, 0);
    EXPECT_EQ(GLOBAL::iNewStar, 4);
    EXPECT_EQ(GLOBAL::iHaveFurnitureCnt, 2);
    EXPECT_TRUE(Owns(bedroom, 2, variantB) && !Owns(bedroom, 2, variantC));
    EXPECT_EQ(Counted(Kind::COIN, 1), 880);
    EXPECT_EQ(Counted(Kind::FURNITURE, 0), 2);
}

// Two presses of the price's buy button: the ledger refuses the second even where the price has not gone yet.
TEST_F(Furniture, APairPaidForTwiceIsBoughtOnce) {
    // Enough for two pairs at 880 each, so the balance alone would not stop a second purchase;
    // 1120 must be left.
    SetBalances(2000, 0);
    EnterRoom(driver, 0);
    Press({"TouchBuyBtn:2"});
    // Called straight on the tooltip, with no step of the game between the two calls.
    for (int press = 0; press < 2; ++press) House().PriceTooltip->TouchBuyBtn();
    Restart();
    EXPECT_EQ(GLOBAL::lCoin, 2000 - PairPrice(bedroom, 2));
    EXPECT_EQ(GLOBAL::iHaveFurnitureCnt, 2);
    EXPECT_EQ(GLOBAL::iNewStar, 4);
}

TEST_F(Furniture, OnlyAConfirmedVariantIsKept) {
    EnterRoom(driver, 0);
    BuyPiece(driver, 0);
    OpenChooser(driver, 0);
    Press({"TouchEquipBtn:1", "TouchConfirm"});

    // Each way out must end in the same room with no chooser open, because the next round opens it
    // again; those that leave the room therefore press TouchEditRoom:0 last.
    const std::function<void()> waysOut[] = {
        [&] { TapTheSky(); },
        [&] {
            Press({"TouchCollectionPopup", "TouchConfirm"});
        },
        [&] {
            Press({"TouchBuyBtn:1", "SetHideToolTip"});
        },
        [&] {
            Press({"TouchReturnEditTheme", "TouchEditRoom:0"});
        },
        [&] {
            Press({"TouchSideBtn", "TouchCollection", "TouchLobby", "TouchEditRoom:0"});
        },
    };
    for (const auto& leave : waysOut) {
        OpenChooser(driver, 0);
        Press({"TouchPreview:1"});
        EXPECT_EQ(Shown(0), variantC);
        // variantC is not owned here, so it can be looked at but not confirmed.
        EXPECT_FALSE(driver.CanPress("TouchConfirm"));
        leave();
        driver.Wait(0.4f);
        EXPECT_FALSE(House().bSelectToolTipActive());
        EXPECT_EQ(Shown(0), variantB);
        EXPECT_EQ(GLOBAL::iSelectedFurniture[bedroom][0], variantB);
    }
    Restart();
    EXPECT_EQ(GLOBAL::iSelectedFurniture[bedroom][0], variantB);
    // The five abandoned previews add nothing to the count.
    EXPECT_EQ(Counted(Kind::FURNITURE, 2), 1);
}

TEST_F(Furniture, VariantCComesForAWholeAdvertisementOrForCash) {
    constexpr int bathroom = 0, bath = 3;
    // Theme 0 goes into slot 1 with four pieces; EnterRoom takes the slot, while the checks below
    // take the theme.
    SaveRoom(bathroom, 1, 4);
    Restart();
    EnterRoom(driver, 1);

    OpenChooser(driver, 0);
    Press({"TouchPreview:1", "TouchAdBtn"});
    // Closed before its end, the advertisement grants nothing, and the offer stands for another
    // try.
    CloseAd(driver);
    Press({"TouchNotready"});
    EXPECT_FALSE(Owns(bathroom, 0, variantC));
    driver.PressWhenReady("TouchAdBtn");
    WatchAd(driver);
    // Unlike a preview, the variant won stays in the picture when the chooser is left without
    // confirming.
    TapTheSky();
    driver.Wait(0.3f);
    EXPECT_EQ(Shown(0), variantC);

    SetBalances(0, 139);
    OpenChooser(driver, bath);
    Press({"TouchPreview:0", "TouchBuyCashBtn"});
    EXPECT_EQ(driver.Popup(), POPUP::POPUP_NEEDCREDIT);
    EXPECT_EQ(Shown(bath), variantA);
    Press({"TouchClose"});
    SetBalances(0, 140);
    TakeVariantC(driver, bath);

    Restart();
    EXPECT_EQ(GLOBAL::lCash, 0);
    EXPECT_EQ(GLOBAL::iNewStar, 4);
    // Four pairs make 8, and the two variants C bring it to 10.
    EXPECT_EQ(GLOBAL::iFurnitureCnt[bathroom], 10);
    EXPECT_EQ(GLOBAL::iSelectedFurniture[bathroom][bath], variantC);
}

TEST_F(Furniture, AWholeRoomBringsItsAnimalItsStarsAndTwoGames) {
    // Exactly what the room's pairs and its variants C take: both balances end at 0.
    SetBalances(7600, 130);
    EnterRoom(driver, 0);
    for (int piece = 0; piece < 4; ++piece) BuyPiece(driver, piece);
    EXPECT_FALSE(GLOBAL::bGameOpened[1]);
    PayForPiece(driver, 4);
    EXPECT_TRUE(GLOBAL::bGameOpened[1]);
    EXPECT_TRUE(driver.WaitFor([&] { return driver.Shows("New game unlocked!"); }, 0.5f));
    Press({"TouchConfirm"});
    EXPECT_EQ(driver.Popup(), POPUP::POPUP_RATING);
    SettleLobby(driver);

    FurnishRoom(driver);
    EXPECT_EQ(GLOBAL::lCoin, 0);
    EXPECT_EQ(GLOBAL::iNewStar, 27);
    EXPECT_FALSE(GLOBAL::bGameOpened[2]); // The five stars for completing count at the next purchase.
    EXPECT_EQ(GLOBAL::iHaveAnimalCnt, 1);
    EXPECT_TRUE(driver.CanPress("TouchMotion"));

    for (int piece = 0; piece < DEFINE::FURNITURE_SLOTS; ++piece) TakeVariantC(driver, piece);
    EXPECT_FALSE(driver.Shows("30 / 30"));
    LeaveRoom(driver);
    driver.Wait(0.6f);
    EXPECT_TRUE(IsShown(*scAlarmMgr::Inst->gCollection));
    Restart();
    // The ten variants C add ten stars to the 27.
    EXPECT_EQ(GLOBAL::iNewStar, 37);
    EXPECT_EQ(GLOBAL::lCash, 0);
    EXPECT_EQ(Counted(Kind::HOUSE, 2), 1);
    EXPECT_EQ(Counted(Kind::ANIMAL, 0), 1);
    Press({"TouchGame"});
    EXPECT_TRUE(driver.WaitFor([&] { return driver.CanPress("TouchGoLevel:2"); }));
    EXPECT_FALSE(driver.CanPress("TouchGoLevel:3"));
}

TEST_F(Furniture, AnAnimalThatWasMissedWaitsInItsOwnRoom) {
    for (const bool restarts : {false, true}) {
        // Each round misses the popup in another way, by going to the shop or by a restart. The
        // count is read anew because the first round adds an animal.
        const int theme = restarts ? 2 : 3, animals = GLOBAL::iHaveAnimalCnt;
        // With nine pieces saved, paying for piece 9, the tenth, completes the room.
        SaveRoom(theme, theme, 9);
        Restart();
        EnterRoom(driver, theme);
        PayForPiece(driver, 9);
        restarts ? Restart() : Press({"TouchCashShop", "TouchGotoLobby"});

        EnterRoom(driver, 0);
        LeaveRoom(driver);
        EXPECT_EQ(GLOBAL::iHaveAnimalCnt, animals);

        Press({fmt::format("TouchEditRoom:{}", theme)});
        EXPECT_EQ(driver.Popup(), POPUP::POPUP_GETANIMAL);
        Restart(); // It is owned from the moment its popup opens.
        Press({fmt::format("TouchEditRoom:{}", theme)});
        EXPECT_FALSE(driver.Popup());
        EXPECT_EQ(GLOBAL::iAnimalCnt[theme], 1);
        EXPECT_EQ(GLOBAL::iHaveAnimalCnt, animals + 1);
        EXPECT_EQ(Counted(Kind::HOUSE, 1), animals + 1);
    }
    EXPECT_EQ(GLOBAL::iAnimalCnt[bedroom], 0);
}

class FurnitureWithoutAds : public Furniture {
protected:
    FurnitureWithoutAds() : Furniture({"ads.reward="}) {}
};

TEST_F(FurnitureWithoutAds, EveryOfferSaysSoAndGrantsNothing) {
    Press({"TouchBuyRoom:1"});
    // The number drawn for the new room must survive the refused offer to change it.
    const int drawn = GLOBAL::iRoomNums[1];
    Press({"TouchChange", "NotReady", "TouchConfirm"});
    EXPECT_EQ(GLOBAL::iRoomNums[1], drawn);
    LeaveRoom(driver);

    EnterRoom(driver, 0);
    PayForPiece(driver, 0);
    Press({"TouchPreview:1", "TouchAdBtn", "TouchNotready", "TouchCollectionPopup", "TouchBuyAd:20", "NotReady",
           "TouchConfirm"});
    EXPECT_FALSE(Owns(bedroom, 0, variantC));
    LeaveRoom(driver);
}

} // namespace
