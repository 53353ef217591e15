#pragma once

#include <string>

#include "global/app_tables.h"

namespace QF::Global::DEFINE {

template <typename T>
using BySlot = Table<T, FURNITURE_SLOTS>;

// Asset paths.
extern const ByTheme<std::string> THEME_PATH;
extern const ByTheme<std::string> ANIMAL_PATH;
extern const ByTheme<std::string> THUMBNAIL_PATH; // Readers append the variant's letter, "_" and a two-digit slot.
extern const ByTheme<std::string> COLLECTION_THEME_PATH;
extern const ByTheme<std::string> ANIMAL_THUMBNAIL_PATH;
extern const ByTheme<std::string> COLLECTION_ANIMAL_THUMBNAIL_PATH;
extern const Table<std::string, MAX_ACC> ACC_THUMBNAIL_PATH;
extern const ByTheme<Table<std::string, MAX_MOTION>> MOTION_THUMBNAIL_PATH;

// Text keys.
extern const ByTheme<std::string> THEME_NAME;
extern const ByTheme<std::string> ANIMAL_NAME;
extern const ByTheme<Table<BySlot<std::string>, 3>> FURNITURE_NAME; // By theme, variant (A is 0) and slot.

// Animation states of the animal in its room, and of its preview in the wardrobe.
extern const ByTheme<Table<std::string, MAX_MOTION>> MOTION_NAME;
extern const ByTheme<Table<std::string, MAX_MOTION>> MOTION_NAME_PREVIEW;

// Coins for the next room, by the number of rooms opened so far.
extern const Table<int, MAX_THEME> ROOM_PRICE;
inline constexpr int ADD_ROOM_PRICE = 1000;

// By theme, row and slot. Row 0 is the coin price of A and B together, row 2 the cash price of C; row 1 is unused.
extern const ByTheme<Table<BySlot<int>, 3>> FURNITURES_PRICE;
extern const ByTheme<BySlot<SELECT_SLOTTYPE>> FURNITURE_TYPE; // How variant C is offered.

// Cash prices.
extern const ByTheme<Table<int, MAX_ACC>> ACC_PRICE;
extern const Table<Table<int, MAX_MOTION>, MAX_THEME + 1> MOTION_PRICE;

extern const Table<engine::Vec3, ROOMS_PER_PAGE> ROOM_POSITIONS;
inline constexpr engine::Vec3 ROOM_EDIT_POSITION{0, 0, 0};

// Reserved: the effects for a new animal and for the special piece play where each room has them.
extern const ByTheme<engine::Vec3> ANIMAL_POSITION;
extern const ByTheme<engine::Vec3> SP_FURNITURE_POSITION;

} // namespace QF::Global::DEFINE
