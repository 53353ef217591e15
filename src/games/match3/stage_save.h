#pragma once

#include <array>

#include "engine/core/statics.h"

namespace QZ::Global::scDefine {

enum class VERSION { NONE = -1, WEB, MOBILE, NUM };

inline VERSION& PLATFORM = engine::Static(VERSION::MOBILE);
inline constexpr int STAGE_MAX = 5;
inline constexpr int LEVEL_MAX = 25;                                               // Levels in a stage.
inline constexpr std::array<int, STAGE_MAX> UNLOCK_STAGE = {0, 30, 100, 160, 210}; // Stars that open each stage.

} // namespace QZ::Global::scDefine

// Quorzel's own record of stages, stars and scores. The progress that the player sees is the app's, not this.
namespace QZ::Manager::scDataManager {

// Writes a fresh record if there is none.
void LoadPlayData();
void SavePlayData();

} // namespace QZ::Manager::scDataManager
