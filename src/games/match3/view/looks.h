#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "games/match3/rules/goals.h"

// Which drawing and which colour stand for what. The drawings follow the chosen skin.
namespace match3 {

// The asset name of each colour.
inline constexpr std::array<std::string_view, colourCount> chipTypes = {"red",    "green",  "blue",
                                                                        "yellow", "violet", "orange"};

engine::Color ChipTint(int colour);

// A joined chip laughs, and has a white rim.
std::string ChipArt(int colour, bool joined = false);
std::string SugarArt();
std::string GoalArt(const Goal& goal);

} // namespace match3
