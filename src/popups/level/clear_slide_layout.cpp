/*
 * Builds the objects of the slide for a won level and hands the slide component the texts, buttons
 * and effects that it drives later. LayOutClearSlide adds the component first, because the helpers
 * bind its handlers and fill its fields while they build. Two small components then work at run
 * time: CoinFlight starts when its hidden object is activated and reports landings back to the
 * slide, and CloseRanks refits the panel to the buttons still shown.
 */
#include "framework/kit/kit.h"
#include "popups/level/clear_slide.h"

namespace Common::Popup {

using namespace engine;
using namespace kit;

namespace {

// The height at which the ribbon sits; the panel's top edge, the mascot, the rays and the confetti
// are all placed from it.
constexpr float ribbonY = 190;
// Shared by the reward's well, the triple button and the row below it, so that their edges line
// up.
constexpr float rowWidth = 540;

// Throws coins from the reward to the slide's purse when it is shown, and has the purse count up as they land.
class CoinFlight : public Component {
public:
    CoinFlight(PopupLevelClear& slide, Object& from, Object& to, int count)
        : slide(slide), from(from), to(to), count(count) {}
    void OnEnable() override {
        // Both ends are measured when the effect is shown, not when it is built, because the panel
        // may have moved since. ToLocal puts them in the space of this object, which the icons fly
        // in.
        const auto here = [this](const Object& other) { return Vec2(object->ToLocal(other.WorldPosition())); };
        // The callback keeps its own copy of the reference, not this component, and tests it each
        // time, so a coin that lands after the slide is gone changes nothing.
        FlyIcons(*object, "icons/coin", here(*from), here(*to), count, [slide = slide](float share) {
            if (slide) slide->ShowLanded(share);
        });
    }

private:
    Ref<PopupLevelClear> slide;
    Ref<Object> from, to;
    int count;
};

// Closes the gaps that hidden buttons leave in the panel.
class CloseRanks : public Component {
public:
    CloseRanks(PopupLevelClear& slide, Object& next) : slide(slide), next(next) {}
    void LateUpdate() override {
        // With the home button shown, the next button gets x = 65 and width 410, the figures of
        // AddChoices; without it, x = 0 and width 540. Moving by half the room keeps the right
        // edge at 270 in both cases.
        const float homeRoom = slide->_homeButton->IsActiveSelf() ? 130 : 0;
        next->position.x = homeRoom / 2;
        next->size.x = rowWidth - homeRoom;
        object->size.y = slide->_rewardAdButton->IsActiveSelf() ? 620 : 480;
        // Keeps the top edge at ribbonY while the height changes: 620 puts the middle at -120, 480
        // puts it at -50. Done in every LateUpdate, so whoever hides a button need not tell the
        // panel.
        object->position.y = ribbonY - object->size.y / 2;
    }

private:
    Ref<PopupLevelClear> slide;
    Ref<Object> next;
};

// Returns the pile of coins, because both flights start from it.
Object& AddReward(Object& panel, PopupLevelClear& slide) {
    Object& well = Well(panel, {.at = {0, -200}, .size = {rowWidth, 214}, .anchor = anchor::top});
    Object& pile = *Icon(well, "icons/coin_pile_large", {.at = {-135, 0}, .size = {215, 180}}).object;
    Twinkles(pile, {.size = {210, 160}}, 4);
    Label(well, Localize("Clear_Reward"), {.at = {122, 56}, .size = {240, 36}}, secondaryText.Sized(30));
    slide._rewardCoinAmountText = Label(well, "+0", {.at = {122, -18}, .size = {250, 100}}, rewardText);
    slide._rewardCoinAmountText->object->Add<PulseOnChange>();
    return pile;
}

void AddTripleButton(Object& panel, PopupLevelClear& slide) {
    Button& triple = TextButton(panel, "", {.at = {0, 228}, .size = {rowWidth, 118}, .anchor = anchor::bottom},
                                {.hue = Hue::Gold, .icon = "icons/video"})
                         .Bind("TouchRewarded", slide, &PopupLevelClear::TouchRewarded);
    Icon(Face(triple), "icons/coin", {.at = {-66, 0}, .size = {68, 68}});
    slide._rewardAdCoinAmountText =
        Label(Face(triple), "+0", {.at = {76, 2}, .size = {200, 66}}, ButtonText(Hue::Gold, 54).Aligned(Align::Left));
    // The parent is animated so that the badge swells together with its words.
    Breathe(*Badge(*triple.object, "×3", {.at = {-22, -12}, .anchor = anchor::topRight}, "ui/badge_multiplier")
                 .object->Parent(),
            0.04f, 1.2f);
    slide._rewardAdButton = triple.object;
}

void AddChoices(Object& panel, PopupLevelClear& slide) {
    AddTripleButton(panel, slide);
    slide._homeButton = IconButton(panel, "icons/home_white",
                                   {.at = {-214, 94}, .size = {112, 110}, .anchor = anchor::bottom}, Hue::Sky)
                            .Bind("TouchHome", slide, &PopupLevelClear::TouchHome)
                            .object;
    Button& next =
        TextButton(panel, Localize("Clear_Next"), {.at = {65, 94}, .size = {410, 110}, .anchor = anchor::bottom})
            .Bind("TouchNext", slide, &PopupLevelClear::TouchNext);
    Icon(Face(next), "icons/play", {.at = {-60, 0}, .size = {36, 40}, .anchor = anchor::right});
    // Needs both _homeButton and _rewardAdButton, which it reads without a test in each
    // LateUpdate; they are set above.
    panel.Add<CloseRanks>(slide, *next.object);
}

} // namespace

void LayOutClearSlide(Object& root) {
    auto& slide = root.Add<PopupLevelClear>();
    Rays(root, {.at = {0, ribbonY + 140}, .size = {860, 860}});
    Confetti(root, {.at = {0, ribbonY + 60}});
    // Added before the panel, so that the mascot rises from behind the ribbon.
    Bob(AddResultMascot(root, ribbonY), 8, 1.1f);
    Object& panel = Panel(root, {.at = {0, ribbonY - 310}, .size = {620, 620}});
    slide.title = Ribbon(panel, "", {.size = {590, 0}, .anchor = anchor::top});
    Object& pile = AddReward(panel, slide);
    AddChoices(panel, slide);

    slide._userCoinAmountText = Pill(root.Child("Corner", fillStage), "icons/coin",
                                     {.at = {-margin - 120, -46}, .size = {240, 64}, .anchor = anchor::topRight});
    // The coins aim at the first child of the pill, found through the parent of its text. If Pill
    // added its children in another order, the target would change.
    Object& purse = *slide._userCoinAmountText->object->Parent()->Children().front();
    // Hidden until a reward is paid, since activating the object is what throws the coins. The 10
    // and 26 are icons in the air, not the amount: the slide is told only the share that has
    // landed.
    slide._normalCoinEffect = root.HiddenChild("Coins").Add<CoinFlight>(slide, pile, purse, 10).object;
    slide._rewardAdCoinEffect = root.HiddenChild("TripleCoins").Add<CoinFlight>(slide, pile, purse, 26).object;

    AddAdFreeOffer(slide, panel);
    const Notice notReady = AdNotReadyNotice(root);
    notReady.ok.Bind("TouchCloseNotReady", slide, &PopupLevelClear::TouchCloseNotReady);
    slide._notReadyPopup = notReady.object;
}

} // namespace Common::Popup
