/*
 * Connects the ids of the settings, notices, shops and daily bonus with their layout functions.
 * Nothing is built here; a layout gets its root when it is called.
 */
#include "popups/service_popups.h"

#include "popups/daily/daily_bonus.h"
#include "popups/shell/notices.h"
#include "popups/shell/rating.h"
#include "popups/shell/settings.h"
#include "popups/shell/terms.h"
#include "popups/shops/booster_shop.h"
#include "popups/shops/cash_shop.h"
#include "popups/shops/shortage_prompts.h"

namespace Common::Popup {

void RegisterServicePopups() {
    using enum QF::Global::DEFINE::POPUP;
    using enum PopupShopItm::Booster;
    // Two ids share one layout, so a change to it shows under both.
    RegisterPopup(POPUP_CONFIG, LayOutSettings);
    RegisterPopup(POPUP_SETTING_IOS, LayOutSettings);
    RegisterPopup(POPUP_QUIT, LayOutQuit);
    RegisterPopup(POPUP_RATING, LayOutRating);
    RegisterPopup(POPUP_TERMS, LayOutTerms);
    RegisterPopup(POPUP_QUESTION, LayOutQuestion);
    RegisterPopup(POPUP_NOTIFICATION, LayOutNotice);
    RegisterPopup(POPUP_NEEDCOIN2, LayOutNeedCoins);
    RegisterPopup(POPUP_NEEDCREDIT, LayOutNeedCash);
    RegisterPopup(POPUP_SHOP_CASH, LayOutCashShop);
    // A registered layout receives only the root, so the lambda adds the booster. One layout thus
    // serves both shops, and a further booster needs an id and a line like this.
    RegisterPopup(POPUP_SHOP_ITM_SHUFFLE, [](engine::Object& root) { LayOutBoosterShop(root, Shuffle); });
    RegisterPopup(POPUP_SHOP_ITM_HAMMER, [](engine::Object& root) { LayOutBoosterShop(root, Hammer); });
    RegisterPopup(POPUP_DAILYBONUS, LayOutDailyBonus);
}

} // namespace Common::Popup
