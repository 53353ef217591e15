#pragma once

#include "engine/input/finger.h"
#include "engine/scene/object.h"
#include "global/app_tables.h"

namespace housing {
class Scenery;
}

namespace Common::NewLobby {

class scPriceTooltip;
class scRoomTitle;
class scSelectTooltip;
class scTheme;

// Runs the mansion: 28 room slots in pages of seven, seen in the overview, one room at a time, or in the photo mode.
// It keeps no saved state of its own. Each group of operations below has a file of its own.
class scHousingMgr : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    template <std::size_t count>
    using Objects = QF::Global::Table<ObjectRef, count>;

    static inline engine::Ref<scHousingMgr> Inst;

    QF::Global::DEFINE::ByTheme<engine::Ref<scTheme>> Themes; // By slot.
    ObjectRef gEditThemes;                                    // All the pages; it scrolls.
    ObjectRef gBgParent1, gBgParent4;                         // The two big pages.
    Objects<3> gRooms, gLock;                                 // Of pages 1 to 3: the slots, or else the cover.
    Objects<4> gExteriors;                                    // Roofs and trees, by page.
    engine::Ref<housing::Scenery> scenery;
    ObjectRef gLoading;

    ObjectRef gNaniAll;   // The page dots,
    Objects<3> gNavi;     // and the light in each.
    Objects<2> gNaviBtns; // Back to big page 0, and on to big page 1.
    ObjectRef gCamera;

    engine::Ref<scRoomTitle> gThemeSlot;
    engine::Ref<scPriceTooltip> PriceTooltip;
    engine::Ref<scSelectTooltip> gTooltip_Unlock_Select;
    ObjectRef btnAnimal;

    ObjectRef gNotiNewHouse, gNotiNewGame;
    ObjectRef gSlide_Comp, gSlide_Open, gSlide_NewGameOpen, gSlide_SwapRefused;
    ObjectRef gSwitchBlocker, gSwitchBtn, gHomeBtn, gPlayBtn;
    Objects<2> gPhotoSelectBtn; // The room choice, off and on.
    ObjectRef gPhotoHomeBtn, gPhotoClickBtn, gPhotoHint;

    bool bSwitchMode = false;
    bool bPageMove = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Modes and zoom: housing_modes.cpp. With `bChange` the rooms of the page are built anew.
    void IntoEditRooms();
    void IntoMainLobbyMode(bool bChange);
    void IntoEditRoomsImmediate();
    void IntoMainLobbyModeImmediate();
    void ReturnToLobbyModeImmediate();
    void ReturnToLobbyMode();
    void IntoEditOneRoom(int iSelected);
    void IntoViewOneRoom(int iSelected);
    void IntoPhotoMode();
    void TouchPhotoViewSelectMode();
    void TouchReturnLobby();
    void TouchBuyRoom();
    void TouchEditRoom() { TouchBuyRoom(); }
    void SetBG();
    engine::Routine InitRooms();

    // Pages and the exchange of rooms: housing_pages.cpp.
    void ChangePage();
    // Stores the page shown as the one to open on, if it is open: a start never lands on a padlock.
    void RememberOpenPage();
    void NaviControl(bool back, bool onward);
    void TouchThemeLock();
    void TouchSwitchMode();
    void SwitchRooms(int roomNum);

    // Progress: housing_progress.cpp.
    void MakeTheme(int idx);
    void CheckOpenGame();
    void CompleteRoom(int theme);
    // Opens the popup of the animal of a room just completed, if one is due.
    bool IntroduceAnimal();

    // Inside the zoomed room: housing_furniture.cpp. The purchases are of piece GLOBAL::iSelectFurnitureIdx.
    void SetPriceToolTip(engine::Vec2 stagePoint, int piece);
    void SetHideToolTip();
    void SetSelectToolTip(int piece, bool bFirst);
    // Answers whether the chooser was open.
    bool SetHideSelectToolTip();
    void HideUnlock() { SetHideSelectToolTip(); }
    bool bSelectToolTipActive() const;
    void BuyFurnuture();
    void Buy3rdFurniture();
    void Get3rdFurniture();
    void SelectFurniture(int variant);
    void SetFurnFurniture(int slot, int piece);
    void CheckAnimal();
    void OpenWardrobe();
    void SetPetSkin();
    void SetPetAni(int motion);
    void SetPetAni2(int slot, int motion);

    scTheme& SelectedSlot() const;

private:
    void ShowOverview(bool rebuild);
    void BuildPage(int page, bool rebuild);
    void ShowOpenPages();
    void ShowPhotoChoice(bool choosing);
    void FocusRoom(int slot);
    void Unfocus(bool animated);
    void SetThemeInfo();
    void SetTouch() { bTouchAble = true; }
    engine::Routine SetLight(bool night);

    bool TakesSwipes() const;
    void On_SwipeStart(const engine::Finger& finger);
    void On_Swipe(const engine::Finger& finger);
    void On_SwipeEnd(const engine::Finger& finger);
    void TurnPage(int step);
    void Gopage();
    void Gopageend();
    void SetNevi();
    float PageOffset() const;

    void AnnounceNews();
    void OpenPageAfter(int page);
    void ShowSlide(engine::Object& slide);
    engine::Routine GetNewRoom();
    engine::Routine GetNewGame();
    engine::Routine CompletedRoom(int page);

    void On_SimpleTap(const engine::Finger& finger);
    void NotePurchase();

    engine::Ref<scTheme> zoomed;
    bool bSwitchSelected = false; // The first room of an exchange is picked,
    int iSwitchRoom1 = 0;         // and this is its slot.
    QF::Global::Table<bool, QF::Global::DEFINE::ROOM_PAGE_MAX> bInitPage{};
    bool bInit = false;      // The overview has been built once.
    bool bTouchAble = false; // The zoom has ended.
    bool bPhotoSelect = false;
    bool swiping = false;
    bool isNewGameUnlocked = false; // Since the overview was last entered.
};

} // namespace Common::NewLobby
