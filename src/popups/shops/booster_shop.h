/*
 * Declares the popup that sells one kind of booster, fixed at construction, in packs whose price
 * and count share an index.
 */
#pragma once

#include <array>

#include "engine/ui/text.h"
#include "popups/shell/closable_popup.h"

namespace Common::Popup {

// Sells one of the match-3 game's boosters for cash.
class PopupShopItm : public ClosablePopup {
public:
    enum class Booster { Shuffle, Hammer };

    // By pack.
    static constexpr std::array ITEM_PRICE{50, 135, 200};
    // Needs one entry for each price. Pack 2 gives 5 for 200, or 40 each, against 50 for a single
    // one.
    static constexpr std::array ITEM_CNT{1, 3, 5};

    explicit PopupShopItm(Booster booster) : iType(booster) {}

    void OnShowPopup(const std::any& data) override;

    void TouchBuyItem(int iIdx);
    void TouchClose();

    engine::Ref<engine::Text> tCash;

private:
    void ShowCash();
    void AddBoosters(int count);

    Booster iType;
};

void LayOutBoosterShop(engine::Object& root, PopupShopItm::Booster booster);

} // namespace Common::Popup
