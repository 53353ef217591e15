#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "games/pinsweep/rules.h"

namespace RB::Main {

// Slides by a fixed step each frame until it meets a wall.
class scBall : public engine::Component {
public:
    static constexpr float MOVE_SPEED = 0.35f; // Cells a frame.
    static constexpr int ROTATION_SPEED = 40;  // Degrees a frame.

    DIR iDir = DIR::NONE;
    bool bMove = false;

    // Does nothing while it is sliding.
    void MoveBall(DIR direction);
    void ClearEff();

    void Awake() override;
    void Update() override;

private:
    void OnTriggerEnter(engine::Object& other);
    void StopAt(const engine::Object& wall);
    void ShowHit(engine::Object& pin);
    void Roll(float steps);

    std::vector<engine::Ref<engine::Object>> effects;
};

} // namespace RB::Main
