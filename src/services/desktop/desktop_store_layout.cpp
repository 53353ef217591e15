/*
 * Draws the purchase sheet: picture, name and price of the product, a note that nothing is
 * charged, and two buttons that close the cover.
 */
#include "framework/kit/kit.h"
#include "framework/util/text_formats.h"
#include "global/global.h"
#include "services/desktop/cover.h"
#include "services/desktop/desktop_store.h"
#include "services/purchases/products.h"

namespace desktop {

using namespace engine;
using namespace kit;

void LayOutStoreSheet(Object& cover, const platform::Product& product) {
    // One index finds the picture and the amount of cash, so the product's id must be one that the
    // catalogue knows.
    const int index = QF::Platform::ProductIndex(product.definition.id);
    // The ad-free product has a name of its own, and the cash table is read only for the others.
    const std::string name = index == QF::Platform::adFreeProduct
                                 ? Localize("ProductNoAds")
                                 : Localize("ProductCash", QF::Util::Utils::formatNumber2(DEFINE::SHOP_CASH[index]));

    Object& sheet = Dialog(cover, {.title = Localize("StoreTitle"), .size = {640, 600}, .hue = RibbonHue::Teal});
    sheet.Add<PopIn>();
    Object& well = Well(sheet, {.at = {0, 104}, .size = {548, 200}});
    Icon(well, QF::Platform::products[index].picture, {.at = {-156, 0}, .size = {170, 150}});
    Label(well, name, {.at = {96, 34}, .size = {310, 56}}, headingText.Sized(44));
    Label(well, product.localizedPriceText, {.at = {96, -32}, .size = {310, 50}}, headingText.Colored(Rgb(0x3F9030)));
    Label(sheet, Localize("StoreNoCharge"), {.at = {0, -62}, .size = {548, 84}}, secondaryText.Sized(28));

    // The sheet keeps no result itself: Accept leads the store to ProcessPurchase, and Dismiss,
    // like the back key, to OnPurchaseFailed with UserCancelled.
    Cover& closer = *cover.Get<Cover>();
    TextButton(sheet, Localize("StoreCancel"), {.at = {-142, -190}, .size = {264, 108}}, {.hue = Hue::Coral})
        .Bind("StoreCancel", closer, &Cover::Dismiss);
    TextButton(sheet, Localize("StoreConfirm"), {.at = {142, -190}, .size = {264, 108}})
        .Bind("StoreConfirm", closer, &Cover::Accept);
}

} // namespace desktop
