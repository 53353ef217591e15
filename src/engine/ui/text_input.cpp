/*
 * Edits one line of text from the input's key and typing signals while focused. A click gives
 * focus; Enter or a press outside takes it away.
 */
#include "engine/ui/text_input.h"

namespace engine {

void TextInput::Awake() {
    clicked.Connect(*this, [this] { focused = true; });
    GetInput().keyPressed.Connect(*this, &TextInput::OnKey);
    GetInput().textTyped.Connect(*this, [this](const std::string& typed) {
        // Typing that would pass maxBytes is dropped whole, never cut inside a character. SetValue
        // itself has no limit.
        if (focused && IsLive() && value.size() + typed.size() <= maxBytes) SetValue(value + typed);
    });
}

void TextInput::SetValue(std::string newValue) {
    value = std::move(newValue);
    label->SetText(focused ? value + "|" : value);
}

void TextInput::Update() {
    const Finger* finger = GetInput().FirstFinger();
    if (finger && finger->pressed && !StageArea().Contains(finger->position)) focused = false;
    // Setting the same value again adds or removes the "|" after a change of focus.
    SetValue(value);
}

void TextInput::OnKey(Key key) {
    if (!focused || !IsLive()) return;
    if (key == Key::Backspace && !value.empty()) {
        std::size_t last = value.size() - 1;
        while (last > 0 && (value[last] & 0xC0) == 0x80) --last; // A whole UTF-8 character.
        SetValue(value.substr(0, last));
    } else if (key == Key::Enter) {
        focused = false;
        submitted.Emit(value);
    }
}

} // namespace engine
