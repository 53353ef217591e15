#pragma once

#include "engine/input/finger.h"
#include "engine/scene/object.h"

namespace engine {

// A part of the interface that takes the fingers which land on it. By itself it is a blocker: it only keeps them
// from whatever lies behind.
class Touchable : public Component {
public:
    // Its fingers make no gestures even while Input::uiDetection is off; for what covers the whole app.
    bool swallowsGestures = false;

    // In its object's own units.
    virtual Rect Area() const { return object->Bounds(); }
    // Asked for points inside the area; an overlay with a hole answers false there.
    virtual bool Accepts(Vec2 /*stagePoint*/) const { return true; }
    // A swipe that begins on a descendant passes to this one.
    virtual bool TakesDrags() const { return false; }

    virtual void OnPress(const Finger&) {}
    virtual void OnHold(const Finger&) {}
    virtual void OnRelease(const Finger&) {}
    virtual void OnCancel() {}
    virtual void OnWheel(float /*notches*/) {}

    // The part of the area that is on the stage and not clipped away, in stage points.
    Rect StageArea() const;
};

// The frontmost live touchable at that stage point, or null.
Touchable* HitTest(Vec2 stagePoint);

} // namespace engine
