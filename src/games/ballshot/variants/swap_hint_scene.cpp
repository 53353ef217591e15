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

Objects StarsLeft(Objects stars) {
    std::erase_if(stars, [](const auto& star) { return !star->template Get<Collider2D>(); });
    return stars;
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

    auto& hint = scene.Add<Game::SwapTutorialController>();
    hint.UiRoot = logic.UiRoot;
    hint.UiToNativeCamRatio = logic.UiToNativeCamRatio;
    hint.applyTheme(*logic._theme);
    logic.turnStarted.Connect(hint, [&logic, &hint] {
        if (logic.CanSwap())
            hint.onTurnStart(*logic._ballToShoot, logic._fixedDragAppliedBodies, StarsLeft(logic._diamonds));
    });
    logic.ballFired.Connect(hint, &Game::SwapTutorialController::onBallFired);
    logic.ballSwapped.Connect(hint, &Game::SwapTutorialController::onBallSwapped);
    logic.levelCreated.Connect(hint, &Game::SwapTutorialController::onNewGame);
}

} // namespace ballshot
