#pragma once

#include "engine/ui/text.h"
#include "popups/shell/closable_popup.h"

namespace housing {
class Thumbnail;
}

namespace Common::Popup {

// The thirty pieces of theme GLOBAL::iSelectedTheme. It sells variant C of every piece whose B is owned.
// Cell i is variant i / 10, counting from A, of piece i % 10.
class PopupFurniture : public ClosablePopup {
public:
    struct Cell {
        engine::Ref<housing::Thumbnail> img;
        engine::Ref<engine::Object> gUnknown;
        engine::Ref<engine::Text> tName;
        // Variant C only.
        engine::Ref<engine::Object> btnCash, btnAd;
        engine::Ref<engine::Text> tPrice;
    };

    QF::Global::Table<Cell, 30> cells;
    engine::Ref<engine::Text> tThemeName;
    engine::Ref<engine::Object> gNotready;

    void OnShowPopup(const std::any& data) override;

    void TouchConfirm() { TryClose(); }
    void TouchBuyCash(int cell);
    void TouchBuyAd(int cell);
    void NotReady();

private:
    void ShowCell(int index);
    void OnRewardedAdResult(bool success);
    void Grant(int cell, int cashPrice);

    int Idx = 0; // The cell whose advertisement is running.
};

void LayOutCatalogue(engine::Object& root);

} // namespace Common::Popup
