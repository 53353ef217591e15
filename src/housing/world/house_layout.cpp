/*
 * Builds the mansion's view and fills in the references that scHousingMgr works with. Under one
 * scrolling object lie two big pages, and in them the pages, each with its land, its exterior and
 * its room slots. Pages after the first also get a shuttered cover, which the manager shows in
 * place of the rooms while the page is locked.
 */
#include "housing/world/house_layout.h"

#include "engine/scene/world.h"
#include "framework/kit/kit.h"
#include "housing/art/house_picture.h"
#include "housing/common/reveal.h"
#include "housing/rooms/room_slot.h"
#include "housing/rules/house_plan.h"
#include "housing/world/house_order.h"
#include "housing/world/page_placement.h"
#include "housing/world/scenery.h"
#include "services/share/photo_manager.h"

namespace Common::NewLobby {

using namespace engine;
using namespace housing;

namespace {

// In the overview a swipe that begins on a room's button turns the page instead of pressing it.
class PageDrag : public Touchable {
public:
    // It takes no touches itself, so presses still reach the rooms' buttons; it claims drags only
    // in the overview, not in a zoomed room.
    bool Accepts(Vec2) const override { return false; }
    bool TakesDrags() const override { return GLOBAL::LobbyMode == DEFINE::LOBBY_MODE::THEME_EDIT; }
};

Object& AddLockCover(Object& building, scHousingMgr& house) {
    Object& cover = building.Child("Lock");
    for (const Vec3& place : DEFINE::ROOM_POSITIONS) {
        Object& room = cover.Child("Shuttered", {.at = place});
        // Shutters follow the same depth rule as rooms: a height of 150 gives order 2, 50 gives 3,
        // and 0 or below gives 4, in front.
        room.order = RoomOrder(place.y);
        room.Add<EmptyRoomPicture>().color = Rgb(0x9C98C4);
    }

    Object& sign = cover.Child("Sign", {.at = DEFINE::ROOM_POSITIONS[0], .size = {560, 560}});
    // The building is scaled by pageScale, and the inverse keeps the sign at the size written
    // here.
    sign.SetScale(1 / pageScale);
    sign.order = controlsOrder;
    kit::MakeButton(sign).Bind("TouchThemeLock", house, &scHousingMgr::TouchThemeLock);
    Object& board = *kit::Icon(sign, "ui/panel_top_bar", {.at = {0, -60}, .size = {500, 170}}).object;
    kit::Label(board, Localize("HouseLocked"), {.at = {0, -12}, .size = {440, 84}}, kit::bodyText.Sized(28));
    kit::Icon(sign, "house/padlock", {.at = {0, 62}});
    return cover;
}

void AddPage(Object& bigPage, int number, scHousingMgr& house) {
    Object& page = bigPage.Child("Page");
    page.Add<LobbyThemeReplacement>(number % pagesInFirstBigPage);
    AddLand(page, number, *house.scenery);
    // The land goes on beyond the ends of a big page, for when it slides in or a finger pulls it aside.
    const float width = designStage.x;
    // Page 0 and page pagesInFirstBigPage begin a big page and get grass on their left. The first
    // big page ends at pagesInFirstBigPage - 1, and from there on pages get it on their right.
    if (number % pagesInFirstBigPage == 0) AddLawn(page.Child("Verge", {.at = {-width, 0}}), *house.scenery);
    if (number >= pagesInFirstBigPage - 1) AddLawn(page.Child("Verge", {.at = {width, 0}}), *house.scenery);

    Object& building = page.Child("Building");
    building.Add<LobbyThemeResizer>(pageScale);
    house.gExteriors[number] = Group(building, "Exterior", {});
    house.gExteriors[number]->Add<ExteriorPicture>(number);
    house.gExteriors[number]->order = exteriorOrder;

    Object& rooms = building.Child("Rooms");
    for (const int slot : SlotsOfPage(number)) house.Themes[slot] = AddRoomSlot(rooms, slot);
    // Page 0 is never locked and has no entry in gRooms or gLock, so those tables are shifted by
    // one: page 1 is at index 0.
    if (number == 0) return;
    house.gRooms[number - 1] = rooms;
    house.gLock[number - 1] = AddLockCover(building, house);
}

} // namespace

void LayOutMansion(Object& screen, scHousingMgr& house) {
    Object& view = screen.Child("Mansion", fillStage);
    // The scenery has to be stored before the loop, as AddPage hands it to the land and the lawns.
    house.scenery = AddSky(view);
    Object& layer = kit::Layer(view, "Pages", kit::depth::board);
    layer.Add<PageDrag>();
    house.gEditThemes = layer.Child("Scroll");
    house.gBgParent1 = house.gEditThemes->Child("BigPage0");
    house.gBgParent4 = house.gEditThemes->Child("BigPage1");
    for (int page = 0; page < DEFINE::ROOM_PAGE_MAX; ++page) {
        AddPage(page < pagesInFirstBigPage ? *house.gBgParent1 : *house.gBgParent4, page, house);
    }
    QF::Platform::AddSocialMgr(view);
}

} // namespace Common::NewLobby
