/*
 * Turns queued input events into fingers, gestures and calls on touchables, once per Dispatch.
 * Fingers released in the last frame are dropped first, then events are applied until one has to
 * wait, and then Deliver serves each finger. The lists fingers and contacts run in parallel, so
 * entries are added and erased in both at the same index.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/input/touchable.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float swipeDistance = 14; // Stage units; less is the tremor of a tap.

// The search starts at the holder's own object, so a holder that takes drags is its own taker;
// otherwise the nearest ancestor wins.
Touchable* DragTakerAbove(Touchable& holder) {
    for (Object* object = holder.object; object; object = object->Parent()) {
        auto* touchable = object->Get<Touchable>();
        if (touchable && touchable->IsLive() && touchable->TakesDrags()) return touchable;
    }
    return nullptr;
}

} // namespace

Input& GetInput() {
    return World::Current().GetInput();
}

void Input::DisconnectGestures(const Entity& owner) {
    for (auto* signal : {&touchStart, &touchDown, &touchUp, &tap, &swipeStart, &swipe, &swipeEnd}) {
        signal->Disconnect(owner);
    }
}

void Input::ReleaseAllFingers() {
    for (const Finger& finger : fingers) QueueUp(finger.id);
}

void Input::Dispatch() {
    backPressed = false;
    wheel = 0;
    // Backwards, so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = fingers.size(); i-- > 0;) {
        fingers[i].pressed = false;
        fingers[i].delta = {};
        if (!fingers[i].released) continue;
        fingers.erase(fingers.begin() + i);
        contacts.erase(contacts.begin() + i);
    }
    while (!events.empty() && Apply(Event(events.front()))) events.pop_front();
    for (std::size_t i = 0; i < fingers.size(); ++i) Deliver(fingers[i], contacts[i]);
}

// False when the event has to wait for the next frame.
bool Input::Apply(const Event& event) {
    switch (event.kind) {
        case Event::key:
            backPressed |= Key(event.code) == Key::Back;
            keyPressed.Emit(Key(event.code));
            return true;
        case Event::text: textTyped.Emit(event.typed); return true;
        case Event::secondary: secondaryPressed.Emit(event.position); return true;
        case Event::scroll:
            wheel += event.position.y;
            // A scroll event's position carries the amount, so the place comes from the last press
            // or move.
            if (Touchable* under = HitTest(pointer)) {
                if (Touchable* scroller = DragTakerAbove(*under)) scroller->OnWheel(event.position.y);
            }
            return true;
        default: return ApplyToFinger(event);
    }
}

// A press and a release each get a frame to themselves, so that code which polls misses neither.
bool Input::ApplyToFinger(const Event& event) {
    const auto finger = std::ranges::find(fingers, event.code, &Finger::id);
    const bool known = finger != fingers.end();
    // If a down and an up arrive together, the up stays at the front of the queue, holding back
    // all events behind it, until the next Dispatch clears pressed.
    if (known && (finger->pressed || finger->released)) return false;
    if (event.kind != Event::up) pointer = event.position;
    if (!known) {
        // A move without a known finger, such as a hovering mouse, only updates the pointer; a
        // stray up does nothing.
        if (event.kind != Event::down) return true;
        fingers.push_back({.id = event.code, .position = event.position, .start = event.position, .pressed = true});
        contacts.emplace_back();
    } else if (event.kind == Event::up) {
        finger->released = true;
    } else {
        // Several moves in one frame add up: from x 10 to 13 to 17 gives a delta of 7.
        finger->delta += event.position - finger->position;
        finger->position = event.position;
    }
    return true;
}

void Input::Deliver(Finger& finger, Contact& contact) {
    if (finger.pressed) {
        contact.holder = HitTest(finger.position);
        finger.overUi = static_cast<bool>(contact.holder);
        // Settled at the press and kept until the finger leaves, even if another touchable takes
        // over.
        contact.makesGestures = !(finger.overUi && (uiDetection || contact.holder->swallowsGestures));
    }
    // Measured from the start, so slow drift counts too: a travel of (10, 10) is about 14.1 and
    // begins a swipe. Moving back does not end it.
    const bool beganSwipe = !finger.swiping && glm::length(finger.Travel()) >= swipeDistance;
    finger.swiping |= beganSwipe;
    if (contact.makesGestures) EmitGestures(finger, beganSwipe);

    // The gesture listeners have just run and may have changed whether the holder is live.
    if (contact.holder && !contact.holder->IsLive()) contact.holder = nullptr;
    if (!contact.holder) return;
    if (finger.pressed) return contact.holder->OnPress(finger);
    // When a swipe begins on a button inside a scroll view, the button is cancelled and the view
    // gets OnPress and then OnHold in the same frame.
    if (Touchable* taker = beganSwipe ? DragTakerAbove(*contact.holder) : nullptr; taker && contact.holder != taker) {
        contact.holder->OnCancel();
        contact.holder = taker;
        taker->OnPress(finger);
    }
    contact.holder->OnHold(finger);
    if (finger.released) contact.holder->OnRelease(finger);
}

// A finger that moves far and lifts within one frame still gives swipeStart, swipe, swipeEnd and
// touchUp, in that order. A press frame gives touchStart alone.
void Input::EmitGestures(const Finger& finger, bool beganSwipe) const {
    if (finger.pressed) return touchStart.Emit(finger);
    if (!finger.released) touchDown.Emit(finger);
    if (beganSwipe) swipeStart.Emit(finger);
    if (finger.swiping) swipe.Emit(finger);
    if (!finger.released) return;
    (finger.swiping ? swipeEnd : tap).Emit(finger);
    touchUp.Emit(finger);
}

} // namespace engine
