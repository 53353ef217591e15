/*
 * Builds the game list dialog as a column of rows, one for each entry of DEFINE::GameTypeOrder.
 * Each row object carries a PopupGameNewListItem and gets two complete looks, open and locked,
 * laid over the same area. The roots of both looks and the parts that change are stored in the
 * item's fields, with their texts left empty, and the buttons call back into the item. No progress
 * or star count is read here.
 */
#include "framework/kit/kit.h"
#include "global/global.h"
#include "popups/game_list/game_list.h"
#include "popups/games/game_table.h"

namespace Common::Popup {

using namespace engine;
using namespace kit;

namespace {

constexpr Vec2 rowSize{620, 140};
constexpr float rowPitch = 150;
constexpr Place tilePlace{.at = {-238, 2}, .size = {116, 121}};
constexpr Place namePlace{.at = {-28, 27}, .size = {272, 46}};
constexpr TextStyle nameStyle = headingText.Sized(38).Aligned(Align::Left);

void AddOpenLook(PopupGameNewListItem& item, const GameRow& game, int order) {
    Object& card = Card(*item.object, {.size = rowSize});
    Object& effect = card.HiddenChild("UnlockEffect", fillParent);
    effect.Child("Rim", {.size = {10, 10}, .stretch = Stretch::Both}).Add<Fill>(gold, 34);
    effect.Child("Shine", {.size = {-2, -2}, .stretch = Stretch::Both}).Add<Fill>(Rgb(0xFFF6CF), 28);
    Twinkles(effect, {.size = rowSize}, 9).order = 1;
    Icon(card, game.tile, tilePlace);
    Label(card, std::string(NameOf(game.type)), namePlace, nameStyle);
    item._progress = ProgressBar(card, {.at = {-82, -24}, .size = {164, 26}});
    item._level = Label(card, "", {.at = {66, -24}, .size = {112, 30}}, secondaryText.Aligned(Align::Left));
    // The binding name carries the order, such as TouchGoLevel:3, so the rows' buttons can be told
    // apart.
    TextButton(card, Localize("Games_Play"), {.at = {212, 2}, .size = {164, 96}})
        .Bind(fmt::format("TouchGoLevel:{}", order), item, [&item] { item.TouchGoLevel(); });
    item._unlockedUI = card;
    item._unlockEffect = effect;
}

void AddLockedLook(PopupGameNewListItem& item, const GameRow& game, int order) {
    Object& well = Well(*item.object, {.size = rowSize});
    // The well itself is the button, so a touch anywhere on the locked look counts, while the open
    // look binds only its play button.
    MakeButton(well).Bind(fmt::format("TouchLock:{}", order), item, [&item] { item.TouchLock(); });
    Image& tile = Icon(well, game.tile, tilePlace);
    tile.color = Rgb(0xC8BCC0);
    // The badge is a child of the tile, so its place is measured from the tile and not from the
    // row.
    Icon(*tile.object, "ui/badge_locked", {.at = {42, -38}});
    Label(well, std::string(NameOf(game.type)), namePlace, nameStyle.Colored(Rgb(0x9A8270)));
    Label(well, Localize("Games_Locked"), {.at = {-28, -24}, .size = {272, 32}}, secondaryText.Aligned(Align::Left));
    Object& pill = *Icon(well, "ui/pill", {.at = {212, 4}, .size = {156, 76}}).object;
    Icon(pill, "icons/star", {.at = {-36, 0}, .size = {58, 58}});
    item._requiredStarText = Label(pill, "", {.at = {30, 0}, .size = {70, 46}}, headingText);
    item._lockedUI = well;
}

} // namespace

void LayOutGameList(Object& root) {
    auto& list = root.Add<PopupGameNew>();
    Object& panel = Dialog(root, {.title = Localize("Games_Title"), .size = {676, 1020}, .at = {0, 10}});
    CloseButton(panel).Bind("TouchClose", list, &PopupGameNew::TouchClose);
    for (int order = 0; order < std::ssize(DEFINE::GameTypeOrder); ++order) {
        const GameRow& game = RowOf(DEFINE::GameTypeOrder[order]);
        // Rows run downwards from y 350: order 0 sits at 350 and order 5 at 350 - 5 * 150 = -400.
        // With rows 140 high, the pitch leaves a gap of 10.
        auto& item = panel.Child("Row", {.at = {0, 350 - order * rowPitch}}).Add<PopupGameNewListItem>();
        AddOpenLook(item, game, order);
        AddLockedLook(item, game, order);
        // Pushed in loop order, so _gameListItems[i] is the row of GameTypeOrder[i].
        list._gameListItems.push_back(item);
    }
}

} // namespace Common::Popup
