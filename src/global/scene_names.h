/*
 * Names the engine's scenes in one place, as compile-time text that callers can compare or pass
 * on.
 */
#pragma once

#include <string_view>

namespace Common::Utililty::SceneNameConstants {

inline constexpr std::string_view DebugConsole = "DebugConsole";
inline constexpr std::string_view FirstScene = "FirstScene";
inline constexpr std::string_view SingleScene = "SingleScene";

} // namespace Common::Utililty::SceneNameConstants
