/*
 * Builds a scene that shows the swap hint on a fixed level. The logic's signals drive everything:
 * a new level shows the pull hint and hides the swap hint, a shot removes both, and the end of the
 * game opens the result dialog. At the start of a turn the swap controller receives the shooter,
 * the balls and the stars still to be taken, and decides by itself whether to point at another
 * ball.
 */
#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/ballshot/screen_layout.h"
#include "games/ballshot/tool_scenes.h"
#include "games/ballshot/variants/swap_tutorial.h"

namespace ballshot {

using namespace engine;

namespace {

// A wall parts the shooter from most of the stars, so the hint is sure to come.
constexpr int levelIndex = 15;

// A star without a Collider2D counts as taken. The list comes by value, so erasing from it leaves
// the logic's own _diamonds whole.
Objects StarsLeft(Objects stars) {
    std::erase_if(stars, [](const auto& star) { return !star->template Get<Collider2D>(); });
    return stars;
}

// A hint until the first shot; at the end the stars taken and another try.
void AddMenus(Object& hud, Game::InGameLogicsPhysXThreeBalls& logic) {
    auto& menus = hud.Add<Game::UIMessenger>();
    menus.preGameMenu =
        kit::Label(hud, Localize("Glimmerax_Hint_Pull"), {.at = {110, 90}, .size = {460, 70}, .anchor = anchor::bottom},
                   kit::Outlined(36, Rgb(0x3A2C8C)))
            .object;
    menus.postGameMenu = hud.HiddenChild("Result", fillParent);
    kit::Dimmer(*menus.postGameMenu);
    Object& dialog = kit::Dialog(*menus.postGameMenu, {.title = Localize("Glimmerax_Result"), .size = {600, 420}});
    dialog.Add<kit::PopIn>();
    menus.scoreText = kit::Pill(dialog, "icons/star", {.at = {0, 50}, .size = {220, 84}}).object;
    kit::TextButton(dialog, Localize("Glimmerax_NewGame"), {.at = {0, -90}, .size = {440, 104}},
                    {kit::Hue::Green, "icons/retry_white"})
        .Bind("triggerHomeButton", menus, &Game::UIMessenger::triggerHomeButton);

    // The dialog's button reaches the logic in two steps: triggerHomeButton on the menus, then
    // this signal, which starts a new game.
    menus.onHomeButton.Connect(logic, [&logic] { logic.reset(); });
    logic.levelCreated.Connect(menus, &Game::UIMessenger::setPreGameUI);
    logic.ballFired.Connect(menus, &Game::UIMessenger::removeUI);
    // The signal's bool is not used; the menu shows the score that the logic holds at that moment.
    logic.endedWithoutResult.Connect(menus, [&menus, &logic](bool) { menus.setPostGameUI(logic._shotScore); });
}

} // namespace

void LayOutSwapHintScene(Object& scene) {
    GLOBAL::iSelectLevel = levelIndex;
    Object& hud = kit::Layer(scene, "Hud");
    auto& logic = AddToolBoard(scene, hud, {.at = {0, -130}, .anchor = anchor::top});
    logic._theme = AddPlainTheme(scene.Child("Theme"), "night");
    kit::IconButton(hud, "icons/retry", {.at = {68, -82}, .anchor = anchor::topLeft}).Bind("reset", logic, [&logic] {
        logic.reset();
    });

    AddMenus(hud, logic);

    auto& hint = scene.Add<Game::SwapTutorialController>();
    // The hint shares the logic's UI root and ratio, so that its clip lands on the ball as the
    // logic's UI places it.
    hint.UiRoot = logic.UiRoot;
    hint.UiToNativeCamRatio = logic.UiToNativeCamRatio;
    hint.applyTheme(*logic._theme);
    logic.turnStarted.Connect(hint, [&logic, &hint] {
        // In a turn without a swap the hint would ask for something the player can't do.
        if (logic.CanSwap())
            hint.onTurnStart(*logic._ballToShoot, logic._fixedDragAppliedBodies, StarsLeft(logic._diamonds));
    });
    logic.ballFired.Connect(hint, &Game::SwapTutorialController::onBallFired);
    logic.ballSwapped.Connect(hint, &Game::SwapTutorialController::onBallSwapped);
    logic.levelCreated.Connect(hint, &Game::SwapTutorialController::onNewGame);
}

} // namespace ballshot
