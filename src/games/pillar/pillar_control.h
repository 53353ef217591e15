#pragma once

#include "engine/physics/body2d.h"
#include "games/pillar/field_rules.h"

// The spout at a pillar's lower limit. A red one marks a pillar that cannot move.
class PipeHandler : public engine::Component {
public:
    engine::Ref<engine::Object> redPipe;
    engine::Ref<engine::Object> greenPipe;

    void Init(float yPos, bool isRedPipe);
    void Reset();
};

namespace Game {

// A pillar of water that rises by itself and sinks while it is pressed. Its owner steps it.
class PillarControl : public engine::Component {
public:
    engine::Ref<PipeHandler> pipeHandler;
    engine::Ref<engine::Body2D> pillarRigidbody;
    bool invertControl = false; // Pressing raises it instead.
    engine::Vec2 upperVelocity{0, 5};
    engine::Vec2 lowerVelocity{0, -5};
    int touchFadeoutDuration = 2; // Physics steps that one touch report lasts.
    float upperPillarLimit = 4;
    float lowerPillarLimit = -4;
    float pillarMaxFluctuation = 0.2f;
    float fluctuationPeriod = 2;
    float fluctuationTimeOffset = 0;

    void onTouchInput();
    void onFixedUpdate();
    void setFluctuation();
    void setRevers();
    void setFirstPosition();
    void SetPipe();
    float getMaxPillarLimit() const { return upperPillarLimit + currentPillarFluctuation; }
    float getMinPillarLimit() const { return lowerPillarLimit + currentPillarFluctuation; }
    void Reset();
    void RestartSway();

    // Where it will be once the physics has run this step.
    float NextHeight() const;
    bool IsPressed() const { return isTouching; }

    void Start() override { RestartSway(); }

private:
    float fluctuationValue = 0; // Seconds.
    bool isTouching = false;
    int touchSustain = 0;
    float currentPillarFluctuation = 0;
};

} // namespace Game
