#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "popups/shell/closable_popup.h"

namespace Common::NewLobby {
class scPet;
}

namespace Common::Popup {

// An animal's wardrobe, where its motions and accessories are tried, bought for cash and chosen. What is only tried
// shows on the popup's own figure and never reaches the shared state, so no way out of the popup can keep it.
class PopupAnimal : public ClosablePopup {
public:
    enum Tab { motions, accessories };

    struct Cell {
        engine::Ref<engine::Object> gBuyBtns, gAvailableBtns; // For trying it, and for choosing it once it is owned.
        engine::Ref<engine::Object> gSelected;
        engine::Ref<engine::Text> tPrice;
        engine::Ref<engine::Image> img; // Motions only: the accessories look alike for every animal.
    };
    template <typename T>
    using ByTab = QF::Global::Table<T, 2>;

    engine::Ref<engine::Text> tName, tCash, tBtnPrice;
    engine::Ref<engine::Object> gPetParent;                        // The figure's frame, inside the showcase.
    engine::Ref<engine::Object> gMotionBase;                       // The rug of the motion tab, at its feet,
    QF::Global::Table<engine::Ref<engine::Object>, 9> gMotionType; // and the things from home that some animals bring.
    ByTab<engine::Ref<engine::Object>> gTapBtns, gTap;
    ByTab<std::vector<Cell>> cells;
    QF::Global::Table<engine::Ref<engine::Object>, 2> gBottomBtns; // After a choice, and while something is tried.

    void OnShowPopup(const std::any& data) override;

    void BtnTap(int tab);
    void TouchPreView(int item);
    void TouchSelect(int item);
    void TouchBuyBtn();
    void TouchConfirm();
    void TouchCancle();

private:
    static constexpr int none = -1;

    bool IsOwned(int item) const;
    int& Chosen() const;
    int PriceOf(int item) const;
    void OpenTab(Tab tab);
    void SetAccessory();
    void SetMotion();
    void BuildModel();
    void Mark(int item);
    void TryOn(int item);
    void Choose(int item);
    void RecordPurchase(int item);
    void PlayInRoom(int motion) const;

    engine::Ref<NewLobby::scPet> gPet;
    int iIdx = 0; // The animal.
    Tab tapIdx = motions;
    int iSelectIdx = none; // The marked cell of the open tab.
    int iPreIdx = none;    // What cancelling goes back to: the choice when the tab was opened, or the last purchase.
};

void LayOutWardrobe(engine::Object& root);

} // namespace Common::Popup
