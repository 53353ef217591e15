#pragma once

#include "housing/art/thumbnail.h"
#include "popups/shell/closable_popup.h"

// Popups of an earlier design. They have no id and no template, and nothing opens them.
namespace Common::Popup {

class PopupShop : public ClosablePopup {
public:
    void TouchBuy(int product);
};

class PopupNeedcoin : public ClosablePopup {};

// Reveals the room, animal or furniture that GLOBAL::showHousingType and GLOBAL::iShowHousingIdx name.
class PopupGetItem : public ClosablePopup {
public:
    explicit PopupGetItem(housing::Thumbnail& picture) : picture(picture) {}

    void OnShowPopup(const std::any& data) override;
    // A rewarded advertisement buys a new draw of the open theme choice.
    void TouchAd();

private:
    engine::Ref<housing::Thumbnail> picture;
};

} // namespace Common::Popup
