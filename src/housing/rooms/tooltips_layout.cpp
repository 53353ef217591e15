/*
 * Builds two tooltips as object trees that start hidden: a balloon that offers a piece for coins,
 * and a panel on which one of three variants is chosen. Each builder adds the component first,
 * then creates the widgets, stores references to those that change later and binds the buttons to
 * the component's handlers. Texts left empty here are written when the tooltip is filled for a
 * piece, so the component must be given one before its prices and name mean anything.
 */
#include "framework/kit/kit.h"
#include "housing/art/thumbnail.h"
#include "housing/common/reveal.h"
#include "housing/common/widgets.h"
#include "housing/rooms/price_tooltip.h"
#include "housing/rooms/variant_chooser.h"
#include "housing/world/housing_manager.h"

namespace Common::NewLobby {

using namespace engine;
using namespace housing;
using Offer = scSelectTooltip::Offer;

namespace {

// Cards stand 164 apart and are 152 wide, which leaves a gap of 12: places 0, 1 and 2 give x =
// -250, -86 and 78.
scFurnitureSlot& AddVariantCard(Object& panel, scSelectTooltip& chooser, int place) {
    Object& card = kit::Card(panel, {.at = {-250 + 164.f * place, -20}, .size = {152, 186}});
    auto& slot = card.Add<scFurnitureSlot>();
    slot.img = AddThumbnail(card, {.at = {0, 22}, .size = {134, 134}});

    // Whichever offer shows, the whole card takes the touch.
    for (auto& offer : slot.gBtns) offer = card.HiddenChild("Offer", fillParent);
    // The handlers share one signature, so a single int carries different things: the card's place
    // for EQUIP, and which offer was touched for the previews.
    const auto bind = [&](Offer offer, const char* name, void (scSelectTooltip::*handler)(int), int argument) {
        kit::MakeButton(*slot.gBtns[offer]).Bind(name, chooser, handler, argument);
    };
    bind(Offer::EQUIP, "TouchEquipBtn", &scSelectTooltip::TouchEquipBtn, place);
    bind(Offer::CASH, "TouchPreview", &scSelectTooltip::TouchPreview, 0);
    bind(Offer::AD, "TouchPreview", &scSelectTooltip::TouchPreview, 1);

    const Place foot{.at = {0, -61}, .size = {128, 38}};
    // `place` indexes the letters directly, so it must stay within 0 to 2.
    kit::Label(*slot.gBtns[Offer::EQUIP], std::string(1, "ABC"[place]), foot, kit::secondaryText);
    // The cash tag's text is kept because the price differs by theme and piece; the advertisement
    // tag has a fixed text and needs no reference.
    slot.tPrice = Tag(*slot.gBtns[Offer::CASH], "icons/cash", "", foot, kit::lilac);
    Tag(*slot.gBtns[Offer::AD], "icons/video", Localize("HouseWatch"), foot, kit::sky);
    slot.gSelected = ChosenMark(card);
    return slot;
}

void AddChooserButtons(Object& panel, scSelectTooltip& chooser) {
    // The groups lie on the same spot to the right of the cards, because the chooser shows just
    // the one that fits the selected variant.
    for (auto& group : chooser.gBtns) group = HiddenGroup(panel, "Action", {.at = {248, -20}}, Reveal::pop);
    const Place place{.size = {156, 150}};
    kit::IconButton(*chooser.gBtns[Offer::EQUIP], "icons/check", place, kit::Hue::Green)
        .Bind("TouchConfirm", chooser, &scSelectTooltip::TouchConfirm);

    // Answers the label, so that the caller can either keep it for a price still to come or write
    // a fixed text at once.
    const auto addOffer = [&](Offer offer, std::string_view icon, kit::Hue hue, const char* name,
                              void (scSelectTooltip::*handler)()) -> Text& {
        Object& face =
            kit::Face(kit::TextButton(*chooser.gBtns[offer], "", place, {.hue = hue}).Bind(name, chooser, handler));
        kit::Icon(face, icon, {.at = {0, 24}, .size = {74, 62}});
        return kit::Label(face, "", {.at = {0, -34}, .size = {130, 44}}, kit::ButtonText(hue, 36));
    };
    chooser.tPrice =
        addOffer(Offer::CASH, "icons/cash", kit::Hue::Lilac, "TouchBuyCashBtn", &scSelectTooltip::TouchBuyCashBtn);
    addOffer(Offer::AD, "icons/video", kit::Hue::Sky, "TouchAdBtn", &scSelectTooltip::TouchAdBtn)
        .SetText(Localize("HouseWatch"));
}

} // namespace

scPriceTooltip& AddPriceTooltip(Object& parent) {
    auto& tooltip = HiddenGroup(parent, "PriceTooltip", {}, Reveal::pop).Add<scPriceTooltip>();
    Object& board = Balloon(*tooltip.object, {.at = {0, 138}, .size = {290, 260}});
    board.Add<Touchable>();
    tooltip.board = board;
    tooltip.tail = board.Find("tail");
    // The wells are 124 wide with centres at -66 and 66, so they end at -4 and 4. The plus badge,
    // added after them, bridges that gap of 8.
    for (const int i : {0, 1}) {
        Object& well = kit::Well(board, {.at = {i == 0 ? -66 : 66, 52}, .size = {124, 124}});
        tooltip.pictures[i] = AddThumbnail(well, {.size = {116, 116}});
    }
    kit::Icon(board, "ui/badge_plus", {.at = {0, 52}, .size = {38, 38}});

    const PriceButton price = AddPriceButton(board, "icons/coin", {.at = {0, -66}, .size = {250, 90}}, kit::Hue::Gold);
    price.button.Bind("TouchBuyBtn", tooltip, &scPriceTooltip::TouchBuyBtn);
    tooltip.tCoin = price.amount;

    Button& close = kit::CloseButton(board);
    close.object->SetPlace({.at = {-8, -8}, .size = {62, 64}, .anchor = anchor::topRight});
    // Closing goes through the manager instead of hiding the tooltip's object here.
    close.Bind("SetHideToolTip", tooltip, [] { scHousingMgr::Inst->SetHideToolTip(); });
    return tooltip;
}

scSelectTooltip& AddVariantChooser(Object& parent, Object& notices) {
    const Place place{.at = {0, 152}, .size = {714, 280}, .anchor = anchor::bottom};
    auto& chooser = HiddenGroup(parent, "VariantChooser", place, Reveal::pop).Add<scSelectTooltip>();
    Object& panel = kit::Panel(*chooser.object, fillParent);
    chooser.tName = kit::Label(panel, "", {.at = {0, 104}, .size = {620, 40}}, kit::bodyText.Sized(30));
    // The chooser's own table sets the number of cards, and a card's index is at once its place,
    // its letter and its slot.
    for (int card = 0; chooser.slots.Has(card); ++card) chooser.slots[card] = AddVariantCard(panel, chooser, card);
    AddChooserButtons(panel, chooser);

    const kit::Notice notice = kit::AdNotReadyNotice(notices);
    notice.object.Add<Reveal>();
    // This button has to reach TouchNotready: a failed advertisement sets GLOBAL::bPopupShow, and
    // the chooser's other touch handlers do nothing until it is worked out anew.
    notice.ok.Bind("TouchNotready", chooser, &scSelectTooltip::TouchNotready);
    chooser.gNotReady = notice.object;
    return chooser;
}

} // namespace Common::NewLobby
