/*
 * Takes the player's photo and brings up its popup a moment later, or leads back to the lobby;
 * both buttons do nothing while a popup is open.
 */
#include "housing/lobby/photo_mode.h"

#include "framework/achievements/achievement_manager.h"
#include "framework/framework.h"
#include "housing/lobby/lobby_screen.h"
#include "services/share/photo_manager.h"

namespace Common::NewLobby {

void scPhotomode::TouchGetPicture() {
    if (GLOBAL::bPopupShow) return;
    SoundMgr::SFX("shutter");
    QF::Platform::SocialMgr::Inst->GetPhoto();
    StartRoutine(ShowPicture());
    QF::Manager::AchievementMgr::Inst->ReportAchievement(DEFINE::ACHIEVEMENT_TYPE::PHOTO, 0, 1);
}

// The capture waits just as long, and was started first.
engine::Routine scPhotomode::ShowPicture() {
    co_await engine::Seconds(0.05f);
    // Asked again after the wait, because another popup may have opened in those 0.05 seconds.
    if (!GLOBAL::bPopupShow) PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_PHOTO);
}

void scPhotomode::TouchReturnLobby() {
    if (!GLOBAL::bPopupShow) scLobby::Inst->ReturnMainLobby();
}

} // namespace Common::NewLobby
