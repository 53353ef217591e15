#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/ballshot/screen_layout.h"
#include "games/ballshot/themes/theme_manager.h"
#include "games/ballshot/tool_scenes.h"

namespace ballshot {

using namespace engine;
using Game::Theme;
using kit::Hue;
using Logic = Game::InGameLogicsPhysXThreeBalls;

namespace {

struct ThemeDef {
    std::string scenery;
    std::string titleKey;
    int starsInAll = 0;      // To unlock it, or
    int starsInOneLevel = 0; // these.
};

// Plays the levels one after another on the manager's current theme, and offers one revive for each.
class ThemeSceneHost : public Component {
public:
    ThemeSceneHost(Logic& logic, Game::ThemeManager& manager) : logic(logic), manager(manager) {
        manager.themeChanged.Connect(*this, [&logic](Theme& theme) { logic.UseTheme(theme); });
        logic.endedWithoutResult.Connect(*this, &ThemeSceneHost::OnLevelEnded);
        logic.levelCreated.Connect(*this, [this] { CheckUnlocks(); });
    }

private:
    void CheckUnlocks() {
        manager.checkForThemeUnlockBySaveData();
        manager.currentTheme->updateNewThemeTag();
    }

    void OnLevelEnded(bool won) {
        const int left = won ? 0 : logic._restDiamondsToCollect;
        const bool revived = logic.iRemainMoves < 0;
        if (won) GLOBAL::iSelectLevel = (GLOBAL::iSelectLevel + 1) % DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Glimmerax];
        manager.currentTheme->setPostGameUI(
            {logic.iStarCnt - left, logic._shotScore, revived, logic._thisLevelBallSwapped, left}, !won && !revived);
    }

