/*
 * Builds a scene in which the live board and the theme screens run together, joined by a host
 * component. The board reports created levels, shots and endings through signals, and the host
 * answers them on whichever theme is current at that moment. In the other direction, a theme
 * change is passed to the board through UseTheme.
 */
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/ballshot/screen_layout.h"
#include "games/ballshot/themes/theme_layout.h"
#include "games/ballshot/themes/theme_manager.h"
#include "games/ballshot/tool_scenes.h"

namespace ballshot {

using namespace engine;
using Game::Theme;

using Logic = Game::InGameLogicsPhysXThreeBalls;

namespace {

// Plays the levels one after another on the manager's current theme, and offers one revive for each.
class ThemeSceneHost : public Component {
public:
    ThemeSceneHost(Logic& logic, Game::ThemeManager& manager) : logic(logic), manager(manager) {
        manager.themeChanged.Connect(*this, [&logic](Theme& theme) { logic.UseTheme(theme); });
        logic.endedWithoutResult.Connect(*this, &ThemeSceneHost::OnLevelEnded);
        logic.levelCreated.Connect(*this, [this] { CheckUnlocks(); });
        logic.ballFired.Connect(*this, [&manager] { manager.currentTheme->tutorial->disableSelf(); });
    }

    void OnEnable() override {
        GetInput().keyPressed.Connect(*this, [this](Key key) {
            if (key == Key::Back) manager.currentTheme->triggerHardwareBackButton();
        });
    }

private:
    // The unlock flags are brought up to date before the tag is refreshed.
    void CheckUnlocks() {
        manager.checkForThemeUnlockBySaveData();
        manager.currentTheme->updateNewThemeTag();
    }

    void OnLevelEnded(bool won) {
        // After a loss the stars still on the board are taken off the total: 5 stars with 2 left
        // are reported as 3 collected.
        const int left = won ? 0 : logic._restDiamondsToCollect;
        // A move count below zero marks a level that has already been revived, and such a level
        // gets no second offer.
        const bool revived = logic.iRemainMoves < 0;
        // Only a win moves on, and the level after the last one is level 0 again.
        if (won) GLOBAL::iSelectLevel = (GLOBAL::iSelectLevel + 1) % DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Glimmerax];
        manager.currentTheme->setSnapshot(std::make_shared<Picture>(CaptureStage()));
        manager.currentTheme->setPostGameUI(
            {logic.iStarCnt - left, logic._shotScore, revived, logic._thisLevelBallSwapped, left}, !won && !revived);
    }

    Logic& logic;
    Game::ThemeManager& manager;
};

} // namespace

void LayOutThemeScene(Object& scene) {
    GLOBAL::iSelectLevel = 0;
    Logic& logic = AddToolBoard(scene, kit::Layer(scene, "Hud"), {.at = {0, -130}, .anchor = anchor::top});
    // The numbers in the theme list are starsInAll and then starsInOneLevel, so aurora asks for 5
    // stars in all and dawn for 5 in one level.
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
