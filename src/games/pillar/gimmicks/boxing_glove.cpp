/*
 * Turns the glove's own movement into an impulse on the ball. Update keeps the last two positions
 * and the frame time, the glove's own trigger remembers the ball's body, and the hit collider's
 * signal brings these together in AddForceToPlayer. didHit then holds back further punches until
 * the ball leaves the glove's trigger.
 */
#include "games/pillar/gimmicks/boxing_glove.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"
#include "games/pillar/effects.h"

using namespace engine;

void BoxingGloveHitCollider::OnTriggerEnter(Collider2D& other) {
    if (other.object->tag == pillar::tag::player) contact.Emit();
}

float BoxingGlove::Vector2ToDegree(Vec2 vector) {
    return glm::degrees(std::atan2(-vector.x, vector.y));
}

Vec2 BoxingGlove::RadianToVector2(float radians) {
    return {-std::sin(radians), std::cos(radians)};
}

// For a glove moving straight up, hitAngle is 0. A ball dead ahead gets factor 90 / 120 = 0.75;
// one 30 degrees to the left gets 60 / 120 = 0.5 and is sent off at 22.5 degrees.
Vec2 BoxingGlove::GetCollisionForce(Vec2 from, Vec2 to, float seconds, Vec2 ballPosition) {
    if (from == to || seconds <= 0) return {};
    const float hitAngle = Vector2ToDegree(to - from);
    const float difference = GetDifference(ballPosition - to, hitAngle);
    if (difference > 90 || difference < -180) return {};
    const float factor = std::min(0.8f, std::abs((std::abs(difference) - 90) / 120));
    const float speed = glm::distance(from, to) / seconds;
    return factor * POWER * speed * DegreeToVector2(hitAngle + 0.75f * difference);
}

void BoxingGlove::Awake() {
    hitCollider->contact.Connect(*this, &BoxingGlove::AddForceToPlayer);
    currentPosition = lastPosition = object->WorldPosition();
}

void BoxingGlove::Update() {
    lastPosition = std::exchange(currentPosition, object->WorldPosition());
    deltaTime = Time::Delta();
}

void BoxingGlove::OnTriggerEnter(Collider2D& other) {
    if (other.object->tag == pillar::tag::player && !playerRigidbody) playerRigidbody = other.Body();
}

void BoxingGlove::OnTriggerExit(Collider2D& other) {
    if (other.object->tag == pillar::tag::player) didHit = false;
}

void BoxingGlove::AddForceToPlayer() {
    if (didHit || !playerRigidbody) return;
    const Vec2 force =
        GetCollisionForce(lastPosition, currentPosition, deltaTime, playerRigidbody->object->WorldPosition());
    // A force this small leaves didHit false, so touching a still glove doesn't use up the punch.
    didHit = glm::dot(force, force) >= 1e-10f;
    if (!didHit) return;
    playerRigidbody->velocity = {};
    playerRigidbody->AddImpulse(force);
    Play(pillar::Effect::Punch, *hitCollider->object);
}
