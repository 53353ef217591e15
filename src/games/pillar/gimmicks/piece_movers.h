#pragma once

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

// The gimmicks that move other pieces.
namespace Game {

class BackAndForthObject : public engine::Component {
public:
    engine::Ref<engine::Object> objectToMove;
    engine::Ref<engine::Object> startPoint;
    engine::Ref<engine::Object> endPoint;
    engine::Ease easeType = engine::Ease::InOutSine;
    float duration = 1;
    float startDelay = 0;
    bool doTurn = false; // Faces about at each end.

    void Start() override;

private:
    engine::Routine Travel();
};

// Attaches its object to the plank.
class ObstacleParentSetter : public engine::Component {
public:
    bool doSetPaddleAsParent = false;

    void Start() override;
};

} // namespace Game
