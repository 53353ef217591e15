#pragma once

#include "engine/ui/text.h"
#include "popups/shell/closable_popup.h"

namespace housing {
class Thumbnail;
}

namespace Common::Popup {

// Draws a theme for the empty slot GLOBAL::iSelectedRoomNum, and buys the room. The slot's button has checked the
// coins; the only way out is to pay.
class PopupSelectTheme : public BasePopup {
public:
    engine::Ref<housing::Thumbnail> img;
    engine::Ref<engine::Text> tName, tNum, tPrice;
    engine::Ref<engine::Object> gChange, gNotReady;

    void OnShowPopup(const std::any& data) override;

    void TouchConfirm();
    void TouchChange();
    void NotReady();
    void ChangeRoom() { MakeRoom(); }

private:
    // False, with nothing changed, when the page has no free theme.
    bool MakeRoom();
    void OnRewardedAdResult(bool success);
};

// Names the room in which the animal GLOBAL::iSelectCollectionIdx is to be found.
class PopupThemeInfo : public ClosablePopup {
public:
    engine::Ref<housing::Thumbnail> img;
    engine::Ref<engine::Text> tName;

    void OnShowPopup(const std::any& data) override;
    void TouchConfirm() { TryClose(); }
};

void LayOutNewRoom(engine::Object& root);
void LayOutThemeInfo(engine::Object& root);

} // namespace Common::Popup
