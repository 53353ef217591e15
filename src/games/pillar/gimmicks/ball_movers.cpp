/*
 * Moves or resizes the ball while it touches a gimmick; PlayerBehavior::Of filters out whatever
 * else enters the triggers. The trampoline and the belt act for as long as contact lasts, the size
 * shifter once. The spring part needs no contact: Awake links the ball, and SetDistance then
 * measures to it.
 */
#include "games/pillar/gimmicks/ball_movers.h"

#include "engine/scene/world.h"
#include "engine/tween/animator.h"
#include "games/pillar/ball.h"
#include "games/pillar/effects.h"

namespace Game {

using namespace engine;

void Trampoline::OnTriggerEnter(Collider2D& other) {
    if (PlayerBehavior::Of(other)) Play(pillar::Effect::Bounce, *object);
}

void Trampoline::OnTriggerStay(Collider2D& other) {
    if (!PlayerBehavior::Of(other)) return;
    object->GetInChildren<Animator>()->SetTrigger("Play");
    // An unturned trampoline pushes at 0 + 90 degrees, straight up; one turned by 30 pushes at
    // 120.
    upwardForce = Direction(object->WorldAngle() + 90) * yforce;
    // The fall is cancelled first, or it would eat up part of the push.
    other.Body()->velocity.y = 0;
    other.Body()->AddForce(upwardForce);
}

void ConveyerBelt::OnTriggerStay(Collider2D& other) {
    if (!PlayerBehavior::Of(other)) return;
    const Vec2 carried = Direction(object->WorldAngle()) * speed * Time::physicsSeconds;
    other.object->SetWorldPosition(other.object->WorldPosition() + Vec3(carried, 0));
}

void SizeShifter::OnTriggerEnter(Collider2D& other) {
    PlayerBehavior* ball = PlayerBehavior::Of(other);
    if (!ball) return;
    sizeShiftType == SIZE_SHIFT_TYPE::GROW ? ball->Grow() : ball->Shrink();
    Play(pillar::Effect::Resize, *ball->object);
    object->Destroy();
}

void SpringJointedPlayer::Awake() {
    if (const Object* ball = FindObject(pillar::ballName))
        object->Get<SpringJoint2D>()->connectedBody = ball->Get<Body2D>();
}

void SpringJointedPlayer::SetDistance() {
    SpringJoint2D& spring = *object->Get<SpringJoint2D>();
    // If Awake found no ball, the spring keeps the length it has.
    if (spring.connectedBody)
        spring.distance = glm::distance(object->WorldPosition(), spring.connectedBody->object->WorldPosition());
}

} // namespace Game
