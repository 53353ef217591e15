#pragma once

#include <filesystem>

#include "engine/core/statics.h"
#include "engine/model/model.h"

// What all pictures of the house share.
namespace housing {

// Object units to a unit of the models: rooms then tile at DEFINE::ROOM_POSITIONS, 110 apart.
inline constexpr float houseScale = 110 / 9.2f;

// The light of every room, animal and outside wall.
inline engine::TimeOfDay& houseTime = engine::Static(engine::TimeOfDay::Day);

// The resolutions that the house is rendered at, in pixels to a unit of the models. The second and the fifth are the
// overview and a zoomed room in a window of the design's size.
inline constexpr std::array houseDetails{18, 26, 38, 54, 80, 120, 160};

// Where finished pictures are kept between runs; empty when there is no such place.
std::filesystem::path PictureCacheFolder();

} // namespace housing
