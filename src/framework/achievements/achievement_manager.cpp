/*
 * Keeps a count, a cleared flag and a claimed flag for each achievement step, and saves them as
 * they change. A report raises counts and clears the steps that reach their threshold; a claim
 * pays the reward and marks the step. Both go through SetWaitingCount, which keeps the badge in
 * line with the number of steps waiting. The threshold and reward tables are read by row, which
 * GetMaxCnt derives from kind and sub-kind.
 */
#include "framework/achievements/achievement_manager.h"

#include "engine/core/log.h"
#include "framework/save/data_manager.h"
#include "framework/save/saved_field.h"
#include "global/global.h"

namespace QF::Manager {
namespace {

using namespace DEFINE;

constexpr const char* countKey = "AchievementList_";
constexpr const char* clearedKey = "AchievementClear_";
constexpr const char* claimedKey = "AchievementGet_";
constexpr const char* totalsKey = "iAchievementClearCnt_";

bool Exists(int kind, int subKind) {
    return ACHIEVEMENT_TYPE_CNT.Has(kind) && subKind >= 0 && subKind < ACHIEVEMENT_TYPE_CNT[kind];
}

} // namespace

int AchievementMgr::GetMaxCnt(Index kind, Index subKind) {
    // With a first row of 4, sub-kind 2 is in row 6. The sub-kind is not checked here, so code
    // that indexes a table with the result checks Exists first.
    return ACHIEVEMENT_FIRST_ROW.Has(kind) ? ACHIEVEMENT_FIRST_ROW[kind] + subKind : 0;
}

void AchievementMgr::Awake() {
    Inst = this;
    // The saved counts must be in place before they are compared with the thresholds.
    Load();
    CalAhievementAll();
}

void AchievementMgr::Load() {
    SavedField(countKey, AchievementList).Load();
    SavedField(clearedKey, AchievementClear).Load();
    SavedField(claimedKey, AchievementGet).Load();
    SavedField(totalsKey, iAchievementClearCnt).Load();
    SavedField("iNotiCnt", iNotiCnt).Load();
    SavedField("bNoti", bNoti).Load();
}

// Clears, without a badge, the steps whose threshold a new version has lowered.
void AchievementMgr::CalAhievementAll() {
    for (int kind = 0; ACHIEVEMENT_TYPE_CNT.Has(kind); ++kind) {
        for (int subKind = 0; Exists(kind, subKind); ++subKind) {
            for (int step = 0; step < ACHIEVEMENT_STEPS; ++step) {
                // ReportAchievement stops a count at its threshold, so a greater count means the
                // threshold was higher when it was saved.
                const bool passed =
                    AchievementList[kind][subKind][step] > ACHIEVEMENT_CLEAR[GetMaxCnt(kind, subKind)][step];
                if (!passed || AchievementGet[kind][subKind][step]) continue;
                AchievementClear[kind][subKind][step] = true;
                SaveStep(kind, subKind, step);
            }
        }
    }
}

void AchievementMgr::ReportAchievement(Index kind, Index subKind, int amount) {
    if (!Exists(kind, subKind)) return engine::LogError("There is no achievement {}/{}", kind.value, subKind.value);
    const int row = GetMaxCnt(kind, subKind);
    for (int step = 0; step < ACHIEVEMENT_MAX_CNT[row]; ++step) {
        if (AchievementClear[kind][subKind][step]) continue;
        int& count = AchievementList[kind][subKind][step];
        // The sum is made in 64 bits so that a large amount cannot overflow, then held between 0
        // and the threshold: 7 plus 5 towards 10 is stored as 10.
        count =
            static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, 0, ACHIEVEMENT_CLEAR[row][step]));
        CalAchievement(kind, subKind, step, row);
        // Saved after CalAchievement, so that a flag it has just set is written along with the
        // count.
        SaveStep(kind, subKind, step);
    }
}

void AchievementMgr::CalAchievement(int kind, int subKind, int step, int row) {
    if (AchievementList[kind][subKind][step] < ACHIEVEMENT_CLEAR[row][step]) return;
    AchievementClear[kind][subKind][step] = true;
    SetWaitingCount(iNotiCnt + 1);
}

void AchievementMgr::GetAchievement(Index kind, int row, int step, Index subKind) {
    // The order matters: the row is matched to an existing achievement before it is used as an
    // index.
    if (!Exists(kind, subKind) || row != GetMaxCnt(kind, subKind) || step < 0 || step >= ACHIEVEMENT_MAX_CNT[row])
        return engine::LogError("There is no step {} in row {} of achievement {}/{}", step, row, kind.value,
                                subKind.value);
    if (!AchievementClear[kind][subKind][step] || AchievementGet[kind][subKind][step]) return;

    // CalAhievementAll clears steps without counting them as waiting, so the count may already be
    // 0 when one is claimed.
    SetWaitingCount(std::max(iNotiCnt - 1, 0));
    // Entry 0 counts all claims and the kinds follow from 1, so a claim of kind 2 raises entries 0
    // and 3.
    for (const int total : {0, kind + 1}) {
        ++iAchievementClearCnt[total];
        SavedField(totalsKey, iAchievementClearCnt).Save(total);
    }
    AchievementGet[kind][subKind][step] = true;
    SaveStep(kind, subKind, step);

    const ACHIEVEMENT_EARNTYPE currency = ACHIEVEMENT_REWARDTYPE[row];
    (currency == ACHIEVEMENT_EARNTYPE::COIN ? GLOBAL::lCoin : GLOBAL::lCash) += ACHIEVEMENT_REWARD[row][step];
    // Emitted once the balance has grown, so listeners that read it see the new amount.
    rewardPaid.Emit(currency);
    DataMgr::Inst->SaveData();
    DataMgr::Inst->SaveBalance();
}

void AchievementMgr::SetWaitingCount(int count) {
    iNotiCnt = count;
    bNoti = count > 0;
    engine::Saves().Save("iNotiCnt", iNotiCnt);
    engine::Saves().Save("bNoti", bNoti);
    badgeChanged.Emit(bNoti);
}

void AchievementMgr::SaveStep(int kind, int subKind, int step) {
    SavedField(countKey, AchievementList).Save(kind, subKind, step);
    SavedField(clearedKey, AchievementClear).Save(kind, subKind, step);
    SavedField(claimedKey, AchievementGet).Save(kind, subKind, step);
}

} // namespace QF::Manager
