#pragma once

#include "engine/core/signal.h"
#include "engine/input/finger.h"
#include "engine/render/view.h"

namespace Game {

// Reports where fingers are on the field, in every frame that they are down.
class TouchControl : public engine::Component {
public:
    engine::Ref<engine::Camera> screenCamera;
    engine::Signal<engine::Vec2> touched;

    engine::Vec2 toWorldPoint(engine::Vec2 screenPoint) const { return screenCamera->ToWorld(screenPoint); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnTouchStart(const engine::Finger& finger);
    virtual void OnTouchDown(const engine::Finger& finger);
};

} // namespace Game
