/*
 * Shows a clip over the ball closest to the stars when that isn't the shooter, and hides it on a
 * shot, a swap or a new game. A swap after the hint has once appeared ends the tutorial for this
 * controller.
 */
#include "games/ballshot/variants/swap_tutorial.h"

#include <algorithm>

#include "games/ballshot/themes/theme.h"

namespace Game {

using namespace engine;

void SwapTutorialController::applyTheme(const Theme& theme) {
    _tutorialClip = theme.swapTutorialFX;
}

void SwapTutorialController::onTurnStart(const Object& ballToShoot, const ballshot::Balls& balls,
                                         const ballshot::Objects& stars) {
    if (_tutorialCompleted || !_tutorialClip || balls.empty()) return;
    // Sums squared distances: stars 3 and 4 units away give 9 + 16 = 25. Without stars every ball
    // gets 0 and the first one wins.
    const auto remoteness = [&](const Ref<Body2D>& ball) {
        float sum = 0;
        for (const auto& star : stars) {
            const Vec2 way = star->WorldPosition() - ball->object->WorldPosition();
            sum += glm::dot(way, way);
        }
        return sum;
    };
    // std::ranges::min needs a non-empty range, which the check of balls above ensures.
    const Object& nearest = *std::ranges::min(balls, {}, remoteness)->object;
    if (&nearest == &ballToShoot) return;

    if (!_tutorialClipInstance) _tutorialClipInstance = ballshot::Spawn(_tutorialClip, *UiRoot);
    _tutorialClipInstance->SetActive(true);
    _tutorialClipInstance->position = nearest.WorldPosition() / UiToNativeCamRatio;
    _tutorialStarted = true;
}

void SwapTutorialController::onBallSwapped() {
    // A swap made before any hint was shown leaves the tutorial open.
    _tutorialCompleted |= _tutorialStarted;
    Hide();
}

void SwapTutorialController::Hide() {
    if (_tutorialClipInstance) _tutorialClipInstance->SetActive(false);
}

} // namespace Game
