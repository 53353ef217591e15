#pragma once

#include "engine/render/particles.h"

namespace Game::FX {

// An effect that removes itself a while after it is told to.
class FusedObject : public engine::Component {
public:
    float fuseTime = 1;

    virtual void destroyIn(float seconds);
};

// Lets its particles die away first.
class FusedParticle : public FusedObject {
public:
    void destroyIn(float seconds) override;
    // Stays behind under that parent to fade out, while whatever carried it goes.
    void LeaveIn(engine::Object& parent);

    void Awake() override;

private:
    std::vector<engine::Ref<engine::Particles>> particles;
};

} // namespace Game::FX
