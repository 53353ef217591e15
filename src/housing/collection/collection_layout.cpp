/*
 * Builds the collection screen: two tabs, a summary of the progress and one scrolling list of
 * cards for each tab. The layout stores references to what it creates in the screen's component
 * and in each card's slot, and those fill in the texts, pictures and marks later. OnEnable leads
 * to code that uses these references, so the layout has to be whole before the screen is first
 * enabled.
 */
#include "engine/ui/scroll_view.h"
#include "framework/kit/kit.h"
#include "housing/art/thumbnail.h"
#include "housing/collection/collection_screen.h"
#include "housing/common/widgets.h"

namespace Common::Collection {

using namespace engine;
using namespace housing;
using enum scCollectionSlot::Type;

namespace {

constexpr int columns = 3;
constexpr Vec2 cardPitch{212, 272};
constexpr float summaryHeight = 104;

void AddTab(Object& layer, scCollectionMgr& collection, int tab) {
    const char* textKey = tab == animal ? "CollectionAnimals" : "CollectionRooms";
    Object& holder = layer.Child("Tab", {.at = {tab == animal ? 166 : -166, galleryTabsY}, .anchor = anchor::top});
    // Both looks of a tab lie on the same spot, and TouchTabBtn activates one of them. They are
    // stored at 2 * tab + selected, so furniture has 0 and 1, and animals have 2 and 3.
    for (const int selected : {0, 1}) {
        const kit::Hue hue = selected ? kit::Hue::Sky : kit::Hue::Paper;
        Button& button =
            kit::TextButton(holder, "", {.size = {320, 92}}, {hue, tab == animal ? "icons/paw" : "icons/armchair"});
        kit::Label(kit::Face(button), Localize(textKey), {.at = {28, 16}, .size = {200, 38}}, kit::ButtonText(hue, 32));
        collection.gBtns[2 * tab + selected] =
            button.Bind("TouchTabBtn", collection, &scCollectionMgr::TouchTabBtn, tab).object;
    }
    (tab == animal ? collection.tAnimalCount : collection.tFurnitureCount) =
        kit::Label(holder, "", {.at = {28, -16}, .size = {200, 26}}, kit::bodyText.Sized(22));
    // Added after the buttons and to their holder, so one badge serves both looks of the tab.
    collection.gNoti[tab] = AlertBadge(holder, {.at = {146, 36}});
}

void AddSummary(Object& board, scCollectionMgr& collection) {
    Object& row = board.Child("Summary", {.at = {0, -48}, .anchor = anchor::top});
    const TextStyle style = kit::bodyText.Sized(28);
    collection.tPercent = kit::Label(row, "", {.at = {-110, 4}, .size = {400, 34}}, style.Aligned(Align::Left));
    collection.tCount = kit::Label(row, "", {.at = {210, 4}, .size = {200, 34}}, style.Aligned(Align::Right));
    collection.imgProgress = kit::ProgressBar(row, {.at = {0, -30}, .size = {624, 24}});
}

void AddList(Object& board, scCollectionMgr& collection, scCollectionSlot::Type type) {
    constexpr float foot = 26;
    // The list is 104 + 26 = 130 shorter than the board and moved down by 39, which leaves 104
    // free above it for the summary and 26 below it.
    Object& list = board.HiddenChild(
        "List",
        {.at = {0, (foot - summaryHeight) / 2}, .size = {-32, -summaryHeight - foot}, .stretch = Stretch::Both});
    list.Add<kit::FadeIn>();
    auto& scroll = list.Add<ScrollView>();
    auto& slots = type == animal ? collection.gAnimalSlots : collection.gFurnitureSlots;
    for (int theme = 0; slots.Has(theme); ++theme) {
        // Cards run left to right in rows of three, placed by their centres from the top middle.
        // Theme 5 has column 5 % 3 - 1 = 1 and row 5 / 3 = 1, so it lands at (212, -1.5 * 272 - 4)
        // = (212, -412).
        const Vec2 at = Vec2(theme % columns - 1, -(theme / columns) - 0.5f) * cardPitch - Vec2(0, 4);
        slots[theme] = AddCollectionSlot(scroll.Content(), type, {at, cardPitch - 12.f, anchor::top});
        kit::MakeButton(*slots[theme]->object).Bind("TouchSlot", collection, &scCollectionMgr::TouchSlot, theme);
    }
    // Rounds up to whole rows, so a last row that is not full still counts: 7 cards give (7 + 2) /
    // 3 = 3 rows and a length of 3 * 272 + 8 = 824.
    scroll.SetContentLength((slots.size() + columns - 1) / columns * cardPitch.y + 8);
    collection.gList[type] = list;
}

} // namespace

scCollectionSlot& AddCollectionSlot(Object& parent, scCollectionSlot::Type type, const Place& place) {
    Object& card = kit::Card(parent, place);
    auto& slot = card.Add<scCollectionSlot>(type);
    // For a card of 200 by 260 the side is 176, and the well reaches from 12 to 186 below the top
    // edge. The 74 left beneath it hold the name and the count.
    const float side = place.size.x - 24;
    Object& well = kit::Well(card, {.at = {0, -side / 2 - 11}, .size = {side, side - 2}, .anchor = anchor::top});
    slot.img = AddThumbnail(well, {.size = Vec2(side - 10)});
    // The picture, the lock and the unknown sign share the well, and SetSlot decides which of them
    // are seen.
    slot.gBlocker =
        kit::Icon(well, "ui/badge_locked", {.at = {-24, 24}, .size = {48, 48}, .anchor = anchor::bottomRight}).object;
    Image& unknown =
        kit::Icon(well, type == animal ? "house/unknown_animal" : "house/unknown_room", {.size = Vec2(side * 0.62f)});
    slot.gUnknown = unknown.object;

    const Vec2 line{place.size.x - 20, 30};
    slot.tName = kit::Label(card, "", {.at = {0, 55}, .size = line, .anchor = anchor::bottom}, kit::bodyText.Sized(24));
    slot.tCount = kit::Label(card, "", {.at = {0, 27}, .size = line, .anchor = anchor::bottom}, kit::smallText);
    slot.gNoti = AlertBadge(card, {.at = {-18, -18}, .anchor = anchor::topRight});
    return slot;
}

void LayOutCollection(Object& screen) {
    auto& collection = screen.Add<scCollectionMgr>();
    Object& layer = LayOutGallery(screen, collection, "LobbyCollection", "mascots/rabbit");
    Object& board = kit::Panel(layer, galleryBoard);
    AddSummary(board, collection);
    for (const auto type : {furniture, animal}) {
        AddTab(layer, collection, type);
        AddList(board, collection, type);
    }
    AddTopBar(layer, collection, {MenuLink::Achievements});
}

} // namespace Common::Collection
