/*
 * Builds the two shortage prompts on the shared message dialog, each with one button that leads on
 * and a cross that closes.
 */
#include "popups/shell/message_dialog.h"
#include "popups/shops/shortage_prompts.h"

namespace Common::Popup {

using namespace engine;
using namespace kit;

void LayOutNeedCash(Object& root) {
    auto& popup = root.Add<PopupNeedCredit>();
    Object& panel = MessageDialog(root, {"NeedCashTitle", "NeedCashText", "icons/cash_bag"});
    TextButton(panel, Localize("NeedCashGo"), messageButton, {.icon = "icons/shop"})
        .Bind("TouchGoShop", popup, &PopupNeedCredit::TouchGoShop);
    // This binds the inherited TouchClose, as PopupNeedCredit has none of its own.
    CloseButton(panel).Bind("TouchClose", popup, &PopupNeedCredit::TouchClose);
}

void LayOutNeedCoins(Object& root) {
    auto& popup = root.Add<PopupNeedcoin2>();
    Object& panel = MessageDialog(root, {"NeedCoinTitle", "NeedCoinText", "icons/coin_pile_large"});
    TextButton(panel, Localize("NeedCoinPlay"), messageButton, {.icon = "icons/play"})
        .Bind("TouchPlay", popup, &PopupNeedcoin2::TouchPlay);
    // The cross is kept so that OnShowPopup can hide it during the tutorial. The popup must
    // therefore have it before it is first shown.
    popup.gXbtn = CloseButton(panel).Bind("TouchClose", popup, &PopupNeedcoin2::TouchClose).object;
}

} // namespace Common::Popup
