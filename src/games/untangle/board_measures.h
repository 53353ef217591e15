#pragma once

// The board's sizes. Positions on it are in board units, and levels put their points on whole ones.
namespace Knotwhirl {

inline constexpr float boardUnit = 30;   // In stage units.
inline constexpr float linenReach = 9.5; // How far from the middle a point still lies on the linen.
inline constexpr float touchRadius = 1.5;

} // namespace Knotwhirl
