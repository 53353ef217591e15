/*
 * Moves the released plank by giving its bodies the speed that leads to the pose the pillars call
 * for, and lets a breaking plank count crossings and snap. Parts set free by Detach are no longer
 * the plank's children, but they stay on a list through which hiding, showing and destroying the
 * plank still reach them.
 */
#include "games/pillar/paddle.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "games/pillar/effects.h"

namespace Game {

using namespace engine;
using namespace pillar;

namespace {

// A little more than the pillars ever ask for, so that a plank that was held up catches up without a jerk.
constexpr float maxSpeed = 6;
// In degrees a second.
constexpr float maxTurnRate = 150;

Pose PoseOf(const Body2D& body) {
    return {body.object->WorldPosition(), body.object->WorldAngle()};
}

void Steer(Body2D& body, Pose target) {
    const Pose pose = PoseOf(body);
    // The speed that closes the gap in one step, held to the limit on each axis. With steps of
    // 0.02 s, a gap of 0.05 asks for 2.5; a gap of 0.2 asks for 10, gets 6, and leaves the rest to
    // later steps.
    body.velocity = glm::clamp((target.centre - pose.centre) / Time::physicsSeconds, -maxSpeed, maxSpeed);
    body.angularVelocity = std::clamp((target.angle - pose.angle) / Time::physicsSeconds, -maxTurnRate, maxTurnRate);
}

} // namespace

void GamePaddle::SetFirstPosition(float fY) {
    object->SetWorldPosition({object->WorldPosition().x, fY, 0});
}

void GamePaddle::Release() {
    // IsReleased reads this type, so the change is also what lets Carry start working.
    leftBody->type = rightBody->type = BodyType::Dynamic;
}

void GamePaddle::Carry(PillarHeights pillars) {
    if (!IsReleased() || !leftBody->IsLive()) return;
    // The bodies move below the root, which stays at the height SetFirstPosition gave it.
    const float startY = object->WorldPosition().y;
    Steer(*leftBody, CarriedPose(kind, Side::Left, pillars, startY));
    // Where both names stand for one body, a second call would overwrite the speed just set for
    // the left side.
    if (rightBody != leftBody) Steer(*rightBody, CarriedPose(kind, Side::Right, pillars, startY));
}

std::optional<Pose> GamePaddle::PoseOver(Side side) const {
    const Body2D& body = side == Side::Left ? *leftBody : *rightBody;
    return body.IsLive() ? std::optional(PoseOf(body)) : std::nullopt;
}

void GamePaddle::Detach(Object& part) {
    part.SetParent(*object->Parent(), true);
    detached.push_back(part);
}

void GamePaddle::ShowDetached(bool shown) {
    for (const Ref<Object>& part : detached)
        if (part.Alive()) part->SetActive(shown);
}

void GamePaddle::OnDestroy() {
    for (const Ref<Object>& part : detached)
        if (part.Alive()) part->Destroy();
}

void BreakingGamePaddle::SetCount(int crossings) {
    count = crossings;
    // Shows at least 1, to match OnTriggerExit, where a count of 0 or 1 alike snaps at the next
    // crossing.
    countChanged.Emit(std::max(count, 1));
}

void BreakingGamePaddle::Collapse() {
    const Pose pose = PoseOf(*leftBody);
    uncollapsedPaddle->SetActive(false);
    for (const Ref<Object>& half : collapsedPaddles) {
        // Read before Detach, which gives the half another parent and so changes its local
        // position.
        const float fromMiddle = half->position.x;
        half->SetActive(true);
        Detach(*half);
        half->SetWorldPosition({pose.centre + Direction(pose.angle) * fromMiddle, 0});
        half->SetWorldAngle(pose.angle);
    }
    Play(Effect::Splinters, *object, pose.centre);
}

void BreakingGamePaddle::OnTriggerEnter(Collider2D& other) {
    if (other.object->tag == tag::player) isPlayerInTrigger = true;
}

void BreakingGamePaddle::OnTriggerExit(Collider2D& other) {
    // The flag is lowered as it is read, so one entry counts for one exit at most. From a count of
    // 3, the first two exits leave 2 and 1, and the third snaps the plank.
    if (other.object->tag != tag::player || !std::exchange(isPlayerInTrigger, false) || !leftBody->IsLive()) return;
    if (count <= 1) return Collapse();
    SetCount(count - 1);
    Play(Effect::Creak, *object, PoseOf(*leftBody).centre);
}

void HingedGamePaddle::Init() {
    for (const Ref<Object>& part : paddles) Detach(*part);
}

} // namespace Game
