/*
 * Leads a theme through its states: ready to play, paused, game over and choosing a theme. The
 * methods set `state` and `_UIEnabled` together and let ShowOnly switch the screens, while
 * requests to the outside leave as events. Screens and labels may be missing, so Show and Write
 * skip empty references. The start buttons and the main panel each have one tween sequence, which
 * is killed before a new one takes its place.
 */
#include "games/ballshot/themes/theme.h"

#include <algorithm>

#include "framework/sound/sound_manager.h"
#include "games/ballshot/themes/theme_manager.h"

namespace Game {

using namespace engine;

namespace {

// About 23 degrees.
constexpr float steepestBrowsingSwipe = 0.4f; // Radians from the horizontal.

void Show(const Ref<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void Write(const Ref<Text>& label, int number) {
    if (label) label->SetText(std::to_string(number));
}

} // namespace

void ThemeSoundSkin::playSFX(const std::string& clip) const {
    QF::Manager::SoundMgr::SFX(clip);
}

void Theme::Awake() {
    UIEventsSetUp = false;
    _currentSoundSkin = object->Get<ThemeSoundSkin>();
    if (!_currentSoundSkin) _currentSoundSkin = object->Add<ThemeSoundSkin>();
}

void Theme::OnEnable() {
    if (!inGamePreset.Alive() && presetLayout) inGamePreset = Build(*object, "Preset", presetLayout);
}

void Theme::setPreGameUI() {
    _UIEnabled = true;
    state = States::PLAYABLE;
    ShowOnly({startScreen, pauseButton});
    SlideStartButtons(START_BUTTONS_BASE_POSITION);
}

// The start buttons go dead as soon as a swipe begins, and stay so until returnStartUIButton has
// slid them back or another screen is set up.
void Theme::removeStartUIButton() {
    _UIEnabled = false;
    SlideStartButtons(START_BUTTONS_DOWN_POSITION);
    if (_isTutorialMode && tutorial) tutorial->onSwipeStart();
}

void Theme::returnStartUIButton() {
    SlideStartButtons(START_BUTTONS_BASE_POSITION);
    // Has to follow SlideStartButtons, which replaces the sequence that this completion belongs
    // to.
    _startScreenMenuTweenSeq.OnComplete([this] {
        state = States::PLAYABLE;
        _UIEnabled = true;
    });
    if (_isTutorialMode && tutorial) tutorial->onSwipeCancel();
}

void Theme::onShotFired() {
    if (_isTutorialMode && tutorial) tutorial->onShotFired();
}

void Theme::showPauseScreen(bool show) {
    state = show ? States::PAUSED : States::PLAYABLE;
    // The buttons work while the pause screen is up and are off again when play goes on.
    _UIEnabled = show;
    Show(pauseScreen, show);
    ShowSoundSetting();
}

void Theme::onSwipeEnd(Vec3 worldSwipeVector) {
    if (!object->IsActive() || !_UIEnabled || state != States::THEME_SELECT) return;
    // The angle runs from 0 for a swipe to the right to pi for one to the left. A swipe of (-10,
    // 2) gives 2.94, within 0.4 of pi, and asks for the next theme; (5, 5) gives 0.79 and does
    // nothing.
    const float angle = glm::abs(glm::atan(worldSwipeVector.y, worldSwipeVector.x));
    if (pi - angle < steepestBrowsingSwipe) return triggerThemeScrollRightButton();
    if (angle < steepestBrowsingSwipe) triggerThemeScrollLeftButton();
}

void Theme::updateNewThemeTag() {
    Show(gameStartNewThemeTag, ThemeManager::Inst && ThemeManager::Inst->hasUnseenNewTheme());
}

// Leaves the buttons disabled, because showThemeScreen turns them off; the caller enables them
// when the theme may be used, as triggerThemeButton does.
void Theme::prepareTheme() {
    showThemeScreen();
    if (requiredScoreText) requiredScoreText->object->SetActive(!isThisThemeUnlocked);
    if (themeTitleText) themeTitleText->object->SetActive(isThisThemeUnlocked);
    ShowOnly({themeSelectScreen});
    if (screens) screens->depth = THEME_SELECTOR_UPPER_DEPTH;
    // A locked theme isn't marked as seen, and one already seen isn't saved again.
    if (isThisThemeUnlocked && !std::exchange(isThisThemeSeen, true) && ThemeManager::Inst)
        ThemeManager::Inst->saveSeenTheme();
    state = States::THEME_SELECT;
}

void Theme::restoreStartScreen() {
    ShowOnly({startScreen, pauseButton});
    // Puts the buttons at their low position first, so that returnStartUIButton has a way to slide
    // them up.
    if (startScreenButtonContainer) startScreenButtonContainer->position.y = START_BUTTONS_DOWN_POSITION;
    returnStartUIButton();
    updateNewThemeTag();
}

void Theme::bringThemeSelectorUp() {
    onPresetDestroyRequested.Emit();
    if (screens) screens->depth = THEME_SELECTOR_BASE_DEPTH;
    state = States::THEME_SELECT;
}

void Theme::setPostGameUI(const GameResult& result, bool canContinue) {
    _lastGameResult = result;
    _lastScore = result.totalScore;
    _isShareAttempted = _isShareMethodShowing = false;
    Write(gameOverScoreText, _lastScore);
    Write(gameOverCumulativeScoreText, SaveData::cumulativeScore);
    ShowOnly({gameOverScreen});
    Show(gameOverShareMethodContainer, false);
    // Exactly one of these two is shown, as they share a place in the dialog.
    Show(gameOverContinueButton, canContinue);
    Show(gameOverRankingButton, !canContinue);
    _UIEnabled = true;
    state = States::GAME_OVER;
}

void Theme::setSnapshot(std::shared_ptr<const Picture> snapshot) {
    _lastSnapshot = std::move(snapshot);
    if (snapshotArea) snapshotArea->picture = _lastSnapshot;
}

void Theme::onReviveAdSucceed() {
    onReviveRequested.Emit();
    ShowOnly({});
    _UIEnabled = false;
    state = States::PLAYABLE;
}

void Theme::showThemeScreen() {
    _UIEnabled = false;
    Write(themeSelectCumulativeScoreText, SaveData::cumulativeScore);
}

void Theme::ShowOnly(std::initializer_list<Ref<Object>> shown) {
    for (const auto& screen : {startScreen, pauseButton, pauseScreen, gameOverScreen, themeSelectScreen})
        Show(screen, std::ranges::find(shown, screen) != shown.end());
    ShowSoundSetting();
}

void Theme::SlideStartButtons(float y) {
    _startScreenMenuTweenSeq.Kill();
    // The interval makes the sequence last its full time even without a button container, so a
    // completion set on it still comes after the same delay.
    _startScreenMenuTweenSeq = Sequence(*this).AppendInterval(startScreenTweenDuration);
    if (startScreenButtonContainer)
        _startScreenMenuTweenSeq.Join(TweenMoveY(*startScreenButtonContainer, y, startScreenTweenDuration));
}

// The buttons rest while the main panel changes; a theme without one changes at once.
void Theme::fadeMainUI(float seconds, std::function<void()> callback) {
    if (!mainUISprite || seconds <= 0) return callback();
    _UIEnabled = false;
    _mainPanelTweenSeq.Kill();
    _mainPanelTweenSeq = Sequence(*this).AppendInterval(seconds).OnComplete([this, callback] {
        _UIEnabled = true;
        callback();
    });
}

void Theme::blinkMainUI(float seconds, const std::function<void()>& middle) {
    // The change comes first and the rest afterwards, so the buttons that `middle` may have
    // enabled are disabled again until the time is up.
    middle();
    fadeMainUI(seconds, [] {});
}

// The setting belongs to the sound manager, and another toggle or another theme may have changed it.
void Theme::ShowSoundSetting() {
    // SetOn may report a change to triggerSoundButton, which ignores a value equal to the setting,
    // so the two don't call each other in circles.
    for (const auto& toggle : {gameStartSoundToggleButton, pauseSoundToggleButton})
        if (toggle && toggle->IsLive()) toggle->SetOn(QF::Manager::SoundMgr::Inst->settings.sfxActive);
}

void Theme::restorePauseButton() {
    showPauseScreen(false);
}

} // namespace Game
