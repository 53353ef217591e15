/*
 * Chooses a turn, a spin or a scale once, in Start; of these only the spin is used again, when
 * FixedUpdate adds it to the rotation.
 */
#include "framework/layout/motion.h"

#include "engine/scene/world.h"

namespace Util {

using engine::Random;

void RotationRandomizer::Start() {
    for (int axis = 0; axis < 3; ++axis)
        object->rotation[axis] = rotationCenter[axis] + Random().Range(-rotationSpread[axis], rotationSpread[axis]);
}

void SpinRandomizer::Start() {
    for (int axis = 0; axis < 3; ++axis) {
        const float spread = Random().Range(spinAngleMinSpread[axis], spinAngleMaxSpread[axis]);
        // The coin toss only picks the direction: centre 0 and spread 5 to 10 give -10 to -5 or 5
        // to 10, so no near standstill.
        _actualSpinAngle[axis] = spinAngleCenter[axis] + (Random().Chance(0.5f) ? -spread : spread);
    }
}

void IgnoreParentScaleComponent::Start() {
    if (!object->Parent()) return;
    const engine::Vec3 parentScale = object->Parent()->scale;
    // A parent scale of 2 gives 0.5, which cancels out to 1; zero has no inverse.
    for (int axis = 0; axis < 3; ++axis) object->scale[axis] = parentScale[axis] == 0 ? 1 : 1 / parentScale[axis];
}

} // namespace Util
