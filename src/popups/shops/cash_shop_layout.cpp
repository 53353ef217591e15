/*
 * Builds the cash shop around the offers from Shop::CashOffers, binding each button to its product
 * and collecting the price texts for PopupShopCash.
 */
#include "framework/kit/kit.h"
#include "housing/shop/offers.h"
#include "popups/shops/cash_shop.h"

namespace Common::Popup {

using namespace engine;
using namespace kit;

void LayOutCashShop(Object& root) {
    auto& popup = root.Add<PopupShopCash>();
    Object& panel = Dialog(root, {.title = Localize("CashShopTitle"),
                                  .size = {690, 770},
                                  .at = {0, -30},
                                  .hue = RibbonHue::Teal,
                                  .peeker = Peeker::Bear});
    for (const Shop::Offer& offer : Shop::CashOffers(panel, {0, -24})) {
        offer.button.Bind("TouchBuyCredit", popup, &PopupShopCash::TouchBuyCredit, offer.product);
        // SetInfo matches texts to prices by position, so the offers have to arrive in pack order,
        // with the first taking sPrice[1].
        popup.tPrice.push_back(offer.price);
    }
    CloseButton(panel).Bind("TouchClose", popup, &PopupShopCash::TouchClose);
    Shop::CelebratePurchases(root.Child("Celebration"));
}

} // namespace Common::Popup
