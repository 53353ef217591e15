#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "global/enums.h"

namespace Common::NewLobby {

class scRoom;

// One of the mansion's 28 places: its room, or a bare one, and the one button that suits the moment.
class scTheme : public engine::Component {
public:
    using THEME_EDIT = QF::Global::DEFINE::THEME_EDIT;

    QF::Global::Table<engine::Ref<engine::Object>, static_cast<int>(THEME_EDIT::NUM)> gThemeTyoe; // Some are null.
    engine::Ref<engine::Text> tCoin;
    engine::Ref<engine::Object> gSelected; // Marks the first pick of an exchange.
    engine::Ref<engine::Object> gBody;     // Holds the room,
    engine::Ref<engine::Object> gBare;     // or shows this.
    engine::Ref<engine::Object> gShadow;   // Under the room while it stands alone on the lawn.
    engine::Ref<scRoom> room;
    int iRoomNum = 0;

    // With `bChangePage` the room is built anew.
    void InitRoom(THEME_EDIT type, int slot, bool bChangePage);
    void MakeThemeFirst();
    // Takes that slot's number, and its place in the page at once or with a slide.
    void TakePlace(int slot);
    void SetSwitchPosition(int slot);
    engine::Tween ZoomIn(float scale);
    void ZoomOut(bool animated);

    void SetVisible(bool bShow, bool bEditmode);
    void SwitchMode(bool on) { ShowButton(on ? THEME_EDIT::THEME_BTN_SWITCH : iType); }
    void ViewMode(bool on) { ShowButton(on && room ? THEME_EDIT::THEME_BTN_SELECT : THEME_EDIT::NONE); }
    void LobbyMainMode() { ShowButton(THEME_EDIT::NONE); }
    void SetPhotoMode() { LobbyMainMode(); }

    // Passed on to the room, if there is one.
    void BackToEditMode();
    void CheckAnimal();
    void SetFurniture(int piece);
    void SetPetSkin();
    void SetPetAni(int motion);

    // The balance has been checked. A purchase answers false, and does nothing, when the piece is already owned.
    bool BuyFurniture(int piece);
    bool Buy3rdFurniture(int piece);
    bool Get3rdFurniture(int piece);
    // Shows a variant without saving it.
    void SelectFurniture(int piece, int variant);

    void TouchBuyRoom();
    void TouchEditRoom();
    void TouchViewMode();
    void TouchSwitchRoom();

private:
    int Theme() const;
    void MakeTheme();
    void ShowButton(THEME_EDIT kind);
    void ShowPurchase(int piece);
    void SlideHome();

    THEME_EDIT iType = THEME_EDIT::THEME_BTN_BUY;
};

scTheme& AddRoomSlot(engine::Object& page, int slot);

} // namespace Common::NewLobby
