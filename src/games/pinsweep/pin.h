#pragma once

#include "engine/tween/animator.h"

namespace RB::Main {

// Knocked by the ball, it tells the controller, tumbles off the board and goes.
class scPin : public engine::Component {
public:
    bool bDestroy = false;
    engine::Ref<engine::Animator> ani;

    void Awake() override;

private:
    void OnTriggerEnter(engine::Object& other);
    void FlyOff();
};

} // namespace RB::Main
