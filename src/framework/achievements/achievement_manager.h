#pragma once

#include "engine/core/signal.h"
#include "engine/core/statics.h"
#include "engine/scene/component.h"
#include "global/achievement_tables.h"

namespace QF::Manager {

// Counts what the player does. A report adds to all uncleared steps of one row; a step that reaches its threshold
// is cleared and waits to be claimed. Every change is saved at once.
class AchievementMgr : public engine::Component {
public:
    using Index = Global::Index;

    // By kind, sub-kind and step.
    template <typename T>
    using BySteps = Global::Table<Global::Table<Global::Table<T, Global::DEFINE::ACHIEVEMENT_STEPS>, 5>, 8>;

    static inline engine::Ref<AchievementMgr> Inst;

    // For the lobby's badge and the achievement screen.
    static inline auto& badgeChanged = engine::Static<engine::Signal<bool>>();
    static inline auto& rewardPaid = engine::Static<engine::Signal<Global::DEFINE::ACHIEVEMENT_EARNTYPE>>();

    // The row of an achievement; 0 for a kind that does not exist.
    static int GetMaxCnt(Index kind, Index subKind);

    void ReportAchievement(Index kind, Index subKind, int amount);
    // Pays a step that is cleared and not yet claimed.
    void GetAchievement(Index kind, int row, int step, Index subKind);

    void Awake() override;

    BySteps<int> AchievementList{};
    BySteps<bool> AchievementClear{};
    BySteps<bool> AchievementGet{};
    Global::Table<int, 9> iAchievementClearCnt{}; // Rewards claimed: in all, then by kind.
    bool bNoti = false;
    int iNotiCnt = 0; // Steps that wait to be claimed.

private:
    void Load();
    void CalAhievementAll();
    void CalAchievement(int kind, int subKind, int step, int row);
    void SetWaitingCount(int count);
    void SaveStep(int kind, int subKind, int step);
};

} // namespace QF::Manager
