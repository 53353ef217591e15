#pragma once

#include "framework/kit/kit.h"

namespace Common::Popup {

struct MessageDef {
    const char* title; // Text keys.
    const char* text;  // None where the words are given.
    const char* picture;
    kit::RibbonHue hue = kit::RibbonHue::Coral;
};

// A dialog with a picture over a few words, and room for a row of buttons at messageButtonsY.
engine::Object& MessageDialog(engine::Object& root, const MessageDef& def);
// The same, with words made for the moment.
engine::Object& MessageDialog(engine::Object& root, const MessageDef& def, std::string words);
// The few words of that dialog's panel.
engine::Text& MessageText(engine::Object& panel);

inline constexpr float messageButtonsY = -232;
inline constexpr engine::Place messageButton{.at = {0, messageButtonsY}, .size = {400, 112}};

// Two choices side by side under the words, with their words at one size: on the left, in coral, the one that ends
// or leaves; on the right the one that goes back.
struct MessageChoices {
    engine::Button& leave;
    engine::Button& stay;
};
MessageChoices MessageButtons(engine::Object& panel, std::string leave, std::string stay);

} // namespace Common::Popup
