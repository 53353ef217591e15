/*
 * Shows both variants of a piece with their price over its purchase button, then hands the sale to
 * scHousingMgr or, when the coins fall short, opens a popup and hides the tooltip.
 */
#include "housing/rooms/price_tooltip.h"

#include "framework/framework.h"
#include "housing/art/thumbnail.h"
#include "housing/rules/house_plan.h"
#include "housing/tutorial/tutorial.h"
#include "housing/world/housing_manager.h"

namespace Common::NewLobby {

using namespace housing;

void scPriceTooltip::SetTooltip(engine::Vec2 position, int price, int piece) {
    iPrice = price;
    tCoin->SetText(Utils::formatNumber2(price));
    pictures[0]->SetPath(PiecePicture(SelectedTheme(), piece, variantA));
    pictures[1]->SetPath(PiecePicture(SelectedTheme(), piece, variantB));

    // Near an edge the board stays on the stage while its tail still points at the piece.
    object->MoveTo(position + engine::Vec2(0, 16));
    const float furthest = (engine::StageSize().x - board->size.x) / 2 - 24;
    // The board shifts by the overshoot and the tail shifts back: with a limit of 300, a piece at
    // 340 gives board -40 and tail 40, if tailReach allows.
    board->position.x = glm::clamp(position.x, -furthest, furthest) - position.x;
    const float tailReach = board->size.x / 2 - 50;
    tail->position.x = glm::clamp(-board->position.x, -tailReach, tailReach);
}

void scPriceTooltip::TouchBuyBtn() {
    Tuto::AdvanceAt({4, 7, 12, 15});
    if (GLOBAL::lCoin < iPrice) {
        PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_NEEDCOIN2);
        return scHousingMgr::Inst->SetHideToolTip();
    }
    // The gate stays set through both calls, and gets its former value back because it may have
    // been set already.
    const bool gateWasClosed = std::exchange(GLOBAL::bPopupShow, true);
    scHousingMgr::Inst->BuyFurnuture();
    scHousingMgr::Inst->CheckAnimal();
    GLOBAL::bPopupShow = gateWasClosed;
}

} // namespace Common::NewLobby
