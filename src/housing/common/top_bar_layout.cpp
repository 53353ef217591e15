/*
 * Builds the top bar: three balance pills and a folded side menu, with every button bound to a
 * handler of the TopBarScreen passed in. The text and object references the screen needs are
 * written into its fields on the way, so its balance setters and menu have nothing to work on
 * until AddTopBar has run. The menu is added after the pills so that it lies over them when open.
 */
#include "framework/kit/kit.h"
#include "housing/common/reveal.h"
#include "housing/common/top_bar.h"

namespace housing {

using namespace engine;

namespace {

constexpr float rowY = topBarStar.y;

Text& AddPill(Object& bar, std::string_view icon, float x, float width, float endRoom = 0) {
    return kit::Pill(bar, icon, {.at = {x, rowY}, .size = {width, 62}, .anchor = anchor::top}, endRoom);
}

// Each pill is the parent of its text, so the whole pill becomes the button and not just the
// digits. The cash pill keeps 42 units free at its end for the plus badge, and none when it sells
// nothing.
void AddBalances(Object& bar, TopBarScreen& screen, bool sellsCash) {
    screen.tStar = AddPill(bar, "icons/star", topBarStar.x + 55, 154);
    kit::MakeButton(*screen.tStar->object->Parent()).Bind("TouchStar", screen, &TopBarScreen::TouchStar);
    screen.tCoin = AddPill(bar, "icons/coin", -66, 200);
    screen.tCash = AddPill(bar, "icons/cash", 162, 202, sellsCash ? 42 : 0);
    if (!sellsCash) return;
    Object& cashPill = *screen.tCash->object->Parent();
    kit::Icon(cashPill, "ui/badge_plus", {.at = {-28, 1}, .size = {56, 56}, .anchor = anchor::right});
    kit::MakeButton(cashPill).Bind("TouchCashShop", screen, &TopBarScreen::TouchCashShop);
}

void AddSideMenu(Object& bar, TopBarScreen& screen, std::initializer_list<MenuLink> links) {
    SideMenu& menu = screen.sideMenu;
    const Place home{.at = {0, SideMenu::fBtnPositionOriginY}, .size = {82, 86}};
    // The column is shifted by the buttons' own offset: -58 - 42 = -100, so a folded button at y
    // 42 ends up level with the pills at -58.
    Object& column = bar.Child("SideMenu", {.at = {-58, rowY - home.at.y}, .anchor = anchor::topRight});
    // It unrolls from its top edge.
    menu.gSideBg = column.HiddenChild("Back", {.at = {0, home.at.y + 52}});
    menu.gSideBg->scale.y = SideMenu::foldedScale;

    const auto add = [&](std::string_view icon, const char* name, void (TopBarScreen::*handler)()) {
        menu.gSideBtns.push_back(kit::IconButton(column, icon, home).Bind(name, screen, handler).object);
        menu.gSideBtns.back()->SetActive(false);
    };
    // SideMenu::fBtnPositionY has five entries and two go to settings and ranking, so `links` may
    // name at most three screens.
    add("icons/settings", "TouchConfig", &TopBarScreen::TouchConfig);
    for (const MenuLink link : links) {
        if (link == MenuLink::Achievements) add("icons/trophy", "TouchAchive", &TopBarScreen::TouchAchive);
        if (link == MenuLink::Collection) add("icons/collection", "TouchCollection", &TopBarScreen::TouchCollection);
    }
    add("icons/ranking", "TouchRanking", &TopBarScreen::TouchRanking);

    // Reaches from the strip's top to a little below the last button. With four buttons the last
    // is at -352, so the length is 94 + 352 + 54 = 500.
    const float length = menu.gSideBg->position.y - SideMenu::fBtnPositionY[menu.gSideBtns.size() - 1] + 54;
    // Hung half its length below the back, so the back's origin is the strip's top edge and
    // scaling the back folds it upwards.
    Object& strip = menu.gSideBg->Child("Strip", {.at = {0, -length / 2}, .size = {102, length}});
    strip.Add<Fill>(WithAlpha(kit::dim, 0.55f), 36);
    strip.Add<Touchable>();

    const auto addToggle = [&](std::string_view icon, kit::Hue hue) {
        return kit::IconButton(column, icon, home, hue)
            .Bind("TouchSideBtn", screen, &TopBarScreen::TouchSideBtn)
            .object;
    };
    menu.gSideBtn = addToggle("icons/menu", kit::Hue::Sky);
    menu.gCloseBtn = addToggle("icons/close", kit::Hue::Coral);
    menu.gCloseBtn->SetActive(false);
}

} // namespace

Object& AddTopBar(Object& parent, TopBarScreen& screen, std::initializer_list<MenuLink> links, bool sellsCash) {
    Object& bar = Group(parent, "TopBar");
    AddBalances(bar, screen, sellsCash);
    AddSideMenu(bar, screen, links);
    return bar;
}

} // namespace housing