    Logic& logic;
    Game::ThemeManager& manager;
};

Object& HiddenScreen(Object& canvas, std::string name) {
    Object& screen = canvas.HiddenChild(std::move(name), fillParent);
    screen.Add<kit::FadeIn>();
    return screen;
}

Place AtBottom(float x, Vec2 size = {}) {
    return {.at = {x, 80}, .size = size, .anchor = anchor::bottom};
}

void AddStartScreen(Object& canvas, Theme& theme) {
    theme.startScreen = HiddenScreen(canvas, "StartScreen");
    Object& row = theme.startScreen->Child("Buttons", fillParent);
    theme.startScreenButtonContainer = row;
    Button& themes =
        kit::TextButton(row, Localize("Glimmerax_Themes"), AtBottom(200, {280, 97}), {Hue::Lilac, "icons/skin", true})
            .Bind("triggerThemeButton", theme, &Theme::triggerThemeButton);
    theme.gameStartNewThemeTag = kit::Icon(*themes.object, "ui/badge_alert", {.at = {125, 40}}).object;

    theme.pauseButton = kit::IconButton(canvas, "icons/menu", {.at = {68, -82}, .anchor = anchor::topLeft}, Hue::Lilac)
                            .Bind("triggerPauseButton", theme, &Theme::triggerPauseButton)
                            .object;
    theme.pauseButton->SetActive(false);
}

Object& AddDialogScreen(Object& canvas, Ref<Object>& screen, std::string_view titleKey, float height) {
    screen = HiddenScreen(canvas, std::string(titleKey));
    kit::Dimmer(*screen);
    Object& dialog = kit::Dialog(*screen, {.title = Localize(titleKey), .size = {600, height}});
    dialog.Add<kit::PopIn>();
    return dialog;
}

void AddPauseScreen(Object& canvas, Theme& theme) {
    Object& dialog = AddDialogScreen(canvas, theme.pauseScreen, "Glimmerax_Paused", 520);
    kit::Icon(dialog, "icons/sound", {.at = {-100, 105}, .size = {72, 72}}).color = kit::lilac;
    Toggle& sound = kit::Switch(dialog, {.at = {50, 105}});
    sound.name = "triggerSoundButton";
    sound.SetOn(SoundMgr::Inst->settings.sfxActive);
    sound.changed.Connect(theme, &Theme::triggerSoundButton);
    kit::TextButton(dialog, Localize("Glimmerax_Resume"), {.at = {0, -25}, .size = {400, 104}},
                    {Hue::Green, "icons/play"})
        .Bind("triggerResumeButton", theme, &Theme::triggerResumeButton);
    kit::TextButton(dialog, Localize("Glimmerax_NewGame"), {.at = {0, -150}, .size = {400, 104}},
                    {Hue::Sky, "icons/retry_white"})
        .Bind("triggerHomeButtonNoFade", theme, &Theme::triggerHomeButtonNoFade);
}

void AddGameOverScreen(Object& canvas, Theme& theme) {
    Object& dialog = AddDialogScreen(canvas, theme.gameOverScreen, "Glimmerax_Result", 620);
    kit::Icon(dialog, "icons/star", {.at = {-60, 150}, .size = {100, 100}});
    theme.gameOverScoreText = kit::Label(dialog, "", {.at = {55, 150}, .size = {120, 100}}, kit::rewardText);
    kit::Label(dialog, Localize("Glimmerax_StarsInAll"), {.at = {-50, 55}, .size = {300, 44}});
    theme.gameOverCumulativeScoreText = kit::Label(dialog, "", {.at = {160, 55}, .size = {120, 44}}, kit::headingText);
    theme.gameOverContinueButton = kit::TextButton(dialog, Localize("Glimmerax_Revive"),
                                                   {.at = {0, -70}, .size = {440, 104}}, {Hue::Gold, "icons/heart"})
                                       .Bind("onReviveAdSucceed", theme, &Theme::onReviveAdSucceed)
                                       .object;
    theme.gameOverRankingButton = kit::Icon(dialog, "mascots/fox_asleep", {.at = {0, -55}, .size = {150, 150}}).object;
    kit::TextButton(dialog, Localize("Glimmerax_NewGame"), {.at = {0, -200}, .size = {440, 104}},
                    {Hue::Green, "icons/play"})
        .Bind("triggerHomeButton", theme, &Theme::triggerHomeButton);
}

void AddSelectScreen(Object& canvas, Theme& theme, const ThemeDef& def) {
    Object& screen = HiddenScreen(canvas, "ThemeSelect");
    theme.themeSelectScreen = screen;
    Object& panel =
        *kit::Icon(screen, "ui/panel_top_bar", {.at = {0, -130}, .size = {560, 190}, .anchor = anchor::top}).object;
    const Place line{.at = {0, 38}, .size = {500, 76}};
    theme.themeTitleText = kit::Label(panel, Localize(def.titleKey), line, kit::counterText);
    theme.requiredScoreText = kit::Label(panel,
                                         def.starsInAll > 0 ? Localize("Glimmerax_NeedsInAll", def.starsInAll)
                                                            : Localize("Glimmerax_NeedsInOne", def.starsInOneLevel),
                                         line);
    theme.themeSelectCumulativeScoreText = kit::Pill(panel, "icons/star", {.at = {0, -38}, .size = {200, 64}});

    Button& left = kit::IconButton(screen, "icons/play", AtBottom(-250), Hue::Lilac)
                       .Bind("triggerThemeScrollLeftButton", theme, &Theme::triggerThemeScrollLeftButton);
    kit::Face(left).Children().front()->scale.x = -1;
    kit::IconButton(screen, "icons/play", AtBottom(250), Hue::Lilac)
        .Bind("triggerThemeScrollRightButton", theme, &Theme::triggerThemeScrollRightButton);
    kit::TextButton(screen, Localize("Glimmerax_Apply"), AtBottom(0, {300, 97}), {Hue::Green, "icons/check", true})
        .Bind("triggerApplyThemeButton", theme, &Theme::triggerApplyThemeButton);
}

void AddUnlockRule(Object& root, Theme& theme, const ThemeDef& def) {
    using namespace Game::Validator;
    if (def.starsInAll > 0) theme.themeValidator = root.Add<CumulativeScoreUnlocker>(def.starsInAll);
    if (def.starsInOneLevel > 0) theme.themeValidator = root.Add<BestSingleShotUnlocker>(def.starsInOneLevel);
    theme.isThisThemeUnlocked = !theme.themeValidator;
}

Layout ThemeLayout(ThemeDef def) {
    return [def](Object& root) {
        auto& sounds = root.Add<Game::ThemeSoundSkin>();
        sounds.BUTTON_COMMON = sounds.BUTTON_ACCEPT = SOUND::SFX_BTN0;
        sounds.BUTTON_CANCEL = "cancel";
        sounds.THEME_CHANGE = "whoosh";
        Theme& theme = AddPlainTheme(root, def.scenery);
        AddUnlockRule(root, theme, def);
        Object& canvas = kit::Layer(root, "Screens", kit::depth::hud + 1);
        AddStartScreen(canvas, theme);
        AddSelectScreen(canvas, theme, def);
        AddPauseScreen(canvas, theme);
        AddGameOverScreen(canvas, theme);
    };
}

} // namespace

void LayOutThemeScene(Object& scene) {
    GLOBAL::iSelectLevel = 0;
    Logic& logic = AddToolBoard(scene, kit::Layer(scene, "Hud"), {.at = {0, -130}, .anchor = anchor::top});
    auto& manager = scene.Child("Themes").Add<Game::ThemeManager>();
    // The texts follow the player's language, so one set serves every device.
    manager.availableKoreanThemes = manager.availableEnglishThemes = {
        ThemeLayout({"night", "Glimmerax_Theme_Night"}),
        ThemeLayout({"aurora", "Glimmerax_Theme_Aurora", 5}),
        ThemeLayout({"dawn", "Glimmerax_Theme_Dawn", 0, 5}),
    };
    scene.Add<ThemeSceneHost>(logic, manager);
}

} // namespace ballshot
