/*
 * Buys and tries on accessories and motions in the animal popup and checks that the figure in the
 * room follows. A preview changes the figure at once, while the saved choice changes with a
 * purchase or selection that is confirmed. So the tests compare three things: the figure itself,
 * the GLOBAL choice and the cash. The popup is reached from a room as well as from the collection.
 */
#include "popups/housing/wardrobe.h"
#include "engine/render/view.h"
#include "housing/art/animal_figure.h"
#include "housing/rooms/pet.h"
#include "mansion_fixture.h"

namespace {

using namespace drive;
using namespace housing;

class Wardrobe : public Mansion {
protected:
    // Two finished rooms give two animals, so a test can also see that the one it did not dress
    // stays as it was.
    Wardrobe() {
        SaveCompleteRooms(2);
        Restart();
    }

    // Looks the figure up on each call, so that after a restart the caller gets the one in the
    // newly built room.
    static AnimalFigure& InRoom(int slot = 0) { return *House().Themes[slot]->room->gPetNormal->figure; }
};

TEST_F(Wardrobe, SellsAccessoriesAndMotionsThatTheRoomsAnimalThenShows) {
    // The price of the three purchases below, one motion and two accessories, so the cash must end
    // at exactly 0.
    SetBalances(0, 60 + 60 + 90);
    EnterRoom(driver, 0);
    TapAnimal(driver);
    Press({"TouchPreView:2", "TouchBuyBtn"});
    EXPECT_NE(InRoom().Playing(), Motion::Idle);
    Press({"TouchConfirm", "TouchComment"}); // With a motion but nothing to wear, it asks for an accessory.
    // Accessory 1 is bought last but 5 is selected before confirming, so the choice kept is the
    // selected one and not the latest purchase.
    Press({"TouchPreView:5", "TouchBuyBtn", "TouchPreView:1", "TouchBuyBtn", "TouchSelect:5", "TouchConfirm"});
    Press({"TouchAccessory", "TouchSelect:1"});
    EXPECT_EQ(InRoom().accessory, 1);
    // Cancelling takes back the switch to accessory 1, although it is owned, and restores the
    // confirmed 5.
    Press({"TouchCancle"});
    EXPECT_EQ(InRoom().accessory, 5);

    Restart();
    EXPECT_EQ(GLOBAL::lCash, 0);
    EXPECT_EQ(InRoom().accessory, 5);
    EXPECT_NE(InRoom().Playing(), Motion::Idle);
    EXPECT_EQ(InRoom(1).Playing(), Motion::Idle);
    EXPECT_EQ(GLOBAL::iSelectAnimalMotion[bedroom], 2);
    EXPECT_EQ(GLOBAL::iHaveAnimalAccCnt, 2);
    EXPECT_EQ(GLOBAL::iSelectAnimalMotionCnt[bedroom], 1);
    EXPECT_FALSE(driver.CanPress("TouchComment"));
}

TEST_F(Wardrobe, WhatWasOnlyTriedIsNeverKept) {
    // 60 pays for accessory 0, which is confirmed as the starting choice. The remaining 29 is too
    // little for either item previewed later, so it must still be there at the end.
    SetBalances(0, 60 + 29);
    EnterRoom(driver, 0);
    Press({"TouchAccessory", "TouchPreView:0", "TouchBuyBtn", "TouchConfirm"});

    // Each entry has to leave no popup open, because the next round starts again from the room.
    const std::function<void()> waysOut[] = {
        [&] { Press({"TouchCancle"}); },
        [&] { Press({"TouchConfirm"}); },
        [&] {
            Press({"TouchBuyBtn", "TouchClose"});
        }, // Too little cash.
        [&] {
            // Passes through both tabs and then selects the owned accessory, so the previewed item
            // must be dropped on confirming.
            Press({"BtnTap:0", "BtnTap:1", "TouchSelect:0", "TouchConfirm"});
        },
    };
    for (const char* tab : {"TouchMotion", "TouchAccessory"}) {
        for (const auto& leave : waysOut) {
            Press({tab, "TouchPreView:1"});
            leave();
            EXPECT_FALSE(driver.Popup());
            EXPECT_EQ(GLOBAL::iSelectAnimalAcc[bedroom], 0);
            // -1 means that no motion is chosen.
            EXPECT_EQ(GLOBAL::iSelectAnimalMotion[bedroom], -1);
            EXPECT_EQ(InRoom().accessory, 0);
            EXPECT_EQ(InRoom().Playing(), Motion::Idle);
        }
    }
    EXPECT_EQ(GLOBAL::lCash, 29);
}

TEST_F(Wardrobe, FromTheCollectionItDressesTheAnimalThatWasPicked) {
    SetBalances(0, 30);
    Press({"TouchShop", "TouchTabBtn:1", "TouchSlot:0", "TouchPreView:0", "TouchBuyBtn", "TouchConfirm"});
    EXPECT_TRUE(driver.Shows("1 / 10") && driver.Shows("41/1120"));
    EXPECT_TRUE(GLOBAL::bBuyMotion[0][0]);
    EXPECT_EQ(InRoom(0).Playing(), Motion::Idle); // The selected slot holds another animal.
    EXPECT_NE(InRoom(1).Playing(), Motion::Idle);
}

// On either tab, every animal's picture, which keeps room for any accessory, lies inside its showcase.
TEST_F(Wardrobe, EveryAnimalFitsItsShowcase) {
    Press({"TouchShop", "TouchTabBtn:1"});
    for (int theme = 0; theme < DEFINE::MAX_THEME; ++theme) {
        // Set directly, so the popup can show animals whose rooms were never bought.
        GLOBAL::iSelectedTheme = theme;
        PopupMgr::Inst->ShowPopup(POPUP::POPUP_ANIMAL);
        driver.AwaitPopup(POPUP::POPUP_ANIMAL);
        for (const char* tab : {"BtnTap:0", "BtnTap:1"}) {
            Press({tab});
            driver.Wait(0.5f);
            const engine::Object& frame = *engine::FindComponent<Common::Popup::PopupAnimal>()->gPetParent;
            const engine::Object& figure = *engine::FindComponent<PreviewAnimal>()->object;
            // Both rectangles are brought to stage coordinates before they are compared. Two
            // opposite corners inside the showcase are enough to show that the whole picture is
            // inside.
            const engine::Rect showcase = engine::StageRect(*frame.Parent(), frame.Parent()->Bounds());
            const engine::Rect drawn = engine::StageRect(figure, figure.Bounds());
            EXPECT_TRUE(showcase.Contains(drawn.min) && showcase.Contains(drawn.max)) << theme << " " << tab;
        }
        PopupMgr::Inst->HidePopup();
        driver.Wait(0.5f);
    }
}

} // namespace
