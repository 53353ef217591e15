/*
 * Finds an achievement step from saved progress, from a place within a kind, or from a description
 * number. All three lookups walk the shared step tables, where a kind's rows lie one after
 * another.
 */
#include "housing/achievements/chains.h"

#include "framework/achievements/achievement_manager.h"
#include "global/global.h"

namespace Common::Ahievement {

AchievementStep CurrentStep(const Chain& chain) {
    const auto& counters = *QF::Manager::AchievementMgr::Inst;
    const auto &cleared = counters.AchievementClear[chain.kind][0], &claimed = counters.AchievementGet[chain.kind][0];
    const int row = DEFINE::ACHIEVEMENT_FIRST_ROW[chain.kind];
    // A step is passed only when cleared and claimed. With three steps all claimed, this stops at
    // 2, the last.
    int step = 0;
    while (cleared[step] && claimed[step] && step < DEFINE::ACHIEVEMENT_MAX_CNT[row] - 1) ++step;
    return {.kind = chain.kind, .row = row, .step = step};
}

std::optional<AchievementStep> StepOfKind(AchievementKind kind, int index) {
    for (int subKind = 0; index >= 0 && subKind < DEFINE::ACHIEVEMENT_TYPE_CNT[kind]; ++subKind) {
        const int row = DEFINE::ACHIEVEMENT_FIRST_ROW[kind] + subKind;
        if (index < DEFINE::ACHIEVEMENT_MAX_CNT[row]) return AchievementStep{kind, subKind, row, index};
        // With rows of 3 and 4 steps, index 5 becomes 2 in the second row.
        index -= DEFINE::ACHIEVEMENT_MAX_CNT[row];
    }
    return std::nullopt;
}

std::optional<AchievementStep> SetAllSlot(int number) {
    for (int kind = 0; DEFINE::ACHIEVEMENT_FIRST_ROW.Has(kind); ++kind) {
        const int first = DEFINE::AchievementTextNumber(DEFINE::ACHIEVEMENT_FIRST_ROW[kind], 0);
        if (const auto step = StepOfKind(static_cast<AchievementKind>(kind), number - first)) return step;
    }
    return std::nullopt;
}

} // namespace Common::Ahievement
