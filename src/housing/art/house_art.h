#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/statics.h"
#include "engine/model/model.h"

// What all pictures of the house share.
namespace housing {

// Object units to a unit of the models: rooms then tile at DEFINE::ROOM_POSITIONS, 110 apart.
inline constexpr float houseScale = 110 / 9.2f;

// The light of every room, animal and outside wall.
inline engine::TimeOfDay& houseTime = engine::Static(engine::TimeOfDay::Day);

// A little more than a room is ever zoomed by.
inline constexpr float largestRoomScale = 8;

// Where finished pictures are kept between runs; empty when there is no such place.
std::filesystem::path PictureCacheFolder();

// The times of day other than the one shown, the first time that a subject is pictured in this run and only when
// pictures are kept. Each start shows another time of day, and its pictures are then ready, made while nothing else
// was.
std::vector<engine::TimeOfDay> OtherTimesOnce(const std::string& subject);

} // namespace housing
