/*
 * Plays the lobby's room pages by touch, through presses, drags and taps, and then compares the
 * GLOBAL state with what the driver can see or press. Progress is set up with SetBalances,
 * SaveRoom and SaveCompleteRooms; the two Save helpers are followed by Restart, so that the game
 * starts from what they saved. Restart is also the test of persistence, since a value that
 * survives it has been stored. Slots are numbered through the whole mansion, seven to a page, so
 * slot 8 lies on page 1 and slot 23 on page 3.
 */
#include <set>

#include "engine/render/view.h"
#include "housing/art/house_art.h"
#include "mansion_fixture.h"

namespace {

using namespace drive;
using namespace housing;
using Pages = Mansion;

TEST_F(Pages, EachRoomIsDrawnFromItsPagesUnusedThemes) {
    // One coin short of the 2000 that a room costs, so the press must end in the need-coins popup
    // instead of a draw.
    SetBalances(1999, 0);
    Press({"TouchBuyRoom:3"});
    EXPECT_EQ(driver.Popup(), POPUP::POPUP_NEEDCOIN2);
    Press({"TouchClose"});

    // Exactly enough for slots 1 to 6 at 2000 each, which is why the coins must be 0 at the end.
    SetBalances(6 * 2000, 0);
    Press({"TouchBuyRoom:1"});
    const int first = GLOBAL::iRoomNums[1];
    driver.PressWhenReady("TouchChange");
    WatchAd(driver);
    EXPECT_NE(GLOBAL::iRoomNums[1], first);
    Restart(); // Nothing was paid, so nothing is kept.
    EXPECT_EQ(GLOBAL::iRoomNums[1], noTheme);

    for (int slot = 1; slot < 7; ++slot) {
        Press({fmt::format("TouchBuyRoom:{}", slot)});
        // At slot 6, six of the page's seven themes are already taken and the draw shows the
        // seventh, so there is nothing left to change to. At slot 5 one other theme is still free.
        EXPECT_EQ(driver.CanPress("TouchChange"), slot < 6);
        Press({"TouchConfirm"});
        EXPECT_EQ(GLOBAL::LobbyMode, DEFINE::LOBBY_MODE::ROOM_EDIT);
        LeaveRoom(driver);
    }
    Restart();
    // Seven slots that give a set of seven values also prove that no theme was drawn twice.
    EXPECT_EQ(std::set(GLOBAL::iRoomNums.begin(), GLOBAL::iRoomNums.begin() + 7), (std::set{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(GLOBAL::lCoin, 0);
    EXPECT_EQ(GLOBAL::iNewStar, 14);
    EXPECT_TRUE(GLOBAL::bGameOpened[1]);
}

TEST_F(Pages, ADrawWithNoFreeThemeClosesWithoutCharging) {
    // Slots 7 and 9 to 13, all on the next page, take six of the first page's themes. Theme 1 is
    // left out because room 0 holds it, so slot 1 has nothing to draw from.
    for (const int theme : {0, 2, 3, 4, 5, 6}) GLOBAL::iRoomNums[7 + theme] = theme;
    Press({"TouchBuyRoom:1"});
    EXPECT_FALSE(driver.Popup());
    EXPECT_EQ(GLOBAL::lCoin, wealth);
    EXPECT_EQ(GLOBAL::iRoomNums[1], noTheme);
    EXPECT_TRUE(driver.CanPress("TouchBuyRoom:1"));
    EnterRoom(driver, 0);
}

TEST_F(Pages, SwipesCrossAllFourButAClosedOneIsNotRemembered) {
    driver.Drag({40, 60}, {-50, 60}); // Too short, and it began on a room.
    SwipePage(driver, -1);
    driver.Wait(0.3f);
    EXPECT_EQ(GLOBAL::LobbyMode, DEFINE::LOBBY_MODE::THEME_EDIT);
    // The first page has no page before it, so the swipe back must leave the strip at rest at 0.
    EXPECT_EQ(House().gEditThemes->position.x, 0);

    TurnToPage(driver, 3);
    // A swipe past the fourth page brings a notification. The step back then has to land on page
    // 2, which shows that the page number did not run on to 4.
    SwipePage(driver, 1);
    EXPECT_EQ(driver.Popup(), POPUP::POPUP_NOTIFICATION);
    Press({"TouchClose", "TouchPrePage"});
    driver.Wait(0.3f);
    EXPECT_EQ(CurrentPage(), 2);
    EXPECT_TRUE(driver.CanPress("TouchNextPage"));

    // Page 0 becomes the last open page visited, and so the one that the restart from closed page
    // 1 must return to.
    TurnToPage(driver, 0);
    TurnToPage(driver, 1);
    driver.Wait(0.3f);
    EXPECT_FALSE(driver.CanPress("TouchCamera") || driver.CanPress("TouchBuyRoom:8"));
    Restart();
    EXPECT_EQ(CurrentPage(), 0);
}

// Each restart comes straight after the change, before the page has come to rest.
TEST_F(Pages, AChangeOfBigPageRemembersOnlyAnOpenPage) {
    TurnToPage(driver, 2);
    driver.PressWhenReady("TouchNextPage");
    Restart();
    EXPECT_EQ(CurrentPage(), 0);
    TurnToPage(driver, 3);
    driver.PressWhenReady("TouchPrePage");
    Restart();
    EXPECT_EQ(CurrentPage(), 0);

    // Three full pages of seven rooms open the fourth, so the same moves as above are now
    // remembered as pages 3 and 2.
    SaveCompleteRooms(21);
    Restart();
    TurnToPage(driver, 2);
    driver.PressWhenReady("TouchNextPage");
    Restart();
    EXPECT_EQ(CurrentPage(), 3);
    driver.PressWhenReady("TouchPrePage");
    Restart();
    EXPECT_EQ(CurrentPage(), 2);
}

TEST_F(Pages, NoPhotoIsTakenOfAPageOnTheWayToALockedOne) {
    // The camera's place is noted while the page rests, because the tap below must hit that point
    // during the slide, whether or not the button still counts as pressable.
    const auto buttons = driver.Buttons();
    const auto camera = std::ranges::find(buttons, "TouchCamera", &SeenButton::name);
    ASSERT_NE(camera, buttons.end());
    driver.Drag({150, 600}, {-150, 600});
    // Without a page in motion the tap would prove nothing, so the test stops here.
    ASSERT_TRUE(House().bPageMove);
    driver.Tap(camera->point);
    driver.Wait(1);
    EXPECT_EQ(GLOBAL::LobbyMode, DEFINE::LOBBY_MODE::THEME_EDIT);
    EXPECT_EQ(CurrentPage(), 1);
    EXPECT_FALSE(driver.CanPress("TouchCamera") || driver.CanPress("TouchGetPicture"));
}

TEST_F(Pages, ALockedPageNamesTheRoomsThatOpenIt) {
    SaveRoom(0, 1, 10);
    SaveRoom(bedroom, 0, 1);
    Restart();
    TurnToPage(driver, 1);
    Press({"TouchThemeLock"});
    for (const auto& [slot, popup] : {std::pair(1, POPUP::POPUP_THEMEINFO), std::pair(2, POPUP::POPUP_QUESTION)}) {
        Press({fmt::format("TouchThemeInfo:{}", slot)});
        EXPECT_EQ(driver.Popup(), popup);
        EXPECT_EQ(GLOBAL::iSelectCollectionIdx, slot);
        Press({"TouchConfirm"});
    }
    Press({"TouchThemeInfo:0"});
    EXPECT_EQ(driver.Popup(), POPUP::POPUP_ROOM_NOTI);
}

TEST_F(Pages, TheLastRoomOfAPageOpensTheNext) {
    SaveCompleteRooms(20);
    // Nine pieces leave this room one short. Paying for piece 9 completes the 21st room, and with
    // it the third page.
    SaveRoom(20, 20, 9);
    Restart();
    EnterRoom(driver, 20);
    PayForPiece(driver, 9);
    driver.AwaitPopup(POPUP::POPUP_HOUSE_OPEN);
    Press({"TouchClose"});
    LeaveRoom(driver);
    EXPECT_EQ(GLOBAL::iAnimalCnt[20], 1);
    EXPECT_TRUE(driver.Shows("New house!"));

    // Slot 23 is on the fourth page, whose themes begin at 21. Once a room there is bought, the
    // notice must be gone.
    EXPECT_GE(BuyRoom(driver, 23), 21);
    LeaveRoom(driver);
    EXPECT_FALSE(driver.Shows("New house!"));
    Restart();
    EXPECT_TRUE(driver.CanPress("TouchEditRoom:23"));
}

TEST_F(Pages, RoomsAreExchangedWithinAPageOnly) {
    SaveCompleteRooms(8);
    Restart();
    const auto before = GLOBAL::iRoomNums;
    Press({"TouchSwitchMode", "TouchSwitchRoom:2"});
    EXPECT_FALSE(driver.CanPress("TouchGame") || driver.CanPress("TouchAchive"));
    TurnToPage(driver, 1);
    // The first pick, slot 2, is on page 0 and slot 8 is on page 1, so the exchange is refused and
    // the room numbers stay as they were.
    Press({"TouchSwitchRoom:8"});
    EXPECT_TRUE(driver.Shows("Rooms can't leave their house"));
    EXPECT_EQ(GLOBAL::iRoomNums, before);

    // A first pick outlasts the mode, and an empty slot can be picked.
    const Vec2 place = engine::StagePoint(*House().Themes[9]->object);
    // Slots 0 to 7 are filled, so 9 is empty. The pick of 7 is held while the mode is left and
    // entered again, 9 completes the exchange, and the last press leaves the mode.
    Press({"TouchSwitchRoom:7", "TouchSwitchMode", "TouchSwitchMode", "TouchSwitchRoom:9", "TouchSwitchMode"});
    EXPECT_EQ(engine::StagePoint(*House().Themes[9]->object), place);
    // The first run checks the exchange in the running game, the second checks it after a restart.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(driver.CanPress("TouchBuyRoom:7"));
        EnterRoom(driver, 9);
        EXPECT_EQ(SelectedTheme(), 7);
        Restart();
    }
}

// Also shows that no button or bubble keeps a finger from any piece of any room.
TEST_F(Pages, TheWholeMansionCanBeBoughtByTouch) {
#ifdef __SANITIZE_ADDRESS__
    // The totals below scale with this count, so the shorter run under AddressSanitizer checks the
    // same sums: two rooms must give 2 animals and 74 stars.
    constexpr int rooms = 2;
#else
    constexpr int rooms = DEFINE::MAX_THEME;
#endif
    const int errorsBefore = engine::LoggedErrorCount();
    SetBalances(1'000'000, 10'000);
    for (int slot = 0; slot < rooms; ++slot) {
        // Room 0 is owned from the start and is just entered. The cast drops the theme that
        // BuyRoom returns, as both branches of the conditional must be void.
        slot == 0 ? EnterRoom(driver, slot) : void(BuyRoom(driver, slot));
        FurnishRoom(driver);
        for (int piece = 0; piece < DEFINE::FURNITURE_SLOTS; ++piece) TakeVariantC(driver, piece);
        LeaveRoom(driver);
    }
    Restart();
    EXPECT_EQ(GLOBAL::iHaveFurnitureCnt, rooms * piecesPerRoom);
    EXPECT_EQ(GLOBAL::iHaveAnimalCnt, rooms);
    EXPECT_EQ(GLOBAL::iNewStar, rooms * 37);
    EXPECT_EQ(engine::LoggedErrorCount(), errorsBefore);
}

TEST_F(Pages, TimePassesWithEachStartAndEachChangeOfBigPage) {
    using enum engine::TimeOfDay;
    for (const auto time : {Day, Dusk, Night, Day}) {
        driver.Wait(1.1f);
        EXPECT_EQ(houseTime, time);
        Restart();
    }
    // The loop's last restart has moved Day on to Dusk. Reaching page 2 leaves it there, and the
    // step on to page 3 makes it Night.
    TurnToPage(driver, 2);
    EXPECT_EQ(houseTime, Dusk);
    TurnToPage(driver, 3);
    EXPECT_EQ(houseTime, Night);
}

} // namespace
