#pragma once

#include "engine/render/view.h"
#include "games/pillar/endless/spawners.h"

namespace Tutorial {

// Shows a hand on each half of the screen until the player has touched for long enough.
class TutorialControl : public engine::Component {
public:
    engine::Ref<engine::Object> tutorialFingerObject;
    engine::Ref<Game::ObstacleGenerator> obstacleGenerator;
    int pointsOnTouchStart = 10;
    int pointsOnTouchSustain = 1;
    int pointsToSkipTouchTutorial = 40;

    void AddTouchPoints(int points);

    void Start() override;

private:
    int touchPoints = 0;
    bool isInTouchTutorial = true;
};

} // namespace Tutorial

namespace Common::Tuto {

// Draws its canvas together with Flumpet's top bar.
class scFmpTuto : public engine::Component {
public:
    static constexpr const char* uiCameraName = "UI Camera_Flumpy";

    engine::Ref<engine::Canvas> canvas;

    void Start() override;
};

} // namespace Common::Tuto
