#pragma once

// What lies in front of what in a page of the mansion, as Object::order.
namespace housing {

inline constexpr int exteriorOrder = 1;
inline constexpr int liftedRoomOrder = 6; // Zoomed, or on its way to another slot.
inline constexpr int controlsOrder = 10;

// A lower room's walls stand in front of the footing of the rooms above it.
constexpr int RoomOrder(float heightInPage) {
    return heightInPage > 100 ? 2 : heightInPage > 0 ? 3 : 4;
}

} // namespace housing
