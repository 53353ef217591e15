#pragma once

#include "engine/render/sprite.h"
#include "games/match3/rules/slot.h"

namespace match3 {

// The pictures of what stays in one cell: its jelly and light under the chip, and its obstacle over it.
class SlotView {
public:
    SlotView(const Slot& slot, engine::Object& tileLayer, engine::Object& obstacleLayer);

    // Each brings the picture up to date with the cell, with a motion.
    void OnJellyHit();
    void OnLit();
    void OnObstacleHit();
    void OnFireGrew();

    // Follows the chips as a shuffle draws them towards the middle.
    void Gather(float share);

private:
    void AddObstacle();

    const Slot& slot;
    engine::Ref<engine::Object> below;
    engine::Ref<engine::Object> above;
    engine::Ref<engine::Sprite> jelly;
    engine::Ref<engine::Sprite> obstacle;
};

} // namespace match3
