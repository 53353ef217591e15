/*
 * Builds a full theme from a ThemeDef: its sounds, its unlock rule and its start, selection, pause
 * and game-over screens. The builders store what they make in the Theme's references and bind the
 * buttons to its methods, so that the Theme can switch and fill the screens without knowing how
 * they are laid out. Labels that depend on the game start empty and are written by the Theme.
 * AddStartScreen has to come before AddTutorial, which puts its text on the start screen.
 */
#include "games/ballshot/themes/theme_layout.h"

#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/ballshot/screen_layout.h"
#include "games/ballshot/themes/theme.h"

namespace ballshot {
namespace {

using namespace engine;
using Game::Theme;
using kit::Hue;

// The screen fills its parent and starts hidden; it appears when the theme or a button activates
// it.
Object& HiddenScreen(Object& canvas, std::string name) {
    Object& screen = canvas.HiddenChild(std::move(name), fillParent);
    screen.Add<kit::FadeIn>();
    return screen;
}

// The position is measured from the middle of the bottom edge, 80 units up, so the row stays there
// whatever the screen's height.
Place AtBottom(float x, Vec2 size = {}) {
    return {.at = {x, 80}, .size = size, .anchor = anchor::bottom};
}

Toggle& AddSoundToggle(Object& parent, Theme& theme, const Place& place) {
    Toggle& sound = kit::Switch(parent, place);
    // The name is set by hand because the handler is connected to `changed` directly, where the
    // other buttons pass theirs to Bind.
    sound.name = "triggerSoundButton";
    sound.changed.Connect(theme, &Theme::triggerSoundButton);
    return sound;
}

void AddStartScreen(Object& canvas, Theme& theme) {
    theme.startScreen = HiddenScreen(canvas, "StartScreen");
    Object& row = theme.startScreen->Child("Buttons", fillParent);
    // SlideStartButtons moves this row alone, so other children of the start screen, such as the
    // tutorial's text, stay where they are.
    theme.startScreenButtonContainer = row;
    Button& themes =
        kit::TextButton(row, Localize("Glimmerax_Themes"), AtBottom(200, {280, 97}), {Hue::Lilac, "icons/skin", true})
            .Bind("triggerThemeButton", theme, &Theme::triggerThemeButton);
    // updateNewThemeTag shows this badge while the theme manager reports a new theme that hasn't
    // been seen.
    theme.gameStartNewThemeTag = kit::Icon(*themes.object, "ui/badge_alert", {.at = {125, 40}}).object;

    theme.gameStartSoundToggleButton = AddSoundToggle(row, theme, AtBottom(-40));
    kit::IconButton(row, "icons/heart", AtBottom(-316), Hue::Coral)
        .Bind("triggerRatingButton", theme, &Theme::triggerRatingButton);

    // Hangs on the canvas and not on the start screen, so the two can be switched separately. It
    // isn't made as a hidden child and has to be deactivated below.
    theme.pauseButton = kit::IconButton(canvas, "icons/menu", {.at = {68, -82}, .anchor = anchor::topLeft}, Hue::Lilac)
                            .Bind("triggerPauseButton", theme, &Theme::triggerPauseButton)
                            .object;
    theme.pauseButton->SetActive(false);
}

// Stores the new screen in `screen` and returns the dialog on it, which the caller fills. The
// title's key also serves as the screen's name.
Object& AddDialogScreen(Object& canvas, Ref<Object>& screen, std::string_view titleKey, float height) {
    screen = HiddenScreen(canvas, std::string(titleKey));
    kit::Dimmer(*screen);
    Object& dialog = kit::Dialog(*screen, {.title = Localize(titleKey), .size = {600, height}});
    dialog.Add<kit::PopIn>();
    return dialog;
}

// Over the pause screen, whose buttons rest meanwhile.
void AddQuitQuestion(Object& pauseScreen, Button& opener, Theme& theme) {
    Ref<Object> question;
    Object& dialog = AddDialogScreen(pauseScreen, question, "Glimmerax_Quit", 400);
    // The reference is captured by value, since `question` is gone when this function returns, and
    // only after AddDialogScreen has filled it. This handler joins triggerPauseHomeButton, which
    // the opener already has: that one disables the pause buttons, this one shows the question.
    opener.clicked.Connect(theme, [question] { question->SetActive(true); });
    // Cancelling enables the buttons that triggerPauseHomeButton disabled; without that the pause
    // screen would come back with a resume button that doesn't react.
    kit::TextButton(dialog, Localize("Glimmerax_Resume"), {.at = {0, 35}, .size = {400, 104}}, {Hue::Green})
        .Bind("triggerQuitCancelButton", theme, [&theme, question] {
            theme.triggerQuitCancelButton();
            theme.enableUI();
            question->SetActive(false);
        });
    // Works although the buttons are disabled at this point, because triggerQuitConfirmButton
    // doesn't ask Accepts.
    kit::TextButton(dialog, Localize("Glimmerax_Quit"), {.at = {0, -90}, .size = {400, 104}}, {Hue::Coral})
        .Bind("triggerQuitConfirmButton", theme, &Theme::triggerQuitConfirmButton);
}

void AddPauseScreen(Object& canvas, Theme& theme) {
    Object& dialog = AddDialogScreen(canvas, theme.pauseScreen, "Glimmerax_Paused", 640);
    kit::Icon(dialog, "icons/sound", {.at = {-100, 165}, .size = {72, 72}}).color = kit::lilac;
    theme.pauseSoundToggleButton = AddSoundToggle(dialog, theme, {.at = {50, 165}});
    // The three buttons are 104 high and 125 apart, which leaves 21 between them.
    kit::TextButton(dialog, Localize("Glimmerax_Resume"), {.at = {0, 35}, .size = {400, 104}},
                    {Hue::Green, "icons/play"})
        .Bind("triggerResumeButton", theme, &Theme::triggerResumeButton);
    // Starts anew without the 0.6 seconds of rest that triggerHomeButton adds after a finished
    // game.
    kit::TextButton(dialog, Localize("Glimmerax_NewGame"), {.at = {0, -90}, .size = {400, 104}},
                    {Hue::Sky, "icons/retry_white"})
        .Bind("triggerHomeButtonNoFade", theme, &Theme::triggerHomeButtonNoFade);
    Button& quit = kit::TextButton(dialog, Localize("Glimmerax_Quit"), {.at = {0, -215}, .size = {400, 104}},
                                   {Hue::Coral, "icons/home_white"})
                       .Bind("triggerPauseHomeButton", theme, &Theme::triggerPauseHomeButton);
    // Needs theme.pauseScreen, which AddDialogScreen has set above, as the parent of the question.
    AddQuitQuestion(*theme.pauseScreen, quit, theme);
}

// The board as it ended, between the two buttons that mark its score as shared.
void AddSnapshot(Object& dialog, Theme& theme) {
    Object& frame = kit::Card(dialog, {.at = {0, 40}, .size = {172, 290}});
    // The picture leaves a margin of 13 at the sides and 15 above and below within the card. It
    // has no content until setSnapshot supplies one.
    theme.snapshotArea = frame.Child("Snapshot", {.size = {146, 260}}).Add<PictureImage>();
    kit::MakeButton(frame).Bind("triggerShareButton", theme, &Theme::triggerShareButton);
    kit::IconButton(dialog, "icons/photo", {.at = {-180, 40}})
        .Bind("triggerFacebookShareButton", theme, &Theme::triggerFacebookShareButton);
    kit::IconButton(dialog, "icons/heart", {.at = {180, 40}}, Hue::Coral)
        .Bind("triggerTwitterShareButton", theme, &Theme::triggerTwitterShareButton);
    // Here the container for share methods is just a check mark: setPostGameUI hides it for each
    // new result, and Share shows it.
    theme.gameOverShareMethodContainer = kit::Icon(frame, "ui/badge_check", {.at = {76, 132}, .size = {52, 52}}).object;
    theme.gameOverShareMethodContainer->Add<kit::PopIn>();
}

void AddGameOverScreen(Object& canvas, Theme& theme) {
    Object& dialog = AddDialogScreen(canvas, theme.gameOverScreen, "Glimmerax_Result", 900);
    kit::Icon(dialog, "icons/star", {.at = {-60, 305}, .size = {100, 100}});
    // Empty until setPostGameUI writes the score.
    theme.gameOverScoreText = kit::Label(dialog, "", {.at = {55, 305}, .size = {120, 100}}, kit::rewardText);
    kit::Label(dialog, Localize("Glimmerax_StarsInAll"), {.at = {-50, 225}, .size = {300, 44}});
    theme.gameOverCumulativeScoreText = kit::Label(dialog, "", {.at = {160, 225}, .size = {120, 44}}, kit::headingText);
    AddSnapshot(dialog, theme);

    // Shared by the continue and ranking buttons, of which setPostGameUI shows one at a time.
    const Place offer{.at = {0, -195}, .size = {440, 104}};
    // A press leads straight to onReviveAdSucceed, which asks for the revival and closes the
    // screen.
    theme.gameOverContinueButton =
        kit::TextButton(dialog, Localize("Glimmerax_Revive"), offer, {Hue::Gold, "icons/heart"})
            .Bind("onReviveAdSucceed", theme, &Theme::onReviveAdSucceed)
            .object;
    theme.gameOverRankingButton = kit::IconButton(dialog, "icons/ranking", {.at = offer.at})
                                      .Bind("triggerRankingButton", theme, &Theme::triggerRankingButton)
                                      .object;
    kit::TextButton(dialog, Localize("Glimmerax_NewGame"), {.at = {0, -330}, .size = {440, 104}},
                    {Hue::Green, "icons/play"})
        .Bind("triggerHomeButton", theme, &Theme::triggerHomeButton);
}

// Shown with the start screen until the first shot.
void AddTutorial(Theme& theme) {
    theme.tutorial = theme.startScreen->Child("Tutorial").Add<Game::TutorialConttroller>();
    theme.tutorial->firstStartupText = AddHintText(*theme.tutorial->object, "Glimmerax_Hint_Pull");
    // Without this flag the Theme wouldn't pass swipes and shots on to the tutorial.
    theme._isTutorialMode = true;
}

void AddSelectScreen(Object& canvas, Theme& theme, const ThemeDef& def) {
    Object& screen = HiddenScreen(canvas, "ThemeSelect");
    theme.themeSelectScreen = screen;
    Object& panel =
        *kit::Icon(screen, "ui/panel_top_bar", {.at = {0, -130}, .size = {560, 190}, .anchor = anchor::top}).object;
    // Title and requirement take the same line, because prepareTheme shows the title of an
    // unlocked theme and the requirement of a locked one.
    const Place line{.at = {0, 38}, .size = {500, 76}};
    theme.themeTitleText = kit::Label(panel, Localize(def.titleKey), line, kit::counterText);
    // A theme with no requirement gets the second wording with its zero, but AddUnlockRule unlocks
    // it, and prepareTheme then hides the text.
    theme.requiredScoreText = kit::Label(panel,
                                         def.starsInAll > 0 ? Localize("Glimmerax_NeedsInAll", def.starsInAll)
                                                            : Localize("Glimmerax_NeedsInOne", def.starsInOneLevel),
                                         line);
    theme.themeSelectCumulativeScoreText = kit::Pill(panel, "icons/star", {.at = {0, -38}, .size = {200, 64}});

    theme.themeLeftScrollButton =
        kit::IconButton(screen, "icons/play", AtBottom(-250), Hue::Lilac)
            .Bind("triggerThemeScrollLeftButton", theme, &Theme::triggerThemeScrollLeftButton);
    // Mirrors the play icon so that it points left. This relies on the icon being the first child
    // of the button's face.
    kit::Face(*theme.themeLeftScrollButton).Children().front()->scale.x = -1;
    theme.themeRightScrollButton =
        kit::IconButton(screen, "icons/play", AtBottom(250), Hue::Lilac)
            .Bind("triggerThemeScrollRightButton", theme, &Theme::triggerThemeScrollRightButton);
    kit::TextButton(screen, Localize("Glimmerax_Apply"), AtBottom(0, {300, 97}), {Hue::Green, "icons/check", true})
        .Bind("triggerApplyThemeButton", theme, &Theme::triggerApplyThemeButton);
}

void AddUnlockRule(Object& root, Theme& theme, const ThemeDef& def) {
    using namespace Game::Validator;
    if (def.starsInAll > 0) theme.themeValidator = root.Add<CumulativeScoreUnlocker>(def.starsInAll);
    if (def.starsInOneLevel > 0) theme.themeValidator = root.Add<BestSingleShotUnlocker>(def.starsInOneLevel);
    // Without a validator the theme is open from the start; with one it begins locked.
    theme.isThisThemeUnlocked = !theme.themeValidator;
}

} // namespace

Layout ThemeLayout(ThemeDef def) {
    // The definition is copied into the layout, which runs later, when the parameter no longer
    // exists.
    return [def](Object& root) {
        // Has to be there before the theme, whose Awake looks for a skin on the object and adds a
        // default one if it finds none. GAME_OVER keeps its empty name and so stays silent.
        auto& sounds = root.Add<Game::ThemeSoundSkin>();
        sounds.BUTTON_COMMON = sounds.BUTTON_ACCEPT = SOUND::SFX_BTN0;
        sounds.BUTTON_CANCEL = "cancel";
        sounds.THEME_CHANGE = "whoosh";
        Theme& theme = AddPlainTheme(root, def.scenery);
        AddUnlockRule(root, theme, def);
        Object& canvas = kit::Layer(root, "Screens", Theme::THEME_SELECTOR_BASE_DEPTH);
        // prepareTheme and bringThemeSelectorUp change the depth of this one view, which moves all
        // the screens together.
        theme.screens = canvas.Get<View>();
        AddStartScreen(canvas, theme);
        AddTutorial(theme);
        AddSelectScreen(canvas, theme, def);
        AddPauseScreen(canvas, theme);
        AddGameOverScreen(canvas, theme);
    };
}

} // namespace ballshot
