/*
 * Builds the furniture catalogue: a titled dialog around a scrolling grid, with a notice for when
 * no advertisement is ready. The layout makes each cell's widgets and stores them in popup.cells,
 * leaving pictures, names and prices for PopupFurniture to fill when it opens. The cell index is
 * the link between the two sides: it sets the place in the grid and is the argument that the buy
 * buttons pass back.
 */
#include "engine/ui/scroll_view.h"
#include "framework/kit/kit.h"
#include "global/global.h"
#include "housing/art/thumbnail.h"
#include "housing/common/reveal.h"
#include "housing/common/widgets.h"
#include "popups/housing/catalogue.h"

namespace Common::Popup {

using namespace engine;
using namespace housing;

namespace {

constexpr Vec2 cellPitch{204, 272};
constexpr float nameMargin = 18; // From the card's sides; a longer name takes a second line.

void AddOffers(Object& card, PopupFurniture& popup, int index) {
    PopupFurniture::Cell& cell = popup.cells[index];
    const Place foot{.at = {0, -21}}, button{.size = {150, 56}};
    // Both offers share one foot of the card and start hidden; ShowCell shows at most one of them,
    // by the piece's slot type.
    cell.btnCash = HiddenGroup(card, "ForCash", foot);
    const PriceButton cash = AddPriceButton(*cell.btnCash, "icons/cash", button, kit::Hue::Lilac);
    cash.button.Bind("TouchBuyCash", popup, &PopupFurniture::TouchBuyCash, index);
    cell.tPrice = cash.amount;

    cell.btnAd = HiddenGroup(card, "ForAd", foot);
    const PriceButton ad = AddPriceButton(*cell.btnAd, "icons/video", button, kit::Hue::Sky);
    ad.button.Bind("TouchBuyAd", popup, &PopupFurniture::TouchBuyAd, index);
    // This wording is fixed, so it is set once here, whereas the cash amount is kept in tPrice and
    // filled in by ShowCell.
    ad.amount.SetText(Localize("HouseWatch"));
}

// A row for each piece, with its three variants side by side.
void AddCell(Object& content, PopupFurniture& popup, int index) {
    const int column = index / DEFINE::FURNITURE_SLOTS, row = index % DEFINE::FURNITURE_SLOTS;
    // Columns centre on x 0 and rows hang from the top, with half a pitch for the first card's own
    // middle. Index 23 is column 2, row 3, and lands at (204, -952). Taking 10 off the pitch
    // leaves the gap between cards.
    Object& card = kit::Card(content, {Vec2(column - 1, -row - 0.5f) * cellPitch, cellPitch - 10.f, anchor::top});
    Object& well = kit::Well(card, {.at = {0, 39}, .size = {172, 164}});
    PopupFurniture::Cell& cell = popup.cells[index];
    cell.img = AddThumbnail(well, {.size = {154, 154}});
    cell.gUnknown = kit::Icon(well, "house/unknown_room", {.size = {84, 84}}).object;
    // The card is 204 - 10 = 194 wide, so the name gets 194 - 36 = 158.
    cell.tName =
        kit::Label(card, "", {.at = {0, -87}, .size = {card.size.x - 2 * nameMargin, 56}}, kit::bodyText.Sized(22));
    if (column == 2) AddOffers(card, popup, index);
}

} // namespace

void LayOutCatalogue(Object& root) {
    auto& popup = root.Add<PopupFurniture>();
    const TitledDialog dialog =
        AddTitledDialog(root, {.size = {680, 1040}, .at = {0, 20}, .hue = kit::RibbonHue::Teal});
    popup.tThemeName = dialog.title;

    auto& scroll = dialog.panel.Child("Pieces", {.at = {0, -22}, .size = {632, 924}}).Add<ScrollView>();
    for (int index = 0; popup.cells.Has(index); ++index) AddCell(scroll.Content(), popup, index);
    // Ten rows of 272 make 2720, far more than the 924 in view. The length follows the rows and
    // not the cell count, since three cells share a row.
    scroll.SetContentLength(DEFINE::FURNITURE_SLOTS * cellPitch.y);
    kit::CloseButton(dialog.panel).Bind("TouchConfirm", popup, &PopupFurniture::TouchConfirm);

    const kit::Notice notice = kit::AdNotReadyNotice(root);
    notice.ok.Bind("NotReady", popup, &PopupFurniture::NotReady);
    // The popup keeps the object that carries Reveal, as this is what it later shows and hides.
    popup.gNotready = notice.object.Add<Reveal>().object;
}

} // namespace Common::Popup
