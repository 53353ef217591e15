/*
 * Runs the achievements screen: it fills the cards, pays claimed rewards and handles the category
 * menu. Switching to the screen calls Init, which resets the menu and rebuilds one card per entry
 * of chains. Each card shows the current step of its chain from the counters in AchievementMgr,
 * and keeps that step in shown for a later claim. A claim goes from the card to AchievementMgr,
 * whose rewardPaid signal updates the balances, and the card is then refreshed.
 */
#include "housing/achievements/achievement_screen.h"

#include "engine/render/view.h"
#include "engine/text/localization.h"
#include "framework/achievements/achievement_manager.h"
#include "framework/framework.h"
#include "framework/kit/motion.h"
#include "housing/lobby/badges.h"

namespace Common::Ahievement {

using QF::Manager::AchievementMgr;

namespace {

// Chooses between two currencies: whatever is not COIN is shown and celebrated as cash.
bool PaysCoins(int row) {
    return DEFINE::ACHIEVEMENT_REWARDTYPE[row] == DEFINE::ACHIEVEMENT_EARNTYPE::COIN;
}

} // namespace

// Can be called again on the same card, since it sets every text and the state of every reward
// face anew. TouchReward claims what is stored in shown here, so the card and the claim refer to
// the same step.
void scAhievementSlot::SetSlot(int position) {
    iIdx = position;
    shown = CurrentStep(chains[position]);
    const auto [kind, subKind, row, step] = shown;
    const AchievementMgr& counters = *AchievementMgr::Inst;
    const int count = counters.AchievementList[kind][subKind][step], threshold = DEFINE::ACHIEVEMENT_CLEAR[row][step];

    imgIcon->SetArt(chains[position].sIconName);
    const int iTempIdx = DEFINE::AchievementTextNumber(row, step);
    tDescription->SetText(engine::Localize(fmt::format("Achievement_{:03}_Des", iTempIdx)));
    tProgress->SetText(fmt::format("{}/{}", count, threshold));
    // The cast keeps the fraction: 3 of 10 fills 0.3 of the bar, where integer division would give
    // 0. The threshold must not be 0.
    imgProgress->fillAmount = static_cast<float>(count) / threshold;

    const bool cleared = counters.AchievementClear[kind][subKind][step];
    const bool done = cleared && counters.AchievementGet[kind][subKind][step];
    // A cleared step that pays cash gives claimCoins + 1, and an uncleared one that pays coins
    // gives awaitCoins. Once the reward has been taken, the loop below turns all the faces off and
    // the badge shows instead.
    const int iBtnIdx = (cleared ? claimCoins : awaitCoins) + (PaysCoins(row) ? 0 : 1);
    for (int i = 0; i < buttonCount; ++i) gBtns[i]->SetActive(!done && i == iBtnIdx);
    gDone->SetActive(done);
    tReward[iBtnIdx]->SetText(std::to_string(DEFINE::ACHIEVEMENT_REWARD[row][step]));
    // Putting the position in the name tells the cards' buttons apart, as in "TouchReward:3". A
    // face without a button is skipped.
    if (auto* claim = gBtns[iBtnIdx]->Get<engine::Button>()) claim->name = fmt::format("TouchReward:{}", position);
}

void scAhievementSlot::TouchReward() {
    if (GLOBAL::bPopupShow) return;
    SoundMgr::SFX(SOUND::Popup_GetAnimal);
    // Comes before the claim and the refresh, while shown still holds the step being paid;
    // RefreshList may move the card on to another one.
    scAhievementMgr::Inst->Celebrate(engine::StagePoint(*gDone), PaysCoins(shown.row));
    AchievementMgr::Inst->GetAchievement(shown.kind, shown.row, shown.step, shown.subKind);
    scAhievementMgr::Inst->RefreshList(iIdx);
}

void scAhievementMgr::Awake() {
    Inst = this;
    AchievementMgr::rewardPaid.Connect(*this, [this](auto) {
        SetBalances();
        // Passing false keeps the existing cards. A rebuild here would destroy them all, including
        // one whose TouchReward is still running if its claim raised the signal.
        SetAchievementSlots(false);
    });
    SceneHandler::switched.Connect(*this, [this](DEFINE::SCENE screen) {
        if (screen == DEFINE::SCENE::ACHIEVEMENT) Init();
    });
}

void scAhievementMgr::Init() {
    ShowCategories(false);
    SetBalances();
    // Calls SetCategory directly, because TouchSelectCategory would skip the rebuild when the
    // category is already ALL.
    SetCategory(AchievementKind::ALL);
    PaintWall();
}

void scAhievementMgr::SetAchievementSlots(bool rebuild) {
    gLoading->SetActive(true);
    if (rebuild) BuildCards();
    gLoading->SetActive(false);
}

// Replaces all the cards, so pointers to the old slots must not be kept. Each slot is stored in
// gAhievementSlot before RefreshList is called for its position. The delay grows by 0.025 per
// card, so position 4 gets 0.1.
void scAhievementMgr::BuildCards() {
    gSlotParent->DestroyChildren();
    for (int position = 0; chains.Has(position); ++position) {
        engine::Object& card = *Utils::LoadPrefab(*gSlotParent, scAhievementSlot::templatePath);
        card.SetPlace(AchievementCardPlace(position));
        card.Add<kit::PopIn>(0.025f * position);
        gAhievementSlot[position] = card.Get<scAhievementSlot>();
        RefreshList(position);
    }
}

// Finds the target from the balance label: its parent is the pill, and the icons fly to the pill's
// first child. The pill must therefore have a child, and reordering its children moves the target.
void scAhievementMgr::Celebrate(engine::Vec2 from, bool coins) {
    const engine::Object& pill = *(coins ? tCoin : tCash)->object->Parent();
    engine::Object& layer = *pill.GetInParents<engine::Canvas>()->object;
    kit::SparkleBurst(layer, {from, 0});
    kit::FlyIcons(layer, coins ? "icons/coin" : "icons/cash", from, engine::StagePoint(*pill.Children().front()), 6);
}

void scAhievementMgr::SetCategory(AchievementKind category) {
    type = category;
    // The names start with the entry for all kinds, so each kind's name is one place after its
    // value.
    tCategoryName->SetText(engine::Localize(DEFINE::ACHIEVEMENT_TYPE_NAME[static_cast<int>(category) + 1]));
    SetAchievementSlots(true);
}

void scAhievementMgr::ShowCategories(bool bCategoryopen) {
    housing::Show(*gCategoryScroll, bCategoryopen);
    housing::Show(*gCategoryMain, !bCategoryopen);
}

void scAhievementMgr::TouchCategory() {
    if (GLOBAL::bPopupShow) return;
    // The list covers the bar, so its heading repeats the category that is now chosen.
    tCategoryNameScroll->SetText(tCategoryName->GetText());
    ShowCategories(true);
}

void scAhievementMgr::TouchSelectCategory(AchievementKind category) {
    if (GLOBAL::bPopupShow) return;
    ShowCategories(false);
    // Picking the current category just closes the list and leaves the cards alone.
    if (category != type) SetCategory(category);
}

void scAhievementMgr::OnLeave() {
    // The alarm is cleared on the way out, so it stays as it was while the player is on the
    // screen.
    scAlarmMgr::Inst->SetAchive(false);
}

} // namespace Common::Ahievement
