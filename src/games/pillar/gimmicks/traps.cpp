/*
 * Kills the ball on touch: the spinning trap in any case, the wall only if isDeath is set. The
 * trap's turning runs in its own endless routine.
 */
#include "games/pillar/gimmicks/traps.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "games/pillar/ball.h"

namespace Game {

using namespace engine;

Routine SpinTrap::Spin() {
    // From rotation 0 to 270 the remainder is -90, so each step is a quarter turn.
    const Vec3 step{0, 0, std::remainder(firstSpin.z - object->rotation.z, 360.f)};
    for (;;) {
        // Wrapped to within 180 either way, so the angle doesn't grow with each turn.
        object->rotation.z = std::remainder(object->rotation.z, 360.f);
        Tween turn = TweenRotate(*object, object->rotation + step, spinDuration).With(Ease::InOutSine);
        co_await turn;
        co_await Seconds(spinInterval);
    }
}

void SpinTrap::OnTriggerEnter(Collider2D& other) {
    if (PlayerBehavior* ball = PlayerBehavior::Of(other)) ball->Die();
}

void WallObstacle::OnTriggerEnter(Collider2D& other) {
    if (PlayerBehavior* ball = PlayerBehavior::Of(other); ball && isDeath) ball->Die();
}

} // namespace Game
