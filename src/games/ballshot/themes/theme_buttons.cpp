/*
 * Answers the buttons of a theme's screens. A handler that asks Accepts does nothing while
 * `_UIEnabled` is off, whereas one that calls Play alone reacts at any time. What follows is
 * either an event for the outside or one of the theme's own state changes.
 */
#include "engine/scene/world.h"
#include "framework/sound/sound_manager.h"
#include "games/ballshot/themes/theme.h"
#include "global/links.h"
#include "platform/programs.h"

namespace Game {
namespace {

using Skin = ThemeSoundSkin;
constexpr float homeBlinkSeconds = 0.6f;

} // namespace

// The clip is a pointer to a member of the skin, so its name is looked up when the sound is
// played.
void Theme::Play(Clip clip) const {
    if (_currentSoundSkin) _currentSoundSkin->playSFX(*_currentSoundSkin.*clip);
}

bool Theme::Accepts(Clip clip) const {
    if (_UIEnabled) Play(clip);
    return _UIEnabled;
}

void Theme::triggerThemeScrollRightButton() {
    if (Accepts(&Skin::THEME_CHANGE)) onNextThemeRequested.Emit();
}

void Theme::triggerThemeScrollLeftButton() {
    if (Accepts(&Skin::THEME_CHANGE)) onPrevThemeRequested.Emit();
}

void Theme::triggerHomeButton() {
    if (!Accepts(&Skin::BUTTON_ACCEPT)) return;
    onHomeButton.Emit();
    blinkMainUI(homeBlinkSeconds, [this] { setPreGameUI(); });
}

void Theme::triggerHomeButtonNoFade() {
    if (!Accepts(&Skin::BUTTON_COMMON)) return;
    onHomeButton.Emit();
    setPreGameUI();
}

void Theme::triggerThemeButton() {
    if (!Accepts(&Skin::BUTTON_COMMON)) return;
    prepareTheme();
    // prepareTheme has switched the buttons off; without this the arrows and the apply button
    // would not react.
    enableUI();
}

void Theme::triggerApplyThemeButton() {
    if (!Accepts(isThisThemeUnlocked ? &Skin::BUTTON_ACCEPT : &Skin::BUTTON_CANCEL)) return;
    // A locked theme ends here, with the cancel sound and an event, before its index could be
    // saved.
    if (!isThisThemeUnlocked) return onThemeApplyFailed.Emit();
    SaveData::themeIndex = themeIndex;
    hideThemeScreen();
    restoreStartScreen();
}

void Theme::triggerSoundButton(bool on) {
    if (on == QF::Manager::SoundMgr::Inst->settings.sfxActive) return; // A toggle has only caught up.
    if (Accepts(&Skin::BUTTON_COMMON)) {
        QF::Manager::SoundMgr::Inst->SetBGM_ON(on);
        QF::Manager::SoundMgr::Inst->SetSFX_ON(on);
    }
    // A toggle flipped while the buttons are disabled is set back here, and after an accepted
    // change the other toggle follows.
    ShowSoundSetting();
}

void Theme::triggerShareButton() {
    if (_lastSnapshot) Accepts(&Skin::BUTTON_COMMON);
}

void Theme::Share() {
    if (!_lastSnapshot || !Accepts(&Skin::BUTTON_COMMON)) return;
    if (gameOverShareMethodContainer) gameOverShareMethodContainer->SetActive(true);
    _isShareMethodShowing = !_isShareMethodShowing;
    // Only the first share of a result raises the record; setPostGameUI clears the flag for the
    // next one.
    if (!std::exchange(_isShareAttempted, true)) SaveData::bestScoreShared.RaiseTo(_lastScore);
}

void Theme::triggerPauseButton() {
    // Doesn't ask Accepts, because `_UIEnabled` is off once a swipe has removed the start buttons.
    Play(&Skin::BUTTON_COMMON);
    showPauseScreen(true);
    fadeMainUI(pauseScreenTweenDuration, [] {});
}

void Theme::triggerResumeButton() {
    if (Accepts(&Skin::BUTTON_CANCEL)) fadeMainUI(pauseScreenTweenDuration, [this] { restorePauseButton(); });
}

void Theme::triggerPauseHomeButton() {
    Play(&Skin::BUTTON_COMMON);
    // The pause screen's buttons stay off until the quit question is answered with its cancel
    // button.
    _UIEnabled = false;
}

void Theme::triggerRatingButton() {
    if (Accepts(&Skin::BUTTON_COMMON)) platform::OpenLink(URLs::STORE_LINK.Address());
}

void Theme::triggerQuitConfirmButton() {
    engine::World::Current().quitRequested = true;
}

} // namespace Game
