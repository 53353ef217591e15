/*
 * Builds the booster shop for either kind, which decides the texts and the icon. Each pack gets a
 * card whose count and price come from the tables that TouchBuyItem uses, so what is shown is what
 * is charged.
 */
#include "framework/kit/kit.h"
#include "popups/shops/booster_shop.h"

namespace Common::Popup {
namespace {

using namespace engine;
using namespace kit;

// The larger packs show more of them.
void Bundle(Object& row, const char* icon, int pack) {
    Icon(row, "ui/glow", {.at = {-176, 4}, .size = {130, 130}});
    // More icons have to fit, so they shrink: 88, 77 and 66 for packs 0, 1 and 2.
    const float side = 88 - 11 * pack;
    // Draws pack + 1 icons, not the real count: the pack of 5 shows three.
    for (int i = 0; i <= pack; ++i) {
        // Centres the group: -0.5 and 0.5 for pack 1, and -1, 0 and 1 for pack 2. The float
        // divisor keeps the halves.
        const float offset = i - pack / 2.f;
        Icon(row, icon, {.at = {-176 + offset * side * 0.84f, 4 + offset * 14}, .size = Vec2(side)});
    }
}

void PackRow(Object& panel, PopupShopItm& popup, const char* icon, int pack) {
    // The cards sit at 78, -68 and -214, with a gap of 10 between them.
    Object& row = Card(panel, {.at = {0, 78 - 146 * pack}, .size = {560, 136}});
    const int count = PopupShopItm::ITEM_CNT[pack];
    Bundle(row, icon, pack);
    Label(row, fmt::format("×{}", count), {.at = {-16, 4}, .size = {100, 60}}, counterText);
    TextButton(row, std::to_string(PopupShopItm::ITEM_PRICE[pack]), {.at = {156, 3}, .size = {212, 96}},
               {.hue = Hue::Gold, .icon = "icons/cash"})
        .Bind("TouchBuyItem", popup, &PopupShopItm::TouchBuyItem, pack);
}

} // namespace

void LayOutBoosterShop(Object& root, PopupShopItm::Booster booster) {
    const bool hammers = booster == PopupShopItm::Booster::Hammer;
    auto& popup = root.Add<PopupShopItm>(booster);
    Object& panel = Dialog(root, {.title = Localize(hammers ? "HammerShopTitle" : "ShuffleShopTitle"),
                                  .size = {640, 680},
                                  .hue = RibbonHue::Sky,
                                  .peeker = Peeker::Fox});
    Label(panel, Localize(hammers ? "HammerShopText" : "ShuffleShopText"), {.at = {0, 206}, .size = {540, 76}});
    for (int pack = 0; pack < std::ssize(PopupShopItm::ITEM_CNT); ++pack) {
        PackRow(panel, popup, hammers ? "icons/hammer" : "icons/shuffle", pack);
    }
    // Only the text is stored here; ShowCash writes the balance on showing.
    popup.tCash = Pill(panel, "icons/cash", {.at = {10, -66}, .size = {250, 64}, .anchor = anchor::bottom});
    CloseButton(panel).Bind("TouchClose", popup, &PopupShopItm::TouchClose);
}

} // namespace Common::Popup
