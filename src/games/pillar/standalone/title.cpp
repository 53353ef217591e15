/*
 * Drives the stand-alone title: it shows the modes or the best score, plays the music, passes
 * touches to the idle pillars and answers the buttons. The choice lives in GLOBAL::iMode, which
 * the arrows change and SetMode then copies to the cards. Play hides the logo and menu and adds
 * the select scene on top, so the title stays loaded underneath.
 */
#include "games/pillar/standalone/title.h"

#include "engine/tween/tween.h"
#include "framework/framework.h"
#include "games/pillar/saved_data.h"
#include "games/pillar/standalone/progress.h"
#include "games/pillar/standalone/scene_control.h"

namespace Lobby {
namespace {

using DEFINE::MODE;

bool& isInitiated = engine::Static(false);

void SwitchSound(bool on) {
    SoundMgr::Inst->SetBGM_ON(on);
    SoundMgr::Inst->SetSFX_ON(on);
    Data::GameDataStatus::Instance().saveSoundSettings();
}

} // namespace

engine::Routine LobbyControl::Begin() {
    // isInitiated lies outside the component, so a title made after the first skips this wait.
    if (!isInitiated) co_await engine::EndOfFrame();
    isInitiated = true;
    loadGame();
}

void LobbyControl::loadGame() {
    // Has to come before Show, whose SetMode picks the visible card from iMode.
    GLOBAL::iMode = MODE::CLASSIC;
    Show();
    soundButtonObject->changeTo(SoundMgr::Inst->settings.sfxActive);
    SoundMgr::BGM(bgmKey);
}

void LobbyControl::SetMode() {
    if (tBestScore) tBestScore->SetText(std::to_string(Data::SavedData::Instance().bestScore));
    // The endless title adds no mode cards, so this loop does nothing there. Otherwise gMode and
    // tProgress need equal lengths, in the order of MODE.
    for (int index = 0; index < std::ssize(gMode); ++index) {
        const auto mode = static_cast<MODE>(index);
        gMode[index]->SetActive(mode == GLOBAL::iMode);
        tProgress[index]->SetText(fmt::format("{}/{}", GLOBAL::iLevel[mode], pillar::LevelCount(mode)));
    }
}

void LobbyControl::Show() {
    SetMode();
    for (const auto& part : {logoObject, buttonObject}) engine::RestartTweens(*part, "logo_show");
}

void LobbyControl::Hide() {
    for (const auto& part : {logoObject, buttonObject}) engine::RestartTweens(*part, "logo_hide");
}

void LobbyControl::FixedUpdate() {
    if (inversedControl || !field->IsLive()) return;
    field->leftPillar->onTouchInput();
    field->rightPillar->onTouchInput();
}

namespace UI {

void ToggleButton::changeTo(bool on) {
    isOn = on;
    onStateButton->SetActive(on);
    offStateButton->SetActive(!on);
}

void LobbyButtonCallbacks::TurnMode(int step) {
    constexpr int count = static_cast<int>(MODE::NUM);
    // Adding count keeps the dividend from going negative: with 3 modes, a step of -1 from 0 gives
    // (0 - 1 + 3) % 3 = 2.
    GLOBAL::iMode = static_cast<MODE>((static_cast<int>(GLOBAL::iMode) + step + count) % count);
    SoundMgr::CLICK();
    controller->SetMode();
}

void LobbyButtonCallbacks::moveToGame() {
    controller->Hide();
    SoundMgr::CLICK();
    GLOBAL::bRevers = GLOBAL::iMode == MODE::MODE3;
    Global::SceneControl::load(Global::SceneControl::SELECT_SCENE, engine::LoadMode::Additive);
}

void LobbyButtonCallbacks::setSoundActive() {
    SwitchSound(true);
    SoundMgr::CLICK();
    SoundMgr::BGM(controller->bgmKey); // It never began if the game was started muted.
}

void LobbyButtonCallbacks::setSoundInactive() {
    SwitchSound(false);
}

} // namespace UI
} // namespace Lobby
