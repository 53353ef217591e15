/*
 * Builds the buttons of the lobby's overview and connects them to the lobby, the house manager and
 * the badges. The pieces that come and go are stored in those three objects, which show or hide
 * them later. Everything hangs under one hidden group, so showing that group reveals the overview,
 * while pieces with their own hidden state stay out of sight until they are shown themselves.
 */
#include "housing/lobby/dock_layout.h"

#include "framework/kit/kit.h"
#include "global/global.h"
#include "housing/common/widgets.h"

namespace Common::NewLobby {

using namespace engine;
using namespace housing;

namespace {

constexpr float dockHeight = 166; // To the top of the Play button's arch.

// Keeps its object above the banner, or at the bottom of the stage once advertisements are gone.
class AboveBanner : public Component {
public:
    // Placed at once on enabling, so the dock does not wait for the next update to reach its
    // height. Updating afterwards lets it drop when bAdFree changes while the lobby is open.
    void OnEnable() override { Update(); }
    void Update() override { object->position.y = GLOBAL::bAdFree ? 0 : kit::bannerHeight; }
};

// The text key doubles as the name of the object.
Button& AddDockButton(Object& parent, std::string_view icon, const char* textKey, float x) {
    Object& item = parent.Child(textKey, {.at = {x, 64}, .size = {108, 116}});
    kit::Icon(item, icon, {.at = {0, 16}, .size = {78, 78}});
    kit::Label(item, Localize(textKey), {.at = {0, -40}, .size = {116, 28}}, kit::bodyText.Sized(22));
    return kit::MakeButton(item);
}

Button& AddShortcut(Object& parent, std::string_view icon, const char* textKey) {
    Button& button = kit::IconButton(parent, icon, {.size = {84, 88}});
    // The icon is the last child of the button's face. It is made smaller to leave room for the
    // caption across the lower edge.
    kit::Face(button).Children().back()->size = {62, 62};
    kit::Label(*button.object, Localize(textKey), {.at = {0, -46}, .size = {104, 30}}, kit::Outlined(22));
    return button;
}

Object& AddCallout(Object& parent, const char* textKey, const Place& place) {
    Object& callout = HiddenGroup(parent, textKey, place, Reveal::pop);
    Object& board = Balloon(callout, {.size = {206, 68}});
    kit::Label(board, Localize(textKey), {.at = {0, 3}, .size = {178, 40}},
               kit::bodyText.Sized(30).Colored(kit::coral));
    kit::Bob(board, 5, 1);
    return callout;
}

void AddPageDots(Object& dock, scHousingMgr& house) {
    house.gNaniAll = Group(dock, "PageDots", {.at = {0, dockHeight + 26}, .size = {104, 32}});
    house.gNaniAll->Add<Fill>(WithAlpha(kit::cocoa, 0.66f), 16);
    // Runs for as many pages as gNavi has entries. The offsets -28, 0, 28 centre the row for three
    // pages; another number of pages needs a new offset and strip width.
    for (int page = 0; house.gNavi.Has(page); ++page) {
        Object& dot = house.gNaniAll->Child("Dot", {.at = {28.f * (page - 1), 0}, .size = {13, 13}});
        dot.Add<Fill>(WithAlpha(white, 0.5f), 7);
        // The light is wider than the dot, 19 against 13, and so covers it when shown.
        house.gNavi[page] = HiddenGroup(dot, "Light", {.size = {19, 19}}, Reveal::pop);
        house.gNavi[page]->Add<Fill>(white, 10);
    }
}

void AddPageArrows(Object& dock, scLobby& lobby, scHousingMgr& house) {
    // 0 is the arrow back at x -316 and 1 the arrow onward at 316.
    for (const int onward : {0, 1}) {
        const float side = onward ? 1 : -1;
        house.gNaviBtns[onward] = HiddenGroup(dock, "PageArrow", {.at = {side * 316, dockHeight + 40}}, Reveal::pop);
        Object& disc = Disc(*house.gNaviBtns[onward], "house/disc_sky", "house/arrow", {.size = {92, 92}});
        // Only the icon is mirrored, with a scale of -1 for the way back, so the plate under it
        // keeps its look.
        disc.Children().front()->scale.x = side;
        Button& button = kit::MakeButton(disc);
        if (onward) button.Bind("TouchNextPage", lobby, &scLobby::TouchNextPage);
        if (!onward) button.Bind("TouchPrePage", lobby, &scLobby::TouchPrePage);
    }
}

// Play and Done have the same place and size, because one stands in for the other while rooms are
// being swapped; Done starts hidden. The two badges are children of the Play group and disappear
// with it.
void AddPlayButton(Object& dock, scLobby& lobby, scHousingMgr& house, scAlarmMgr& badges) {
    const Place place{.at = {0, 86}}, face{.size = {250, 116}};
    house.gPlayBtn = Group(dock, "Play", place, Reveal::pop);
    kit::TextButton(*house.gPlayBtn, Localize("LobbyPlay"), face, {.icon = "icons/play"})
        .Bind("TouchGame", lobby, &scLobby::TouchGame);
    badges.gPlay = AlertBadge(*house.gPlayBtn, {.at = {112, 50}});
    badges.gCoin = HiddenGroup(*house.gPlayBtn, "LowCoins", {.at = {-108, 54}}, Reveal::pop);
    kit::Bob(*kit::Icon(*badges.gCoin, "icons/coin_pile_small", {.size = {70, 56}}).object, 4, 1.2f);

    house.gSwitchBtn = HiddenGroup(dock, "Swapping", place, Reveal::pop);
    kit::TextButton(*house.gSwitchBtn, Localize("LobbyDone"), face, {.hue = kit::Hue::Sky, .icon = "icons/check"})
        .Bind("TouchSwitchMode", house, &scHousingMgr::TouchSwitchMode);
    AddHint(*house.gSwitchBtn, "HouseSwapHint", {.at = {0, 166}});
}

void AddDock(Object& parent, scLobby& lobby, scHousingMgr& house, scAlarmMgr& badges) {
    Object& dock = parent.Child("Dock", {.anchor = anchor::bottom});
    dock.Add<AboveBanner>();
    // Centred at 16 and 300 tall, the picture ends at 166, which is dockHeight, and reaches 134
    // below the dock's origin to fill the space behind the banner.
    kit::Icon(dock, "house/dock", {.at = {0, dockHeight - 150}, .size = {750, 300}});
    dock.Child("Board", {.at = {0, 15}, .size = {750, 240}}).Add<Touchable>();

    Object& row = Group(dock, "Row", {});
    // gHomeBtn is the whole row, so the house manager can put away all four side buttons at once.
    // The photo button has a group of its own within it and can be hidden separately.
    house.gHomeBtn = row;
    AddDockButton(row, "icons/shop", "LobbyShop", -310).Bind("TouchCashShop", lobby, &scLobby::TouchCashShop);
    Button& collection =
        AddDockButton(row, "icons/collection", "LobbyCollection", -198).Bind("TouchShop", lobby, &scLobby::TouchShop);
    badges.gCollection = AlertBadge(*collection.object, {.at = {34, 46}});
    AddDockButton(row, "icons/swap", "LobbySwap", 198).Bind("TouchSwitchMode", house, &scHousingMgr::TouchSwitchMode);
    house.gCamera = Group(row, "Camera", {});
    AddDockButton(*house.gCamera, "icons/photo", "LobbyPhoto", 310).Bind("TouchCamera", lobby, &scLobby::TouchCamera);

    AddPlayButton(dock, lobby, house, badges);
    AddPageDots(dock, house);
    AddPageArrows(dock, lobby, house);
    house.gNotiNewGame = AddCallout(dock, "HouseNewGame", {.at = {0, dockHeight + 44}});
    // Stands above the onward arrow, at y 298 against 206. The hand is a child of the callout, so
    // the two appear and vanish together.
    house.gNotiNewHouse = AddCallout(dock, "HouseNewHouse", {.at = {260, dockHeight + 132}});
    kit::HintHand(*house.gNotiNewHouse, {.at = {-20, -66}}, {-150, 0}).SetScale(0.7f);
}

} // namespace

Object& AddHint(Object& parent, const char* textKey, const Place& place) {
    Object& strip = parent.Child("Hint", place);
    // Replaces whatever size `place` carries; callers choose only where the strip goes.
    strip.size = {520, 56};
    strip.Add<Fill>(kit::dim, 28);
    kit::Label(strip, Localize(textKey), {.size = {480, 40}}, {.size = 28});
    return strip;
}

Object& AddOverviewButtons(Object& hud, scLobby& lobby, scHousingMgr& house, scAlarmMgr& badges) {
    Object& group = HiddenGroup(hud, "Overview");
    AddDock(group, lobby, house, badges);

    Object& awards = group.Child("Awards", {.at = {62, -160}, .anchor = anchor::topLeft});
    AddShortcut(awards, "icons/trophy", "LobbyAwards").Bind("TouchAchive", lobby, &scLobby::TouchAchive);
    badges.gAchive = AlertBadge(awards, {.at = {36, 38}});

    // Hidden on its own account as well as through the group, since it depends on whether a bonus
    // is due.
    lobby.gDailyBtn = HiddenGroup(group, "Daily", {.at = {168, -160}, .anchor = anchor::topLeft}, Reveal::pop);
    AddShortcut(*lobby.gDailyBtn, "icons/daily", "LobbyDaily")
        .Bind("TouchDailyBonus", lobby, &scLobby::TouchDailyBonus);
    // AlertBadge comes hidden. This one can be shown for good, because the button around it
    // appears only when there is something to collect.
    Show(AlertBadge(*lobby.gDailyBtn, {.at = {36, 38}}));
    return group;
}

} // namespace Common::NewLobby
