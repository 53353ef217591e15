#pragma once

#include "framework/kit/kit.h"

namespace Common::Popup {

struct MessageDef {
    const char* title; // Text keys.
    const char* text;
    const char* picture;
    kit::RibbonHue hue = kit::RibbonHue::Coral;
};

// A dialog with a picture over a few words, and room for a row of buttons at messageButtonsY.
engine::Object& MessageDialog(engine::Object& root, const MessageDef& def);

inline constexpr float messageButtonsY = -232;
inline constexpr engine::Place messageButton{.at = {0, messageButtonsY}, .size = {400, 112}};

} // namespace Common::Popup
