#pragma once

#include <deque>

#include "engine/render/particles.h"

namespace ballshot {

// Sparks that stay behind where a moving object dropped them.
class Stardust : public engine::Drawable {
public:
    explicit Stardust(engine::Between rate);

    engine::Between rate; // Sparks a second.

    void LateUpdate() override;
    void Draw(engine::Painter& painter) override;

private:
    struct Spark {
        engine::Vec2 position, drift;
        float size;
        double bornAt;
    };

    const engine::Art& art;
    const engine::Art& glow;
    std::deque<Spark> sparks;
    engine::Vec2 lastPosition{};
    float owed = 0;
    bool placed = false;
};

} // namespace ballshot

namespace Game::Particle {

// Thins out the Stardust on its object, frame by frame, and in the end destroys the object.
class ReducingSelfDestructiveParticle : public engine::Component {
public:
    float lifeTime = 2;
    float particleLinearReduceRate = 3;
    float particleMultiplicativeReduceRate = 0.1f;

    void Awake() override { _particle = object->Get<ballshot::Stardust>(); }
    void Start() override;
    void Update() override;

private:
    engine::Ref<ballshot::Stardust> _particle;
};

} // namespace Game::Particle
