#pragma once

#include "engine/ui/text.h"

// The shared look: colours, type and the order of the layers.
namespace kit {

using engine::Color;
using engine::Rgb;
using engine::TextStyle;

inline constexpr Color cream = Rgb(0xFFF6E5), sand = Rgb(0xEAD9B8), cocoa = Rgb(0x5B4236), mocha = Rgb(0x8A6248);
inline constexpr Color green = Rgb(0x6CC551), sky = Rgb(0x54B8F0), coral = Rgb(0xFF7A6B), gold = Rgb(0xFFC83D);
inline constexpr Color lilac = Rgb(0xA88BEB), teal = Rgb(0x3FBFAA), dim = Rgb(0x2C1A54, 0.74f);

inline constexpr TextStyle counterText{48, cocoa};
inline constexpr TextStyle headingText{40, cocoa};
inline constexpr TextStyle bodyText{32, cocoa};
inline constexpr TextStyle secondaryText{26, mocha};
inline constexpr TextStyle smallText{22, mocha};
inline constexpr TextStyle rewardText{88, Rgb(0xFFD84A), Rgb(0xA8620F), 7, 5};

// White words on an outline, for coloured ground.
constexpr TextStyle Outlined(float size, Color outline = cocoa) {
    return {size, engine::white, outline, size * 0.095f, size * 0.07f};
}

// Depths of the views. The advertisement banner and the strip of notices over it belong to the screen: every popup,
// with its dim, stands above them.
namespace depth {
inline constexpr int backdrop = -100, board = -50, hud = 0, popups = 100, overlay = 200;
inline constexpr int banner = popups - 10, footStrip = popups - 5;
} // namespace depth

inline constexpr float margin = 24;
// The bottom of the stage that the advertisement banner covers.
inline constexpr float bannerHeight = 100;

} // namespace kit
