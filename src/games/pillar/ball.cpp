/*
 * Gives the ball its death, its loss and its return to the start. FixedUpdate watches the field's
 * bounds and calls Die, which plays the death and ends the level; ResetPlayer undoes what play and
 * death did to the ball.
 */
#include "games/pillar/ball.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "games/pillar/effects.h"
#include "games/pillar/level_field.h"
#include "games/pillar/pictures.h"

using namespace engine;

namespace pillar {

constexpr const char* deathAnimation = "death_anim";

void Ball::Awake() {
    // PlayDeathAnimation finds this tween by its name.
    TweenScale(*imageObject->object, 0, 0.35f).With(Ease::InBack).Id(deathAnimation);
}

void Ball::PlayDeathAnimation() {
    RestartTweens(*imageObject->object, deathAnimation);
    // A ball that dies under water has already had its splash on the way down.
    if (object->WorldPosition().y > seaLevel) Play(Effect::Ouch, *object);
}

} // namespace pillar

namespace Game {

// The size is taken once: a grown ball that comes out of a portal is enabled again.
void PlayerBehavior::Awake() {
    defaultScale = object->scale;
    Ball::Awake();
}

void PlayerBehavior::ChangeSkin() {
    imageObject->SetArt(pillar::BallArt(pillar::IsSkinChosen()));
}

void PlayerBehavior::ResetPlayer() {
    for (Object* child : object->Children())
        if (std::find(defaultItems.begin(), defaultItems.end(), child) == defaultItems.end()) child->Destroy();
    object->SetActive(true);
    if (particlePart) particlePart->object->SetActive(true);
    // A death shrink that is still running would pull the scale back to 0 after the next line.
    KillTweens(*imageObject->object);
    imageObject->object->SetScale(1);
    imageObject->color = white;
    thisRigidbody->Stop();
    object->position = {0, 9.5f, 0};
    object->rotation = {};
    object->scale = defaultScale;
}

void PlayerBehavior::ProcessDeath() {
    PlayDeathAnimation();
    if (particlePart) particlePart->object->SetActive(false);
}

void PlayerBehavior::Die() {
    // FixedUpdate asks again at each step that the ball is outside, so a level that has ended must
    // not be lost twice.
    if (!pillar::LevelField::IsPlaying()) return;
    ProcessDeath();
    pillar::LevelField::current->GameOver();
}

void PlayerBehavior::FixedUpdate() {
    if (pillar::HasLeftField(*object, *levelTransform)) Die();
}

} // namespace Game
