/*
 * Assembles the lobby screen: its three components, the mansion, a layer for the interface and a
 * higher one for notices. The components are added first, because the layout functions bind
 * buttons to them and write the created objects into their fields. Most groups start hidden, and
 * scLobby and scHousingMgr show those that belong to the current mode. Within the interface layer
 * the order of the calls decides what lies over what.
 */
#include "housing/lobby/lobby_layout.h"

#include "framework/debug/debug_commands.h"
#include "framework/kit/kit.h"
#include "housing/common/widgets.h"
#include "housing/lobby/dock_layout.h"
#include "housing/lobby/photo_mode.h"
#include "housing/rooms/price_tooltip.h"
#include "housing/rooms/room_title.h"
#include "housing/rooms/variant_chooser.h"
#include "housing/tutorial/tutorial.h"
#include "housing/world/effects.h"
#include "housing/world/house_layout.h"

namespace Common::NewLobby {

using namespace engine;
using namespace housing;

namespace {

// Ten above the interface, so slides and the loading cover are not hidden by buttons.
constexpr int noticeDepth = kit::depth::hud + 10;

Object& AddRoomButtons(Object& hud, Object& notices, scLobby& lobby, scHousingMgr& house) {
    Object& group = HiddenGroup(hud, "InRoom");
    Button& back = kit::IconButton(group, "house/arrow",
                                   {.at = {70, -176}, .size = {96, 104}, .anchor = anchor::topLeft}, kit::Hue::Sky);
    // The arrow picture points onward; mirroring the last child of the face turns it into a way
    // back.
    kit::Face(back).Children().back()->scale.x = -1;
    back.Bind("TouchReturnEditTheme", lobby, &scLobby::TouchReturnEditTheme);
    // Title, chooser and tooltip are added to the layers and not to this group. Hiding the room
    // buttons therefore leaves them as they are, and the house manager has to put them away
    // through its own references.
    house.gThemeSlot = AddRoomTitle(hud, {.at = {54, -176}, .size = {588, 120}, .anchor = anchor::top});

    house.btnAnimal = HiddenGroup(group, "AnimalButtons", {.at = {0, 124}, .anchor = anchor::bottom}, Reveal::pop);
    kit::TextButton(*house.btnAnimal, Localize("WardrobeMotions"), {.at = {-160, 0}, .size = {292, 104}},
                    {.hue = kit::Hue::Lilac, .icon = "icons/music", .rim = true})
        .Bind("TouchMotion", lobby, &scLobby::TouchMotion);
    kit::TextButton(*house.btnAnimal, Localize("WardrobeAccessories"), {.at = {160, 0}, .size = {292, 104}},
                    {.hue = kit::Hue::Coral, .icon = "icons/top_hat", .rim = true})
        .Bind("TouchAccessory", lobby, &scLobby::TouchAccessory);

    house.gTooltip_Unlock_Select = AddVariantChooser(hud, notices);
    house.PriceTooltip = AddPriceTooltip(hud);
    return group;
}

// The home and shutter buttons go to scPhotomode, which lives on this group, while the room choice
// goes to the house manager. All the references are kept in the house manager.
Object& AddPhotoButtons(Object& hud, scHousingMgr& house) {
    Object& group = HiddenGroup(hud, "PhotoMode");
    auto& photo = group.Add<scPhotomode>();
    // Round what the capture takes.
    kit::Icon(group, "house/viewfinder", {.at = {0, 105}, .size = {716, 926}});

    Object& row = group.Child("Row", {.at = {0, kit::bannerHeight + 96}, .anchor = anchor::bottom});
    house.gPhotoHomeBtn = Group(row, "Home", {.at = {-210, 0}}, Reveal::pop);
    kit::IconButton(*house.gPhotoHomeBtn, "icons/home", {.size = {104, 108}})
        .Bind("TouchReturnLobby", photo, &scPhotomode::TouchReturnLobby);

    house.gPhotoClickBtn = Group(row, "Shutter", {}, Reveal::pop);
    kit::MakeButton(Disc(*house.gPhotoClickBtn, "house/disc_gold", "icons/photo", {.size = {168, 168}}))
        .Bind("TouchGetPicture", photo, &scPhotomode::TouchGetPicture);

    // Two looks of one switch, in the same place and with the same handler: index 0 offers to zoom
    // in and index 1, in gold, to zoom out. Both start hidden, so one has to be shown to match the
    // state.
    for (const int on : {0, 1}) {
        house.gPhotoSelectBtn[on] = HiddenGroup(row, "RoomChoice", {.at = {210, 0}});
        kit::IconButton(*house.gPhotoSelectBtn[on], on ? "house/zoom_out" : "house/zoom_in", {.size = {104, 108}},
                        on ? kit::Hue::Gold : kit::Hue::Paper)
            .Bind("TouchPhotoViewSelectMode", house, &scHousingMgr::TouchPhotoViewSelectMode);
    }
    house.gPhotoHint = HiddenGroup(row, "Advice", {.at = {0, 130}});
    AddHint(*house.gPhotoHint, "HousePhotoHint", {});

    return group;
}

// While rooms are being picked, the top of the screen rests.
Object& AddPickingBlocker(Object& hud) {
    // Centred 130 below the top edge and 260 tall, so it starts exactly at the edge.
    Object& blocker = HiddenGroup(
        hud, "Picking", {.at = {0, -130}, .size = {0, 260}, .anchor = anchor::top, .stretch = Stretch::Width});
    blocker.Add<Gradient>(WithAlpha(kit::dim, 0.7f), WithAlpha(kit::dim, 0));
    blocker.Add<Touchable>();
    return blocker;
}

Object& AddSlide(Object& layer, const char* textKey, float y, kit::RibbonHue hue) {
    Object& slide = HiddenGroup(layer, textKey, {.at = {0, y}}, Reveal::pop);
    kit::Ribbon(slide, Localize(textKey), {.size = {640, 0}}, hue);
    kit::Twinkles(slide, {.size = {640, 170}}, 8);
    return slide;
}

// The opened and completed slides share the height 300 and would cover each other if shown
// together. The new game's slide is 160 lower, so it can accompany either of them.
void AddNotices(Object& layer, scLobby& lobby, scHousingMgr& house) {
    Eff::AddEffects(layer);
    house.gSlide_Open = AddSlide(layer, "HouseRoomOpened", 300, kit::RibbonHue::Coral);
    house.gSlide_Comp = AddSlide(layer, "HouseRoomComplete", 300, kit::RibbonHue::Coral);
    kit::Confetti(*house.gSlide_Comp);
    house.gSlide_NewGameOpen = AddSlide(layer, "HouseGameOpened", 140, kit::RibbonHue::Teal);
    house.gSlide_SwapRefused = HiddenGroup(layer, "SwapRefused", {.at = {0, 60}}, Reveal::pop);
    AddHint(*house.gSlide_SwapRefused, "HouseSwapRefused", {});

    // This bar is for changes between groups of pages, unlike the house's gLoading below, which is
    // a cover.
    lobby.gLoading = HiddenGroup(layer, "PageLoading", {.at = {0, 340}, .anchor = anchor::bottom});
    lobby.imgLoading = kit::ProgressBar(*lobby.gLoading, {.size = {220, 22}});

    // Starts shown, unlike the slides, so that it covers the lobby from the first frame until it
    // is hidden.
    house.gLoading = Group(layer, "Loading");
    house.gLoading->Add<Fill>(Rgb(0xCBEBFC));
}

} // namespace

void LayOutLobby(Object& screen) {
    auto& badges = screen.Add<scAlarmMgr>();
    auto& house = screen.Add<scHousingMgr>();
    auto& lobby = screen.Add<scLobby>();
    // Whichever value a debug command sets, all three balances are written again; the name is
    // ignored.
    QF::Debug::valueSet.Connect(lobby, [&lobby](std::string_view) { lobby.SetBalances(); });

    LayOutMansion(screen, house);
    Object& hud = kit::Layer(screen, "Hud");
    Object& notices = kit::Layer(screen, "Notices", noticeDepth);
    AddNotices(notices, lobby, house);
    lobby.gBottomMainBtns = AddOverviewButtons(hud, lobby, house, badges);
    lobby.gBottomRoomBtns = AddRoomButtons(hud, notices, lobby, house);
    // Added after the overview and room buttons so that the open side menu lies over them.
    lobby.gTopBtns = AddTopBar(hud, lobby, {MenuLink::Achievements, MenuLink::Collection});
    // Has to follow the top bar, since it must lie over the bar to keep touches from it.
    house.gSwitchBlocker = AddPickingBlocker(hud);
    lobby.gBottomPhotoBtns = AddPhotoButtons(hud, house);
    Tuto::AddTutorial(screen);
}

} // namespace Common::NewLobby
