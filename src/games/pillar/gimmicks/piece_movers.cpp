/*
 * Moves an object to and fro between two markers, and hangs an obstacle on a part of the plank so
 * that it moves along. Both are set up in Start; the travelling then goes on in a routine.
 */
#include "games/pillar/gimmicks/piece_movers.h"

#include "engine/render/view.h"
#include "engine/tween/tween.h"
#include "games/pillar/field_physics.h"

namespace Game {

using namespace engine;

void BackAndForthObject::Start() {
    // The markers only lend their positions, so they can be switched off.
    startPoint->SetActive(false);
    endPoint->SetActive(false);
    Schedule(Travel());
}

Routine BackAndForthObject::Travel() {
    objectToMove->position = startPoint->position;
    co_await Seconds(startDelay);
    for (bool outwards = true;; outwards = !outwards) {
        // The first leg leads to endPoint, the next back to startPoint, and so on without end.
        Tween leg = TweenMove(*objectToMove, (outwards ? endPoint : startPoint)->position, duration).With(easeType);
        co_await leg;
        if (doTurn) objectToMove->scale.x *= -1;
    }
}

void ObstacleParentSetter::Start() {
    if (!doSetPaddleAsParent) return;
    const Object& paddleParent = *object->GetInParents<Camera>()->object;
    for (const Object* bar : paddleParent.Children()) {
        if (!bar->IsActive() || bar->tag != pillar::tag::paddleBar) continue;
        for (Object* part : bar->Children())
            if (part->name.ends_with("Body")) object->SetParent(*part, true);
    }
}

} // namespace Game
