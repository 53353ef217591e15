/*
 * Builds the wardrobe's template: a stage with the figure's frame on top, two tabs of cards below
 * it and two sets of buttons at the bottom. Most parts that depend on the animal, such as prices
 * and motion pictures, are left blank for PopupAnimal to fill. Item numbers are fixed here by the
 * order in which cards are added, and each button carries its number to the popup.
 */
#include "framework/kit/kit.h"
#include "global/global.h"
#include "global/housing_tables.h"
#include "housing/common/reveal.h"
#include "housing/common/widgets.h"
#include "housing/rules/house_plan.h"
#include "popups/housing/wardrobe.h"

namespace Common::Popup {

using namespace engine;
using namespace housing;
using enum PopupAnimal::Tab;

namespace {

// Each extra is a piece of a room, in variant B.
void AddStageExtras(PopupAnimal& popup) {
    // The order is that of gMotionType, and stageExtras in the popup's code points into it: animal
    // 7 uses entry 3, which is the piece of theme 7. The loop below is bounded by the table of 9,
    // so this list needs as many entries.
    const struct {
        int theme, piece;
    } pieces[] = {{1, 9}, {4, 4}, {5, 8}, {7, 4}, {13, 5}, {15, 4}, {16, 9}, {20, 7}, {19, 1}};
    for (int i = 0; popup.gMotionType.Has(i); ++i) {
        // All extras share one place and start hidden; SetMotion turns on the one that fits the
        // animal.
        popup.gMotionType[i] = popup.gMotionBase->HiddenChild("Extra", {.at = {200, 104}});
        AddThumbnail(*popup.gMotionType[i], {.size = {210, 210}},
                     PiecePicture(pieces[i].theme, pieces[i].piece, variantB));
    }
}

void AddStage(Object& panel, PopupAnimal& popup) {
    Object& well = Showcase(panel, {.at = {0, 282}, .size = {590, 370}});
    popup.tCash = kit::Pill(well, "icons/cash", {.at = {106, -44}, .size = {168, 52}, .anchor = anchor::topLeft});
    popup.tCash->object->Parent()->SetScale(0.85f);
    // The rug's group is added before the figure's frame, so that the animal stands in front of
    // it. As the extras are its children, hiding the group for the accessory tab hides them too.
    popup.gMotionBase = HiddenGroup(well, "Stage");
    popup.gMotionBase->Child("Rug").Add<Sprite>("house/stage");
    AddStageExtras(popup);
    // The figure fits itself into this, with room for the tallest hat and, on the motion tab, the highest jump.
    popup.gPetParent = well.Child("Figure", {.size = well.Size() - 20.f});
}

void AddTabs(Object& panel, PopupAnimal& popup) {
    for (const auto tab : {motions, accessories}) {
        // At 288 wide, the tabs cover -294 to -6 and 6 to 294, which leaves a gap of 12.
        const Place place{.at = {tab == motions ? -150 : 150, 40}, .size = {288, 84}};
        const std::string words = Localize(tab == motions ? "WardrobeMotions" : "WardrobeAccessories");
        const char* icon = tab == motions ? "house/note" : "icons/top_hat";
        kit::TextButton(panel, words, place, {kit::Hue::Paper, icon})
            .Bind("BtnTap", popup, &PopupAnimal::BtnTap, int{tab});
        // Lies over the plain one while its tab is open.
        popup.gTapBtns[tab] = kit::TextButton(panel, words, place, {kit::Hue::Sky, icon})
                                  .Bind("BtnTap", popup, &PopupAnimal::BtnTap, int{tab})
                                  .object;
        // Both pages start hidden at the same place, and OpenTab activates one of them. They have
        // to exist before AddCell, which puts its cards on them.
        popup.gTap[tab] = panel.HiddenChild("Tab", {.at = {0, -192}});
        popup.gTap[tab]->Add<kit::FadeIn>();
    }
}

void AddCell(PopupAnimal& popup, PopupAnimal::Tab tab, const Place& place) {
    // The size before the new cell is added is the item's number, so cards must be added in the
    // order of the tables for price and ownership.
    const int item = static_cast<int>(popup.cells[tab].size());
    // This reference holds only until the next cell is added, as the vector may then move its
    // cells. The bindings therefore carry the item's number instead of a cell.
    PopupAnimal::Cell& cell = popup.cells[tab].emplace_back();
    Object& card = kit::Card(*popup.gTap[tab], place);
    // The picture is square, 32 narrower than its card: 154 on a motion card, 118 on an accessory
    // card.
    const Place picture{.at = {0, 24}, .size = Vec2(place.size.x - 32)};
    // The paw only fills the place until SetMotion puts in the animal's own picture. Accessory
    // pictures are final here, so their img stays unset.
    if (tab == motions) cell.img = kit::Icon(card, "icons/paw", picture);
    if (tab == accessories) AddThumbnail(card, picture, DEFINE::ACC_THUMBNAIL_PATH[item]);

    const Place foot{.at = {0, 33}, .size = {112, 36}, .anchor = anchor::bottom};
    // The parts for trying and for choosing both cover the full card, so just one may be active at
    // a time; Mark switches them by ownership.
    cell.gBuyBtns = card.Child("Try", fillParent);
    cell.tPrice = Tag(*cell.gBuyBtns, "icons/cash", "", foot, kit::lilac);
    kit::MakeButton(*cell.gBuyBtns).Bind("TouchPreView", popup, &PopupAnimal::TouchPreView, item);
    cell.gAvailableBtns = card.Child("Choose", fillParent);
    kit::Label(*cell.gAvailableBtns, Localize("WardrobeOwned"), foot, kit::smallText);
    kit::MakeButton(*cell.gAvailableBtns).Bind("TouchSelect", popup, &PopupAnimal::TouchSelect, item);
    cell.gSelected = ChosenMark(card);
}

void AddBottomButtons(Object& panel, PopupAnimal& popup) {
    // Both groups lie at the same place, and Mark shows one and hides the other.
    for (auto& group : popup.gBottomBtns) group = HiddenGroup(panel, "Buttons", {.at = {0, -448}});
    kit::TextButton(*popup.gBottomBtns[0], Localize("Kit_Ok"), {.size = {340, 104}})
        .Bind("TouchConfirm", popup, &PopupAnimal::TouchConfirm);

    // Declining a purchase is bound to TouchConfirm, not to TouchCancle, so an earlier choice of
    // an owned item is kept.
    kit::TextButton(*popup.gBottomBtns[1], Localize("WardrobeNotNow"), {.at = {-166, 0}, .size = {250, 104}},
                    {kit::Hue::Paper})
        .Bind("TouchConfirm", popup, &PopupAnimal::TouchConfirm);
    const PriceButton buy =
        AddPriceButton(*popup.gBottomBtns[1], "icons/cash", {.at = {134, 0}, .size = {316, 104}}, kit::Hue::Gold);
    buy.button.Bind("TouchBuyBtn", popup, &PopupAnimal::TouchBuyBtn);
    popup.tBtnPrice = buy.amount;
}

} // namespace

void LayOutWardrobe(Object& root) {
    auto& popup = root.Add<PopupAnimal>();
    const TitledDialog dialog = AddTitledDialog(root, {.size = {670, 1070}, .at = {0, 20}});
    popup.tName = dialog.title;
    AddStage(dialog.panel, popup);
    AddTabs(dialog.panel, popup);
    // The first three cards are centred at -200, 0 and 200; at 186 wide they leave gaps of 14.
    for (int i = 0; i < DEFINE::MAX_MOTION; ++i)
        AddCell(popup, motions, {.at = {200.f * (i - 1), 0}, .size = {186, 250}});
    for (int i = 0; i < DEFINE::MAX_ACC; ++i) AddCell(popup, accessories, SevenCardsPlace(i, {150, 180}));
    AddBottomButtons(dialog.panel, popup);
    // Of the ways to close, this is the one that takes back a choice made since the tab was
    // opened.
    kit::CloseButton(dialog.panel).Bind("TouchCancle", popup, &PopupAnimal::TouchCancle);
}

} // namespace Common::Popup
