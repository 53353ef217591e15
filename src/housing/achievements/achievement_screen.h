#pragma once

#include "engine/ui/image.h"
#include "housing/achievements/chains.h"
#include "housing/common/gallery_screen.h"

namespace Common::Ahievement {

// The card of one chain: its current step, the progress towards it and its reward.
class scAhievementSlot : public engine::Component {
public:
    static constexpr const char* templatePath = "Popup/New/Slot_Achievement";
    enum ButtonIndex { claimCoins, claimCash, awaitCoins, awaitCash, buttonCount };

    QF::Global::Table<engine::Ref<engine::Object>, buttonCount> gBtns;
    QF::Global::Table<engine::Ref<engine::Text>, buttonCount> tReward;
    engine::Ref<engine::Object> gDone; // Every step is claimed.
    engine::Ref<engine::Text> tDescription, tProgress;
    engine::Ref<engine::Image> imgProgress, imgIcon;

    void SetSlot(int position);
    void TouchReward();

private:
    int iIdx = 0;
    AchievementStep shown;
};

class scAhievementMgr : public housing::GalleryScreen {
public:
    // Reserved: the heights of a list with a card for every step, by category.
    static constexpr engine::Vec2 ContentSize[7]{{0, 10400}, {0, 2980}, {0, 2980}, {0, 1760}, {0, 1630}, {}, {}};
    static inline engine::Ref<scAhievementMgr> Inst;

    engine::Ref<engine::Object> gSlotParent, gCategoryMain, gCategoryScroll, gLoading;
    engine::Ref<engine::Text> tCategoryName, tCategoryNameScroll;

    void Init();
    void SetAchievementSlots(bool rebuild);
    void RefreshList(int position) { gAhievementSlot[position]->SetSlot(position); }
    void SetAchievementBase() {}
    // Sends a reward from a stage point to its balance.
    void Celebrate(engine::Vec2 from, bool coins);

    void TouchCategory();
    // Every category shows the same seven chains.
    void TouchSelectCategory(AchievementKind category);

    void Awake() override;

private:
    void OnLeave() override;
    void BuildCards();
    void SetCategory(AchievementKind category);
    void ShowCategories(bool bCategoryopen);

    AchievementKind type = AchievementKind::ALL;
    QF::Global::Table<engine::Ref<scAhievementSlot>, chains.size()> gAhievementSlot;
};

void LayOutAchievements(engine::Object& screen);
void LayOutAchievementCard(engine::Object& root);
engine::Place AchievementCardPlace(int position);

} // namespace Common::Ahievement
