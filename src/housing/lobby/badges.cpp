/*
 * Publishes the lobby's badge manager and keeps its achievement badge in step with AchievementMgr.
 */
#include "housing/lobby/badges.h"

#include "framework/achievements/achievement_manager.h"

using QF::Manager::AchievementMgr;

void scAlarmMgr::Awake() {
    Inst = this;
    AchievementMgr::badgeChanged.Connect(*this, &scAlarmMgr::SetAchive);
    // The signal reports changes only, so the present state is fetched once.
    SetAchive(AchievementMgr::Inst->bNoti);
}
