#pragma once

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

// One line that takes the keyboard when touched, until Enter or a touch elsewhere.
class TextInput : public Button {
public:
    explicit TextInput(Text& label) : label(label) {}

    std::size_t maxBytes = 64;
    Signal<const std::string&> submitted;

    const std::string& Value() const { return value; }
    void SetValue(std::string newValue);

    void Awake() override;
    void Update() override;

private:
    void OnKey(Key key);

    Ref<Text> label;
    std::string value;
    bool focused = false;
};

} // namespace engine
