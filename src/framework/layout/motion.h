#pragma once

#include "engine/scene/object.h"

namespace Util {

// Starts at a random turn, within the spread of the centre on each axis.
class RotationRandomizer : public engine::Component {
public:
    void Start() override;

    engine::Vec3 rotationCenter{};
    engine::Vec3 rotationSpread{0, 0, 180};
};

// Spins at a random pace, either way round. Angles are degrees for each physics step.
class SpinRandomizer : public engine::Component {
public:
    void Start() override;
    void FixedUpdate() override { object->rotation += _actualSpinAngle; }

    engine::Vec3 spinAngleCenter{};
    engine::Vec3 spinAngleMinSpread{0, 0, 5};
    engine::Vec3 spinAngleMaxSpread{0, 0, 10};

private:
    engine::Vec3 _actualSpinAngle{};
};

// Stays upright however its parents turn.
class IgnoreRotationComponent : public engine::Component {
public:
    void Update() override { object->SetWorldAngle(0); }
};

// Keeps its own size under the scale that its parent has at the start.
class IgnoreParentScaleComponent : public engine::Component {
public:
    void Start() override;
};

} // namespace Util
