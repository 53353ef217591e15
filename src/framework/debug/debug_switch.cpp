/*
 * Counts clicks while a one-second timer runs, toggling the log window on the second; every click
 * restarts the timer, whose remainder is also the opacity.
 */
#include "framework/debug/debug_switch.h"

#include "engine/scene/time.h"

void DebugToolSwitch::OnButtonClick() {
    _delay = 1;
    if (++_clickCount < 2) return;
    _clickCount = 0;
    ToggleLogWindow();
}

void DebugToolSwitch::PingSwitch() {
    object->opacity = 1;
    Schedule(engine::CallAfter(3, [this] { object->opacity = 0; }));
}

void DebugToolSwitch::Update() {
    if (_delay > 0) {
        _delay -= engine::Time::frameSeconds;
        object->opacity = std::max(_delay, 0.f);
    } else {
        _clickCount = 0;
    }
}
