#pragma once

#include <optional>

#include "engine/input/finger.h"
#include "engine/render/view.h"
#include "games/ballshot/game_logic.h"

namespace Game {

// Turns gestures into calls of the board logic on its object, for as long as it is shown. One finger aims at a time.
class InGameTouch : public engine::Component {
public:
    engine::Ref<engine::Camera> screenCamera;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    struct Drag {
        engine::Vec2 start, current;
        engine::Vec3 worldVector, worldStart;
    };

    virtual void OnTouchStart(const engine::Finger& finger);
    virtual void OnDragStart(const Drag& drag);
    virtual void OnDrag(const Drag& drag);
    virtual void OnDragEnd(const Drag& drag);

    IGameLogic* _logic = nullptr;

private:
    Drag DragOf(const engine::Finger& finger) const;

    engine::Vec2 _centerScreenPoint{};
    std::optional<int> aimingFinger;
};

} // namespace Game
