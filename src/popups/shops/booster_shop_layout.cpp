#include "framework/kit/kit.h"
#include "popups/shops/booster_shop.h"

namespace Common::Popup {
namespace {

using namespace engine;
using namespace kit;

// A fan of as many boosters as the pack holds.
void Fan(Object& row, const char* icon, int count) {
    for (int i = 0; i < count; ++i) {
        const float offset = i - (count - 1) / 2.f;
        Icon(row, icon, {.at = {-176 + offset * 26, 6 - offset * offset * 3}, .size = {84, 84}}).object->rotation.z =
            -offset * 8;
    }
}

void PackRow(Object& panel, PopupShopItm& popup, const char* icon, int pack) {
    Object& row = Card(panel, {.at = {0, 78 - 146 * pack}, .size = {560, 136}});
    const int count = PopupShopItm::ITEM_CNT[pack];
    Fan(row, icon, count);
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
    popup.tCash = Pill(panel, "icons/cash", {.at = {10, -66}, .size = {250, 64}, .anchor = anchor::bottom});
    CloseButton(panel).Bind("TouchClose", popup, &PopupShopItm::TouchClose);
}

} // namespace Common::Popup
