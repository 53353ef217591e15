/*
 * Plays the housing part of the game through the driver's presses, taps and drags, and reads the
 * game's global state between them to decide what comes next. Routines such as EnterRoom, BuyRoom
 * and BuyPiece end in SettleLobby, which dismisses popups one at a time, so the next routine
 * starts from a quiet lobby. A DriveError is thrown when a popup has no known answer or when the
 * game's state did not change as the touches should have made it. The routines for furniture act
 * on the selected room and theme, so a room has to be entered first.
 */
#include "drive/mansion.h"

#include <fmt/core.h>

#include "drive/outside_services.h"
#include "drive/replay.h"
#include "engine/input/touchable.h"
#include "engine/render/view.h"
#include "housing/art/room_picture.h"
#include "housing/rooms/room.h"
#include "housing/rooms/room_slot.h"
#include "housing/rules/house_plan.h"
#include "housing/world/housing_manager.h"

namespace drive {

using Common::NewLobby::scHousingMgr;
using Common::NewLobby::scRoom;
using DEFINE::LOBBY_MODE;
using DEFINE::POPUP;

namespace {

constexpr float settleSeconds = 0.3f; // Longer than a zoom, and than the pause after one.

// The driver finds a button by its handler and argument, so TouchEditRoom with slot 3 is pressed
// as "TouchEditRoom:3".
void Press(Driver& driver, std::string_view handler, int argument) {
    driver.PressWhenReady(fmt::format("{}:{}", handler, argument));
}

// The instance is tested along with the scene, since later steps dereference scHousingMgr::Inst.
// Popups may still be up when this returns.
void AwaitLobby(Driver& driver) {
    driver.Await("the lobby", [] { return scHousingMgr::Inst && GLOBAL::CurrentSceneIdx == DEFINE::SCENE::NEW_LOBBY; });
}

// Dismisses one popup; another may follow it, so SettleLobby looks again after each. A popup that
// is not listed throws, which keeps that loop from spinning on something it cannot close.
void Answer(Driver& driver, POPUP popup) {
    switch (popup) {
        case POPUP::POPUP_TERMS:
            driver.PressWhenReady("OnCheckTermsOfService");
            driver.PressWhenReady("OnCheckPrivacyPolicy");
            return driver.PressWhenReady("OnClickConfirm");
        case POPUP::POPUP_GETANIMAL:
        case POPUP::POPUP_ANIMAL: return driver.PressWhenReady("TouchConfirm");
        case POPUP::POPUP_DAILYBONUS:
        case POPUP::POPUP_RATING:
        case POPUP::POPUP_HOUSE_OPEN: return driver.PressWhenReady("TouchClose");
        default: throw DriveError(fmt::format("{} is in the way", NameOf(popup)));
    }
}

// Steps 3 and 4 press TouchBuyBtn with an argument and then without one, the same pair that
// PayForPiece uses; 6 and 7, 11 and 12, and 14 and 15 repeat it. A step that is not listed asks
// for NextTuto.
const char* TutorialButton(int step) {
    switch (step) {
        case 1: return "TouchEditRoom:0";
        case 3:
        case 6: return "TouchBuyBtn:1";
        case 11:
        case 14: return "TouchBuyBtn:2";
        case 4:
        case 7:
        case 12:
        case 15: return "TouchBuyBtn";
        case 5:
        case 13:
        case 17: return "TouchPlay";
        case 8:
        case 16: return "TouchConfirm";
        default: return "NextTuto";
    }
}

// A point of the item that no button or bubble covers.
Vec2 FreePointOn(int item) {
    const scRoom& room = *scHousingMgr::Inst->SelectedSlot().room;
    const Vec2 middle = engine::StagePoint(*room.picture->object, {room.picture->TapPoint(item), 0});
    // Searches in rings 8 units apart, with a point every 20 degrees, so a free point near the
    // middle wins over one further out. The widest ring lies at 232 units, as 240 is excluded.
    for (float reach = 0; reach < 240; reach += 8) {
        for (float angle = 0; angle < 360; angle += 20) {
            const Vec2 point = middle + engine::Direction(angle) * reach;
            // Both tests are needed: the first rules out a touchable that would take the tap, the
            // second a neighbouring item or the bare room.
            if (!engine::HitTest(point) && room.ItemAt(point) == item) return point;
        }
    }
    throw DriveError(fmt::format("no finger can reach item {} of theme {}", item, housing::SelectedTheme()));
}

void BuyFromCatalogue(Driver& driver, int piece) {
    // The index skips two full blocks of FURNITURE_SLOTS. If there were 10 slots, piece 3 would be
    // "TouchBuyCash:23".
    const std::string button = fmt::format("TouchBuyCash:{}", 2 * DEFINE::FURNITURE_SLOTS + piece);
    driver.PressWhenReady("TouchCollectionPopup");
    driver.AwaitPopup(POPUP::POPUP_FURNITURE);
    ScrollTo(driver, button);
    driver.PressWhenReady(button);
}

} // namespace

void SettleLobby(Driver& driver) {
    AwaitLobby(driver);
    while (true) {
        // The wait comes before each look, because a popup may open a moment after the last one
        // closed. The loop ends only when neither an advertisement nor a popup is there after a
        // full pause.
        driver.Wait(settleSeconds);
        // An advertisement goes first: the input gate is often closed beneath its card, and the
        // presses in Answer would then wait in vain.
        if (CloseAdIfAny(driver)) continue;
        const auto popup = driver.Popup();
        if (!popup) return;
        Answer(driver, *popup);
    }
}

void PlayTutorialStep(Driver& driver) {
    driver.PressWhenReady(TutorialButton(GLOBAL::iNewTutoIdx));
    // A step that stays in the lobby is done after its press; only one that opened a Rondabel
    // level goes on to win it.
    if (GLOBAL::CurrentSceneIdx != DEFINE::SCENE::RONDABEL) return;
    AwaitLevelStart(driver);
    WinLevel(driver, "rb", LoadSolutions("rb").at(GLOBAL::iSelectLevel).input);
    // The flag is read after the win, so a tutorial that has ended by then leaves through
    // TouchHome.
    driver.PressWhenReady(GLOBAL::bNewTuto ? "TouchNext" : "TouchHome");
    AwaitLobby(driver);
    // Popups are left alone here. SettleLobby would answer them or throw, while the next tutorial
    // step may need the one that is up.
    CloseAdIfAny(driver);
}

void FinishTutorial(Driver& driver) {
    AwaitLobby(driver);
    while (GLOBAL::bNewTuto) PlayTutorialStep(driver);
    SettleLobby(driver);
}

void SwipePage(Driver& driver, int step) {
    const Vec2 half{-150.f * step, 0};
    // For step 1 the finger runs from x 150 to -150, leftwards, which leads to the next higher
    // page; step -1 mirrors it.
    driver.Drag(-half, half);
    driver.Await("the page to rest", [] { return !scHousingMgr::Inst->bPageMove; });
}

void TurnToPage(Driver& driver, int page) {
    // The page is read again after each swipe, and a swipe that changed nothing throws, so a drag
    // without effect cannot keep this looping.
    while (housing::CurrentPage() != page) {
        const int from = housing::CurrentPage();
        SwipePage(driver, page > from ? 1 : -1);
        if (housing::CurrentPage() == from) throw DriveError(fmt::format("page {} would not turn", from));
    }
}

void EnterRoom(Driver& driver, int slot) {
    TurnToPage(driver, housing::PageOf(slot));
    Press(driver, "TouchEditRoom", slot);
    SettleLobby(driver);
}

int BuyRoom(Driver& driver, int slot) {
    TurnToPage(driver, housing::PageOf(slot));
    Press(driver, "TouchBuyRoom", slot);
    driver.AwaitPopup(POPUP::POPUP_GETTHEME);
    driver.PressWhenReady("TouchConfirm");
    SettleLobby(driver);
    // Read last, since the slot holds the new theme only once the purchase has gone through.
    return GLOBAL::iRoomNums[slot];
}

void LeaveRoom(Driver& driver) {
    // A new animal, or the news of a new house, may come between.
    for (int tries = 0; tries < 3 && GLOBAL::LobbyMode == LOBBY_MODE::ROOM_EDIT; ++tries) {
        driver.PressWhenReady("TouchReturnEditTheme");
        SettleLobby(driver);
    }
    // Asked again because the loop also ends when its three tries are used up.
    if (GLOBAL::LobbyMode == LOBBY_MODE::ROOM_EDIT) throw DriveError("the room could not be left");
}

void PayForPiece(Driver& driver, int piece) {
    Press(driver, "TouchBuyBtn", piece);
    driver.PressWhenReady("TouchBuyBtn");
    // Owning variant A is the proof of payment; without this check a refused purchase would go
    // unnoticed until a later step.
    if (!housing::Owns(housing::SelectedTheme(), piece, housing::variantA)) {
        throw DriveError(fmt::format("piece {} was not sold", piece));
    }
}

void BuyPiece(Driver& driver, int piece) {
    PayForPiece(driver, piece);
    driver.PressWhenReady("TouchConfirm");
    // The news of a new house comes a second after a room is completed.
    if (GLOBAL::bRoomCompeled[housing::SelectedTheme()]) driver.Wait(1);
    // On its own this could return after one short pause without a popup, before the news arrives,
    // hence the wait ahead of it.
    SettleLobby(driver);
}

void FurnishRoom(Driver& driver) {
    for (int piece = 0; piece < DEFINE::FURNITURE_SLOTS; ++piece) {
        // Skipping what is owned lets this finish a partly furnished room, and makes a second call
        // do nothing.
        if (!housing::Owns(housing::SelectedTheme(), piece, housing::variantA)) BuyPiece(driver, piece);
    }
}

void OpenChooser(Driver& driver, int piece) {
    driver.Tap(FreePointOn(piece));
    driver.Await(
        "the chooser", [] { return scHousingMgr::Inst->bSelectToolTipActive(); }, 1);
}

void TapAnimal(Driver& driver) {
    driver.Tap(FreePointOn(scRoom::animalItem));
    driver.AwaitPopup(POPUP::POPUP_ANIMAL);
}

void TakeVariantC(Driver& driver, int piece) {
    using enum DEFINE::SELECT_SLOTTYPE;
    const int theme = housing::SelectedTheme();
    if (housing::Owns(theme, piece, housing::variantC)) return;
    // The offer is looked up by theme and piece, and picks the route: EQUIP goes through the
    // catalogue, the others through the chooser, which needs a piece that is already owned.
    const auto offer = DEFINE::FURNITURE_TYPE[theme][piece];
    if (offer == EQUIP) {
        BuyFromCatalogue(driver, piece);
    } else {
        OpenChooser(driver, piece);
        // The comparison becomes the argument, so this presses "TouchPreview:1" for an
        // advertisement and "TouchPreview:0" for cash.
        Press(driver, "TouchPreview", offer == AD);
        driver.PressWhenReady(offer == AD ? "TouchAdBtn" : "TouchBuyCashBtn");
        // The reward comes with the end of the card, so ownership is checked only after it has
        // gone.
        if (offer == AD) WatchAd(driver);
    }
    if (!housing::Owns(theme, piece, housing::variantC)) throw DriveError("variant C was not handed over");
    driver.PressWhenReady("TouchConfirm");
    SettleLobby(driver);
}

void ScrollTo(Driver& driver, std::string_view button) {
    constexpr int dragsToCrossAList = 12;
    // The first 12 drags go one way and the next 12 go back, so the button is found on either side
    // of where the list stood.
    for (int drag = 0; drag < 2 * dragsToCrossAList; ++drag) {
        if (driver.CanPress(button)) return;
        const Vec2 half{0, drag < dragsToCrossAList ? 150 : -150};
        driver.Down(-half);
        driver.Move({});
        driver.Move(half);
        driver.Wait(0.3f); // A finger that rests leaves no glide behind.
        driver.Up();
        driver.Wait(0.3f);
    }
    throw DriveError(fmt::format("no list holds a button named {}", button));
}

} // namespace drive
