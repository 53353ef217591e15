#pragma once

#include "engine/input/touchable.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

// Shows part of a larger content object, which follows a drag, glides on after it and springs back at its ends.
class ScrollView : public Touchable {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : axis(axis) {}

    float velocity = 0; // Units a second, towards the end.

    // Made on first use. Its children anchor to its top (or left), which starts level with the view's.
    Object& Content();
    void SetContentLength(float length);

    // How far it is scrolled from the start.
    float Offset() const { return offset; }
    float LargestOffset() const;
    void ScrollTo(float newOffset);

    bool TakesDrags() const override { return true; }
    void OnPress(const Finger& finger) override;
    void OnHold(const Finger& finger) override;
    void OnRelease(const Finger&) override { held = false; }
    void OnCancel() override { held = false; }
    void OnWheel(float notches) override;
    void OnDisable() override { held = false; }
    void LateUpdate() override;

private:
    void Glide();
    void PlaceContent();

    Axis axis;
    Ref<Object> content;
    float contentLength = 0;
    float offset = 0;
    bool held = false;
};

} // namespace engine
