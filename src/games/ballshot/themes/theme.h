#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/render/view.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "games/ballshot/menus.h"
#include "games/ballshot/themes/validators.h"

namespace Game {

struct GameResult {
    int totalScore = 0, highestShotScore = 0, reviveUsed = 0, swapShotUsed = 0, remainingStars = 0;
};

// The clips of a theme's buttons; an empty name is silent.
class ThemeSoundSkin : public engine::Component {
public:
    std::string BUTTON_COMMON, BUTTON_ACCEPT, BUTTON_CANCEL, GAME_OVER, THEME_CHANGE = "cancel";

    void playSFX(const std::string& clip) const;
};

// One look of the board, with the state that gates the board's input. Its screens are optional: the player's theme
// has none.
class Theme : public engine::Component {
public:
    enum class States { PLAYABLE = 0, PAUSED = 1, POPUP_STATE_QUIT = 2, GAME_OVER = 3, THEME_SELECT = 4 };
    static constexpr float START_BUTTONS_BASE_POSITION = 0, START_BUTTONS_DOWN_POSITION = -200;
    // Of its screens. While one theme fades into the next, the next one's are the upper.
    static constexpr int THEME_SELECTOR_BASE_DEPTH = 20, THEME_SELECTOR_UPPER_DEPTH = 21;

    UIButtonEvent onHomeButton, onPresetDestroyRequested, onPrevThemeRequested, onNextThemeRequested;
    UIButtonEvent onThemeApplyFailed, onReviveRequested;

    engine::Ref<Validator::ThemeValidator> themeValidator;
    engine::Ref<TutorialConttroller> tutorial;
    std::string requiredAchievementID;
    // A theme change destroys the preset, so it is built from its layout whenever the theme is shown without one.
    engine::Layout presetLayout;
    engine::Ref<engine::Object> inGamePreset;
    engine::Layout lastSecondSaveBonusFX, swapTutorialFX;

    engine::Ref<engine::View> screens; // The view that they are all under.
    engine::Ref<engine::Drawable> mainUISprite;
    engine::Ref<engine::Toggle> gameStartSoundToggleButton, pauseSoundToggleButton;
    engine::Ref<engine::Button> themeLeftScrollButton, themeRightScrollButton;
    engine::Ref<engine::Object> startScreen, startScreenButtonContainer, gameStartNewThemeTag;
    engine::Ref<engine::Object> gameOverScreen, gameOverContinueButton, gameOverRankingButton,
        gameOverShareMethodContainer;
    engine::Ref<engine::Object> pauseButton, pauseScreen, themeSelectScreen;
    engine::Ref<engine::PictureImage> snapshotArea;
    engine::Ref<engine::Text> gameOverScoreText, gameOverCumulativeScoreText;
    engine::Ref<engine::Text> themeSelectCumulativeScoreText, requiredScoreText, themeTitleText;
    float startScreenTweenDuration = 0.3f, pauseScreenTweenDuration = 0.3f;

    States state = States::PLAYABLE;
    int themeIndex = -1;
    bool UIEventsSetUp = false;
    bool _UIEnabled = true;
    bool _isTutorialMode = false;
    bool isThisThemeSeen = false;
    bool isThisThemeUnlocked = false;

    // For the board logic.
    void markAsEventsSetUp() { UIEventsSetUp = true; }
    void setPreGameUI();
    void removeStartUIButton();
    void returnStartUIButton();
    void onShotFired();
    void showPauseButton(bool /*show*/) {}
    void showPauseScreen(bool show);
    void onSwipeEnd(engine::Vec3 worldSwipeVector);
    void updateNewThemeTag();

    // For the theme manager and whoever hosts the game.
    void prepareTheme();
    void restoreStartScreen();
    void bringThemeSelectorUp();
    void setPostGameUI(const GameResult& result, bool canContinue);
    void setSnapshot(std::shared_ptr<const engine::Picture> snapshot);
    void onReviveAdSucceed();
    void onReviveAdFailed() {}
    void showQuitScreen(bool /*show*/) {}
    void showThemeScreen();
    void hideThemeScreen() { disableUI(); }
    void disableUI() { _UIEnabled = false; }
    void enableUI() { _UIEnabled = true; }
    bool isAvailable() const { return isThisThemeUnlocked; }

    // The buttons of its screens.
    void triggerThemeScrollRightButton();
    void triggerThemeScrollLeftButton();
    void triggerHomeButton();
    void triggerHomeButtonNoFade();
    void triggerThemeButton();
    void triggerApplyThemeButton();
    void triggerSoundButton(bool on);
    void triggerShareButton();
    void triggerFacebookShareButton() { Share(); }
    void triggerTwitterShareButton() { Share(); }
    void triggerPauseButton();
    void triggerResumeButton();
    void triggerPauseHomeButton();
    void triggerRatingButton();
    void triggerRankingButton() { Accepts(&ThemeSoundSkin::BUTTON_COMMON); }
    void triggerHardwareBackButton() { Play(&ThemeSoundSkin::BUTTON_CANCEL); }
    void triggerQuitCancelButton() { Play(&ThemeSoundSkin::BUTTON_CANCEL); }
    void triggerQuitConfirmButton();
    void triggerMovieButton() {}

    void Awake() override;
    void OnEnable() override;

private:
    using Clip = std::string ThemeSoundSkin::*;

    void Play(Clip clip) const;
    // Whether the buttons are enabled; if so, it plays the clip.
    bool Accepts(Clip clip) const;
    void Share();
    void ShowOnly(std::initializer_list<engine::Ref<engine::Object>> shown);
    void SlideStartButtons(float y);
    void fadeMainUI(float seconds, std::function<void()> callback);
    void blinkMainUI(float seconds, const std::function<void()>& middle);
    void restorePauseButton();
    void ShowSoundSetting();

    engine::Ref<ThemeSoundSkin> _currentSoundSkin;
    engine::Tween _startScreenMenuTweenSeq, _mainPanelTweenSeq;
    int _lastScore = 0;
    GameResult _lastGameResult;
    std::shared_ptr<const engine::Picture> _lastSnapshot;
    bool _isShareMethodShowing = false;
    bool _isShareAttempted = false;
};

} // namespace Game
