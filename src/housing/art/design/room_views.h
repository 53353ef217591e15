#pragma once

#include "engine/model/still.h"
#include "housing/art/design/room_design.h"

// How rooms, pieces and animals are posed and framed for their pictures.
namespace housing {

// What a room's picture covers, in room units. Its middle is the middle of the room as the player sees it.
inline constexpr engine::Vec2 roomFrame{9.6f, 10.4f};

// The tag of a seated animal's shapes. A piece's is its slot's number plus one.
inline constexpr int animalTag = furnitureSlotCount + 1;

inline constexpr int accessoryCount = 7;
inline constexpr int noAccessory = -1;

engine::ModelCamera RoomCamera(float pixelsPerUnit);

// Where a point of the room is in its picture, in room units from the middle, y up.
engine::Vec2 ProjectInRoom(engine::Vec3 point);

// The figure wearing an accessory, or `noAccessory`.
engine::Model DressedAnimal(const AnimalDesign& animal, int accessory, const engine::ModelLibrary& kit);
engine::Model AccessoryModel(int accessory, const engine::ModelLibrary& kit);

// From the figure's space to its seat in the room, facing the player.
engine::Mat4 SeatPlace(const AnimalDesign& animal);

// The figure with its head rolled a little, and tipped up to meet a camera that is `pitch` degrees above it.
engine::Model LookingUp(engine::Model figure, float pitch);

// The animal sitting still at its seat, for pictures in which it does not move.
engine::Model SeatedAnimal(const AnimalDesign& animal);

engine::StillScene PieceThumbnail(engine::Model piece, int size);
engine::StillScene AnimalPortrait(const engine::Model& figure, int size);

// For looking at rooms outside the game: a plain sky, and a room on it with its animal once every slot is furnished.
engine::Picture PlainSky(glm::ivec2 size, engine::TimeOfDay time = engine::TimeOfDay::Day);
engine::Picture RenderRoomOnSky(const RoomDesign& room, const Furnishing& furnishing, engine::TimeOfDay time,
                                float pixelsPerUnit);

} // namespace housing
