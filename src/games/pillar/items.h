#pragma once

#include "engine/render/sprite.h"
#include "games/pillar/effects.h"
#include "games/pillar/field_physics.h"
#include "games/pillar/fused_object.h"

namespace pillar {

// A thing that goes with a burst, and leaves its particles behind to fade.
class Perishable : public engine::Component {
public:
    engine::Ref<Game::FX::FusedParticle> particlePart;
    std::optional<Effect> destroyFX;

protected:
    void Perish();
};

// A piece that is faint, and out of the physics, until enough items have been collected.
class StagedPiece : public Perishable {
public:
    explicit StagedPiece(engine::Color tint) : tint(tint) {}

    int idx = 0; // How many; 0 for a piece that is there from the start.
    engine::Ref<engine::Body2D> rigid;
    engine::Ref<engine::Sprite> spr;

    void SetActivation(int iCnt);

private:
    engine::Color tint;
};

} // namespace pillar

namespace Game {

// One of the targets that the ball has to touch.
class ItemBehavior : public pillar::StagedPiece, public engine::ContactListener {
public:
    ItemBehavior() : StagedPiece(engine::white) {}

    float scaleMin = 0.7f;
    float scaleMax = 1.3f;
    std::string obtainSoundKey;

    void ProcessCollision(const engine::Collider2D& other);
    void DestroySelf() { Perish(); }

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider2D& other) override { ProcessCollision(other); }
    void OnCollisionEnter(const engine::Collision2D& hit) override { ProcessCollision(hit.other); }

private:
    engine::Ref<engine::Object> levelTransform;
};

class ObstacleBehavior : public pillar::StagedPiece {
public:
    ObstacleBehavior() : StagedPiece(engine::Rgb(0x000000)) {}

    void destroySelf() { Perish(); }

    void Start() override;
};

} // namespace Game
