#pragma once

#include "games/pillar/field_physics.h"

// The gimmicks that push, carry, pull or resize the ball.
namespace Game {

class Trampoline : public engine::Component, public engine::ContactListener {
public:
    float yforce = 3;
    engine::Vec2 upwardForce{}; // The last one applied.

    void OnTriggerEnter(engine::Collider2D& other) override;
    void OnTriggerStay(engine::Collider2D& other) override;
};

class ConveyerBelt : public engine::Component, public engine::ContactListener {
public:
    static constexpr float speed = 0.5f;

    void OnTriggerStay(engine::Collider2D& other) override;
};

class SizeShifter : public engine::Component, public engine::ContactListener {
public:
    enum class SIZE_SHIFT_TYPE { GROW = 0, SHRINK = 1 };

    SIZE_SHIFT_TYPE sizeShiftType = SIZE_SHIFT_TYPE::GROW;

    void OnTriggerEnter(engine::Collider2D& other) override;
};

// Ties the spring joint beside it to the ball.
class SpringJointedPlayer : public engine::Component {
public:
    // Makes the spring as long as the way to the ball is now.
    void SetDistance();

    void Awake() override;
};

} // namespace Game
