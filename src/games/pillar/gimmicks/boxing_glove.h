#pragma once

#include "engine/core/signal.h"
#include "games/pillar/field_physics.h"

// The glove's striking part.
class BoxingGloveHitCollider : public engine::Component, public engine::ContactListener {
public:
    engine::Signal<> contact;

    void OnTriggerEnter(engine::Collider2D& other) override;
};

// Punches the ball as hard as the glove is moving, once for each time the ball comes near.
class BoxingGlove : public engine::Component, public engine::ContactListener {
public:
    static constexpr float POWER = 0.02f;

    engine::Ref<BoxingGloveHitCollider> hitCollider;

    // Angles are in degrees, anticlockwise from straight up.
    static float Vector2ToDegree(engine::Vec2 vector);
    static engine::Vec2 DegreeToVector2(float degrees) { return RadianToVector2(glm::radians(degrees)); }
    static engine::Vec2 RadianToVector2(float radians);
    static float GetDifference(engine::Vec2 direction, float degrees) { return Vector2ToDegree(direction) - degrees; }

    // The impulse on a ball at `ballPosition` of a glove that went from one place to the other in that time.
    static engine::Vec2 GetCollisionForce(engine::Vec2 from, engine::Vec2 to, float seconds, engine::Vec2 ballPosition);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider2D& other) override;
    void OnTriggerExit(engine::Collider2D& other) override;

private:
    void AddForceToPlayer();

    engine::Ref<engine::Body2D> playerRigidbody;
    engine::Vec2 lastPosition{};
    engine::Vec2 currentPosition{};
    float deltaTime = 0;
    bool didHit = false;
};
