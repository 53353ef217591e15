#pragma once

#include "engine/scene/object.h"

namespace Common::UI {

// Shows one of two objects: a button, or its greyed-out twin.
class ButtonStateUI : public engine::Component {
public:
    ButtonStateUI(engine::Object& enabledButton, engine::Object& disabledButton)
        : _enabledButton(enabledButton), _disabledButton(disabledButton) {}

    void SetEnable(bool enable) {
        _enabledButton->SetActive(enable);
        _disabledButton->SetActive(!enable);
    }
    void ToggleEnable() { SetEnable(!IsEnabled()); }
    bool IsEnabled() const { return _enabledButton->IsActiveSelf(); }

private:
    engine::Ref<engine::Object> _enabledButton;
    engine::Ref<engine::Object> _disabledButton;
};

} // namespace Common::UI
