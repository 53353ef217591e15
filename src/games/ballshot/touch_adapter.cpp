/*
 * Translates touches and swipes into board logic calls, giving each drag in both stage and world
 * coordinates. The first finger to swipe owns the aim until its swipe ends, and the swipes of
 * other fingers are ignored meanwhile.
 */
#include "games/ballshot/touch_adapter.h"

#include "engine/input/input.h"

namespace Game {

using namespace engine;

void InGameTouch::Awake() {
    _logic = object->Get<IGameLogic>();
    // This is where the world's origin lies on the stage, the base from which DragOf measures
    // travel.
    _centerScreenPoint = screenCamera->ToStage({});
}

void InGameTouch::OnEnable() {
    // A drag cut short by disabling never reports its end here, so a finger left over from it
    // would block new drags.
    aimingFinger.reset();
    Input& input = GetInput();
    input.touchStart.Connect(*this, &InGameTouch::OnTouchStart);
    input.swipeStart.Connect(*this, [this](const Finger& finger) {
        if (aimingFinger) return;
        aimingFinger = finger.id;
        OnDragStart(DragOf(finger));
    });
    input.swipe.Connect(*this, [this](const Finger& finger) {
        if (aimingFinger == finger.id) OnDrag(DragOf(finger));
    });
    input.swipeEnd.Connect(*this, [this](const Finger& finger) {
        if (aimingFinger != finger.id) return;
        aimingFinger.reset();
        OnDragEnd(DragOf(finger));
    });
}

void InGameTouch::OnDisable() {
    GetInput().DisconnectGestures(*this);
}

void InGameTouch::OnTouchStart(const Finger& finger) {
    _logic->onTouchStart(finger.position, screenCamera->ToWorld(finger.position));
}

void InGameTouch::OnDragStart(const Drag& drag) {
    _logic->onSwipeStart(drag.start, drag.current, drag.worldVector, drag.worldStart);
}

void InGameTouch::OnDrag(const Drag& drag) {
    _logic->onSwipeSustain(drag.start, drag.current, drag.worldVector, drag.worldStart);
}

void InGameTouch::OnDragEnd(const Drag& drag) {
    _logic->onSwipeEnd(drag.start, drag.current, drag.worldVector, drag.worldStart);
}

InGameTouch::Drag InGameTouch::DragOf(const Finger& finger) const {
    // Travel is added to the origin's stage point, so the world position that comes back is itself
    // the drag vector. A finger that has not moved gives a vector of about zero.
    return {finger.start, finger.position, screenCamera->ToWorld(_centerScreenPoint + finger.Travel()),
            screenCamera->ToWorld(finger.start)};
}

} // namespace Game
