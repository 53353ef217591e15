#pragma once

#include "games/ballshot/board_content.h"
#include "games/ballshot/board_physics.h"

namespace Game {

class Theme;

// Points at the ball nearest the stars when that is not the shooter, until the player has once taken the hint.
class SwapTutorialController : public engine::Component {
public:
    engine::Ref<engine::Object> UiRoot;
    float UiToNativeCamRatio = 20;

    void applyTheme(const Theme& theme);
    void onTurnStart(const engine::Object& ballToShoot, const ballshot::Balls& balls, const ballshot::Objects& stars);
    void onBallFired() { Hide(); }
    void onNewGame() { Hide(); }
    void onBallSwapped();

private:
    void Hide();

    bool _tutorialStarted = false;
    bool _tutorialCompleted = false;
    engine::Layout _tutorialClip;
    engine::Ref<engine::Object> _tutorialClipInstance;
};

} // namespace Game
