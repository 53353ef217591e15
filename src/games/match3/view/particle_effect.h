#pragma once

#include "engine/render/particles.h"
#include "engine/scene/object.h"

namespace match3 {

// Plays a burst each time its object is shown.
class ParticleEffect : public engine::Component {
public:
    struct Options {
        int sortingOrder = 0;
        bool killAfterLifetime = true; // Otherwise the object stays, to be shown again.
    };

    ParticleEffect(engine::ParticleDef ps, Options options) : ps(std::move(ps)), options(options) {}

    void Awake() override {
        object->order = options.sortingOrder;
        ps.destroysObject = options.killAfterLifetime;
        object->Add<engine::Particles>(std::move(ps));
    }

private:
    engine::ParticleDef ps;
    Options options;
};

} // namespace match3
