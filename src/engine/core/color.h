#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// sRGB with straight alpha, each channel from 0 to 1.
using Color = glm::vec4;

constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
}

constexpr Color WithAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

inline constexpr Color white = Rgb(0xFFFFFF);
inline constexpr Color transparent = Rgb(0x000000, 0);

} // namespace engine
