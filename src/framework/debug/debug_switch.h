#pragma once

#include "engine/scene/object.h"

// A nearly invisible button that opens and closes the log window on a double tap.
class DebugToolSwitch : public engine::Component {
public:
    explicit DebugToolSwitch(engine::Object& logWindow) : _debugLogObject(logWindow) {}

    void OnButtonClick();
    // Shows where it is, for three seconds.
    void PingSwitch();
    void ToggleButton() { object->SetActive(!object->IsActiveSelf()); }
    void ToggleLogWindow() { _debugLogObject->SetActive(!_debugLogObject->IsActiveSelf()); }

    void Awake() override { object->opacity = 0; }
    void Update() override;

private:
    engine::Ref<engine::Object> _debugLogObject;
    int _clickCount = 0;
    float _delay = 0; // Seconds left for the second tap.
};
