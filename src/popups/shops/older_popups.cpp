/*
 * Handles a purchase touch and the reveal of a new item. The reveal shows a picture chosen by the
 * item's kind, and a watched advertisement closes it and changes the room in an open theme choice.
 */
#include "popups/shops/older_popups.h"

#include "engine/scene/world.h"
#include "framework/popup/input_gate.h"
#include "global/global.h"
#include "global/housing_state.h"
#include "global/housing_tables.h"
#include "popups/housing/new_room.h"
#include "services/purchases/purchase_manager.h"
#include "services/services.h"

namespace Common::Popup {
namespace {

// A theme that THUMBNAIL_PATH lacks gives an empty path whatever the kind, because that check
// comes before the switch.
std::string PictureOf(DEFINE::HOUSING_TYPE kind, int theme) {
    if (!DEFINE::THUMBNAIL_PATH.Has(theme)) return "";
    switch (kind) {
        case DEFINE::HOUSING_TYPE::HOUSING_ROOM: return DEFINE::COLLECTION_THEME_PATH[theme];
        case DEFINE::HOUSING_TYPE::HOUSING_PET: return DEFINE::ANIMAL_THUMBNAIL_PATH[theme];
        default: return DEFINE::THUMBNAIL_PATH[theme] + "A";
    }
}

} // namespace

void PopupShop::TouchBuy(int product) {
    if (GLOBAL::bTouch) QF::Platform::IapManager::Inst->BuyConsumable(product);
}

void PopupGetItem::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    picture->SetPath(PictureOf(GLOBAL::showHousingType, GLOBAL::iShowHousingIdx));
}

void PopupGetItem::TouchAd() {
    if (!ClaimTouch(noClick)) return;
    // With the popup as owner, the answer is dropped once it is gone, so the callback can use its
    // members.
    scAdvertisementMgr::Inst->ShowAd(AdEventType::CommonReward, *this, [](bool success, auto*) {
        // Touches come back before the result is checked, so they also return after a failed
        // advertisement.
        GLOBAL::bTouch = true;
        if (!success || !TryClose()) return;
        if (auto* choice = engine::FindComponent<PopupSelectTheme>()) choice->ChangeRoom();
    });
}

} // namespace Common::Popup
