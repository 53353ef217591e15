/*
 * Keeps a scroll offset and a velocity, and moves the content object to match once a frame. A held
 * finger moves the offset directly and leaves behind a smoothed velocity, which Glide uses up
 * after the release. The offset may leave its range during a drag or a glide, and Glide brings it
 * back.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/time.h"

namespace engine {
namespace {

// Each is what remains after one frame.
constexpr float glideKeep = 0.95f;
constexpr float overshootSpeedKeep = 0.6f;
constexpr float overshootKeep = 0.8f;

constexpr float dragBeyondEnd = 0.4f; // Past an end the content follows only this share of the finger.
constexpr float wheelSpeed = 450;
constexpr float restingSpeed = 4;

} // namespace

Object& ScrollView::Content() {
    if (!content) {
        object->clips = true;
        content = axis == Axis::Vertical
                      ? object->Child("Content", {.anchor = anchor::top, .stretch = Stretch::Width})
                      : object->Child("Content", {.anchor = anchor::left, .stretch = Stretch::Height});
    }
    return *content;
}

void ScrollView::SetContentLength(float length) {
    contentLength = length;
    Content().size[static_cast<int>(axis)] = length;
    ScrollTo(offset);
}

float ScrollView::LargestOffset() const {
    // Content shorter than the view gives 0, so it can be pulled but settles at its start.
    return glm::max(contentLength - object->Size()[static_cast<int>(axis)], 0.f);
}

void ScrollView::ScrollTo(float newOffset) {
    offset = glm::clamp(newOffset, 0.f, LargestOffset());
    velocity = 0;
    PlaceContent();
}

void ScrollView::OnPress(const Finger&) {
    held = true;
    velocity = 0;
}

void ScrollView::OnHold(const Finger& finger) {
    float moved = axis == Axis::Vertical ? finger.delta.y : -finger.delta.x;
    if (offset < 0 || offset > LargestOffset()) moved *= dragBeyondEnd;
    offset += moved;
    // Each frame counts for 35 percent, so one jerky frame before the release does not decide the
    // speed of the glide.
    velocity = glm::mix(velocity, moved / Time::frameSeconds, 0.35f);
}

void ScrollView::OnWheel(float notches) {
    velocity -= notches * wheelSpeed;
}

void ScrollView::LateUpdate() {
    if (!held) Glide();
    PlaceContent();
}

void ScrollView::Glide() {
    offset += velocity * Time::frameSeconds;
    const float inside = glm::clamp(offset, 0.f, LargestOffset());
    velocity *= offset == inside ? glideKeep : overshootSpeedKeep;
    if (glm::abs(velocity) < restingSpeed) velocity = 0;
    // Beyond an end, a fifth of the overshoot goes each frame, 10 units becoming 8, and the last
    // quarter unit is dropped at once so that the content comes to rest.
    offset = glm::abs(offset - inside) < 0.25f ? inside : glm::mix(inside, offset, overshootKeep);
}

void ScrollView::PlaceContent() {
    // The position is that of the content's centre: at length 1000 and offset 0 it lies 500 below
    // the view's top, and at offset 200 only 300 below.
    const float along = offset - contentLength / 2;
    Content().MoveTo(axis == Axis::Vertical ? Vec2(0, along) : Vec2(-along, 0));
}

} // namespace engine
