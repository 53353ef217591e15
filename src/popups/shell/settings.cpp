/*
 * Keeps the settings popup and the global sound options in step. Showing the popup copies the
 * options to the switches, and each switch touch flips its option and saves it. The other two
 * buttons open links.
 */
#include "popups/shell/settings.h"

#include "framework/framework.h"
#include "global/links.h"
#include "platform/programs.h"

namespace Common::Popup {
namespace {

// The three later games get the lobby's track too.
std::string_view TrackFor(DEFINE::SCENE screen) {
    switch (screen) {
        case DEFINE::SCENE::FLUMPET: return SOUND::BGM_GAME1;
        case DEFINE::SCENE::PELLIMOR: return SOUND::BGM_GAME2;
        case DEFINE::SCENE::QUORZEL: return SOUND::BGM_GAME3;
        default: return SOUND::BGM_LOBBY;
    }
}

} // namespace

void PopupConfig::OnShowPopup(const std::any& data) {
    BasePopup::OnShowPopup(data);
    // Flag and switch flip separately on a touch, so they have to start out equal.
    gBgm->SetOn(GLOBAL::bBGM);
    gSfx->SetOn(GLOBAL::bSFX);
}

// The switches flip by themselves.
void PopupConfig::TouchBgm() {
    GLOBAL::bBGM = !GLOBAL::bBGM;
    SoundMgr::CLICK();
    // The flag has already been flipped, so true means the music was just turned on. On the
    // PELLIMOR screen that starts BGM_GAME2.
    GLOBAL::bBGM ? SoundMgr::Inst->PlayBGM(TrackFor(GLOBAL::CurrentSceneIdx)) : SoundMgr::Inst->StopBGM();
    DataMgr::Inst->SaveOption();
}

void PopupConfig::TouchSfx() {
    GLOBAL::bSFX = !GLOBAL::bSFX;
    SoundMgr::CLICK();
    DataMgr::Inst->SaveOption();
}

void PopupConfig::TouchRate() {
    SoundMgr::CLICK();
    platform::OpenLink(URLs::STORE_LINK.Address());
}

void PopupConfig::TouchMoregame() {
    SoundMgr::CLICK();
    platform::OpenLink(URLs::MORE_GAME.Address());
}

} // namespace Common::Popup
