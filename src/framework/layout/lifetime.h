#pragma once

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace QF::Util {

// Its object survives scene loads.
class Dontdestroy : public engine::Component {
public:
    void Awake() override { engine::World::Current().GetScenes().KeepAcrossLoads(*object); }
};

} // namespace QF::Util

namespace Util {

// Removes its object that many seconds after it starts; never, for 0 or less.
class SelfDestructiveComponent : public engine::Component {
public:
    explicit SelfDestructiveComponent(float lifeTime = 0) : lifeTime(lifeTime) {}

    void Start() override {
        if (lifeTime > 0) Schedule(engine::CallAfter(lifeTime, [this] { object->Destroy(); }));
    }

    float lifeTime;
};

} // namespace Util
