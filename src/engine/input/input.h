#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/finger.h"

namespace engine {

class Touchable;

enum class Key { Back, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End, Console };

// Touches and keys. The window or the driver queues them; they reach the game at the start of the next frame.
class Input {
public:
    // Gestures. A drag and a swipe are one gesture. Listeners hear them whether or not they are shown, so connect in
    // OnEnable and disconnect in OnDisable. A gesture is told before the button under it acts.
    Signal<const Finger&> touchStart;
    Signal<const Finger&> touchDown; // Every frame that a finger is held, after the first.
    Signal<const Finger&> touchUp;
    Signal<const Finger&> tap; // Before touchUp, when the finger never swiped.
    Signal<const Finger&> swipeStart;
    Signal<const Finger&> swipe; // Every frame from swipeStart on.
    Signal<const Finger&> swipeEnd;
    void DisconnectGestures(const Entity& owner);
    // While set, a finger that comes down on the interface makes no gestures.
    bool uiDetection = true;

    Signal<Key> keyPressed;
    Signal<const std::string&> textTyped;
    Signal<Vec2> secondaryPressed; // The right mouse button.

    // For polling. These list every finger, on the interface or not.
    const std::vector<Finger>& Fingers() const { return fingers; }
    const Finger* FirstFinger() const { return fingers.empty() ? nullptr : &fingers.front(); }
    bool BackPressed() const { return backPressed; }
    Vec2 Pointer() const { return pointer; } // The mouse, also while its button is up.
    float Wheel() const { return wheel; }    // Notches in this frame, up positive.

    void QueueDown(int fingerId, Vec2 position) { events.push_back({Event::down, fingerId, position}); }
    void QueueMove(int fingerId, Vec2 position) { events.push_back({Event::move, fingerId, position}); }
    void QueueUp(int fingerId) { events.push_back({Event::up, fingerId}); }
    void QueueKey(Key key) { events.push_back({Event::key, static_cast<int>(key)}); }
    void QueueText(std::string text) { events.push_back({Event::text, 0, {}, std::move(text)}); }
    void QueueWheel(float notches) { events.push_back({Event::scroll, 0, {0, notches}}); }
    void QueueSecondary(Vec2 position) { events.push_back({Event::secondary, 0, position}); }
    void ReleaseAllFingers();

    void Dispatch();

private:
    struct Event {
        enum Kind { down, move, up, key, text, scroll, secondary } kind;
        int code = 0;
        Vec2 position{};
        std::string typed;
    };
    // What a finger is doing, beside it in `fingers`.
    struct Contact {
        Ref<Touchable> holder;
        bool makesGestures = false;
    };

    bool Apply(const Event& event);
    bool ApplyToFinger(const Event& event);
    void Deliver(Finger& finger, Contact& contact);
    void EmitGestures(const Finger& finger, bool beganSwipe) const;

    std::deque<Event> events;
    std::vector<Finger> fingers;
    std::vector<Contact> contacts;
    Vec2 pointer{};
    float wheel = 0;
    bool backPressed = false;
};

// The current World's input.
Input& GetInput();

} // namespace engine
