#pragma once

#include "games/pillar/field_physics.h"

namespace Game {

// A deadly blade that turns in steps.
class SpinTrap : public engine::Component, public engine::ContactListener {
public:
    engine::Vec3 firstSpin{0, 0, 270}; // Reached the short way round; every later step turns as far again.
    float spinDuration = 0.5f;
    float spinInterval = 2;

    void Start() override { StartRoutine(Spin()); }
    void OnTriggerEnter(engine::Collider2D& other) override;

private:
    engine::Routine Spin();
};

class WallObstacle : public engine::Component, public engine::ContactListener {
public:
    bool isDeath = false;
    engine::Ref<engine::Collider2D> wallCollider;

    void Awake() override { wallCollider->isTrigger = isDeath; }
    void OnTriggerEnter(engine::Collider2D& other) override;
};

} // namespace Game
