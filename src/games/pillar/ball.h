#pragma once

#include "engine/render/sprite.h"
#include "games/pillar/field_physics.h"
#include "games/pillar/fused_object.h"

namespace pillar {

// What the ball of the levels and the ball of the endless game share.
class Ball : public engine::Component {
public:
    engine::Ref<engine::Sprite> imageObject;
    engine::Ref<engine::Body2D> thisRigidbody;
    engine::Ref<Game::FX::FusedParticle> particlePart;

    void Awake() override;

protected:
    void PlayDeathAnimation();
};

// Gives the ball's object its body, collider and picture.
void LayOutBall(Ball& ball);

} // namespace pillar

namespace Game {

class PlayerBehavior : public pillar::Ball {
public:
    static constexpr float SIZE_SHIFT_MULTIPLIER = 1.5f;

    std::vector<engine::Ref<engine::Object>> defaultItems; // Its own children; a reset removes any other.
    engine::Ref<engine::Object> levelTransform;

    // The ball that the collider belongs to, or null.
    static PlayerBehavior* Of(const engine::Collider2D& collider) { return collider.object->Get<PlayerBehavior>(); }

    void ChangeSkin();
    void ResetPlayer();
    void SetFirstPosition(float fX, float fY) { object->MoveTo({fX, fY}); }
    void Grow() { object->scale *= SIZE_SHIFT_MULTIPLIER; }
    void Shrink() { object->scale /= SIZE_SHIFT_MULTIPLIER; }
    void ProcessDeath();
    // Ends the running level as lost.
    void Die();

    void Awake() override;
    void OnEnable() override { ChangeSkin(); }
    void FixedUpdate() override;

private:
    engine::Vec3 defaultScale{1};
};

} // namespace Game
