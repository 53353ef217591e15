/*
 * Builds the objects of the achievements screen and of one card, and hands pointers to them to the
 * components that run them. LayOutAchievements makes the board, the category menu and the top bar
 * for scAhievementMgr. LayOutAchievementCard makes a card with its texts still blank, and
 * scAhievementSlot::SetSlot later fills them and picks which reward face to show. A pointer that
 * the components use has to be set here first, since they use them without a null check.
 */
#include "framework/kit/kit.h"
#include "global/global.h"
#include "housing/achievements/achievement_screen.h"
#include "housing/common/reveal.h"
#include "housing/common/widgets.h"

namespace Common::Ahievement {

using namespace engine;
using namespace housing;

namespace {

// Used for the card's place on the board and for its visible face, so the two stay the same size.
constexpr Vec2 cardSize{644, 114};
constexpr Vec2 categoryBar{420, 88};

// Stacks every reward face on one spot: a claim button and a waiting well for coins, the same pair
// for cash, and the done badge. SetSlot keeps at most one of them active, which is why they can
// overlap.
void AddRewards(Object& card, scAhievementSlot& slot) {
    const Place place{.at = {-92, 2}, .size = {154, 80}, .anchor = anchor::right};
    for (const int cash : {0, 1}) {
        const char* icon = cash ? "icons/cash" : "icons/coin";
        const PriceButton claim = AddPriceButton(card, icon, place, kit::Hue::Gold);
        claim.button.Bind("TouchReward", slot, &scAhievementSlot::TouchReward);
        kit::Twinkles(*claim.button.object, fillParent, 2);
        // Adding cash, 0 or 1, to the base index relies on the cash entry directly following the
        // coin entry in both arrays. SetSlot computes its index in the same way, so the order of
        // those constants must hold.
        slot.gBtns[scAhievementSlot::claimCoins + cash] = claim.button.object;
        slot.tReward[scAhievementSlot::claimCoins + cash] = claim.amount;

        Object& promise = kit::Well(card, place);
        kit::Icon(promise, icon, {.at = {-38, 0}, .size = {48, 48}});
        slot.gBtns[scAhievementSlot::awaitCoins + cash] = promise;
        slot.tReward[scAhievementSlot::awaitCoins + cash] =
            kit::Label(promise, "", {.at = {28, 0}, .size = {76, 40}}, kit::secondaryText.Sized(32));
    }
    // TouchReward also takes this badge's position as the starting point of the sparkles and
    // flying icons, so it must exist even while it is hidden.
    slot.gDone = kit::Icon(card, "ui/badge_check", place).object;
}

// Makes the two states of the category menu at the same place: the closed bar, and the list that
// replaces it when open. ShowCategories switches between them.
void AddCategories(Object& layer, scAhievementMgr& screen) {
    const Place place{.at = {0, galleryTabsY}, .anchor = anchor::top};
    const Place name{.at = {0, 2}, .size = {280, 50}};
    screen.gCategoryMain = Group(layer, "Category", place);
    Object& face = kit::Face(kit::TextButton(*screen.gCategoryMain, "", {.size = categoryBar}, {.hue = kit::Hue::Sky})
                                 .Bind("TouchCategory", screen, &scAhievementMgr::TouchCategory));
    screen.tCategoryName = kit::Label(face, "", name, kit::ButtonText(kit::Hue::Sky, 36));
    kit::Icon(face, "house/arrow", {.at = {-46, 0}, .size = {30, 38}, .anchor = anchor::right}).object->rotation.z =
        -90;

    // Counts the kinds from 0 to REWARDAD plus one entry for all of them. Row i stands for kind i
    // - 1, so row 0 gives -1 and the last row gives REWARDAD. A kind added after REWARDAD needs
    // this bound moved and a name in ACHIEVEMENT_TYPE_NAME.
    constexpr int categories = static_cast<int>(AchievementKind::REWARDAD) + 2;
    // One pitch for the heading, one for each category, and 30 to spare at the edges.
    constexpr float pitch = 92, height = (categories + 1) * pitch + 30;
    Object& list = HiddenGroup(layer, "Categories", place, Reveal::pop);
    screen.gCategoryScroll = list;
    // Moving the centre down by half the height keeps the top edge at 52, however many categories
    // there are.
    kit::Panel(list, {.at = {0, 52 - height / 2}, .size = {categoryBar.x + 40, height}});
    screen.tCategoryNameScroll = kit::Label(list, "", name, kit::headingText.Sized(36));
    for (int i = 0; i < categories; ++i) {
        kit::TextButton(list, Localize(DEFINE::ACHIEVEMENT_TYPE_NAME[i]),
                        {.at = {0, 6 - pitch * (i + 1)}, .size = categoryBar - Vec2(30, 4)}, {.hue = kit::Hue::Sky})
            .Bind("TouchSelectCategory", screen, &scAhievementMgr::TouchSelectCategory, AchievementKind(i - 1));
    }
}

} // namespace

// Puts each card at the centre of one of chains.size() equal bands between anchor 1 at the top and
// -1 at the bottom. With five chains, position 0 would get 1 - 1/5 = 0.8 and position 4 would get
// 1 - 9/5 = -0.8.
Place AchievementCardPlace(int position) {
    // Spread evenly over the board, however tall the stage is.
    return {.size = cardSize, .anchor = {0, 1 - (2.f * position + 1) / chains.size()}};
}

// The slot component goes on root and not on the inner card, because BuildCards asks the loaded
// object itself for it.
void LayOutAchievementCard(Object& root) {
    auto& slot = root.Add<scAhievementSlot>();
    Object& card = kit::Card(root, {.size = cardSize});
    Object& plate = card.Child("Plate", {.at = {60, 2}, .size = {86, 86}, .anchor = anchor::left});
    plate.Add<Fill>(Rgb(0xBFE2FA), 26);
    slot.imgIcon = kit::Icon(plate, "icons/trophy", {.size = {64, 64}});

    slot.tDescription =
        kit::Label(card, "", {.at = {-32, 24}, .size = {344, 36}}, kit::bodyText.Sized(26).Aligned(Align::Left));
    slot.imgProgress = kit::ProgressBar(card, {.at = {-34, -16}, .size = {340, 30}}, "ui/bar_gold");
    slot.tProgress = kit::Label(card, "", {.at = {-34, -15}, .size = {300, 26}}, kit::bodyText.Sized(22));
    AddRewards(card, slot);
}

void LayOutAchievements(Object& screen) {
    auto& achievements = screen.Add<scAhievementMgr>();
    Object& layer = LayOutGallery(screen, achievements, "LobbyAwards", "mascots/hedgehog");
    // The cards get a parent of their own inside the panel, because BuildCards destroys all
    // children of gSlotParent and must not take the panel's own parts with them.
    achievements.gSlotParent =
        kit::Panel(layer, galleryBoard).Child("Cards", {.at = {0, 2}, .size = {0, -52}, .stretch = Stretch::Both});
    achievements.gLoading = layer.HiddenChild("Loading");
    kit::Icon(*achievements.gLoading, "icons/trophy", {.size = {120, 120}});
    AddCategories(layer, achievements);
    AddTopBar(layer, achievements, {MenuLink::Collection});
}

} // namespace Common::Ahievement
