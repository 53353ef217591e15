#pragma once

#include "engine/ui/text.h"
#include "global/enums.h"

namespace housing {
class Thumbnail;
}

namespace Common::NewLobby {

template <typename T>
using ByOffer = QF::Global::Table<T, static_cast<int>(QF::Global::DEFINE::SELECT_SLOTTYPE::NUM)>;

// The card of one variant in the chooser.
class scFurnitureSlot : public engine::Component {
public:
    engine::Ref<housing::Thumbnail> img;
    engine::Ref<engine::Object> gSelected;
    ByOffer<engine::Ref<engine::Object>> gBtns;
    engine::Ref<engine::Text> tPrice;

    // `iIdx` is the card's place: 0 for variant A.
    void SetSlot(QF::Global::DEFINE::SELECT_SLOTTYPE iType, int iIdx, bool bSelected);
};

// Shows a piece's three variants. The room follows the selection at once, but only a confirmation or a purchase
// keeps it.
class scSelectTooltip : public engine::Component {
public:
    using Offer = QF::Global::DEFINE::SELECT_SLOTTYPE;

    QF::Global::Table<engine::Ref<scFurnitureSlot>, 3> slots;
    ByOffer<engine::Ref<engine::Object>> gBtns; // Confirm, buy for cash, watch an advertisement.
    engine::Ref<engine::Text> tName, tPrice;
    engine::Ref<engine::Object> gNotReady;

    void SetSelectTooltip(int piece, bool bFirst);
    // Goes back to the variant last confirmed or bought.
    void HideTooltip();

    void TouchEquipBtn(int slot);
    // Tries on an unowned variant C; 0 comes from its cash offer, 1 from its advertisement offer.
    void TouchPreview(int iType);
    void TouchBuyCashBtn();
    void TouchAdBtn();
    void TouchConfirm();
    void TouchNotready();

private:
    static constexpr int special = 2;

    Offer OfferOf(int slot) const;
    void Select(int slot);
    void Refresh();
    void OnRewardedAdResult(bool success);
    void KeepSpecial();

    int iIdx = 0; // The piece.
    int iSelectedIdx = 0;
    int iPrevIdx = 0;
};

// `notices` is a layer above the whole lobby.
scSelectTooltip& AddVariantChooser(engine::Object& parent, engine::Object& notices);

} // namespace Common::NewLobby
