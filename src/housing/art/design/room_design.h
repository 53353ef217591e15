#pragma once

#include "engine/model/model_library.h"

namespace housing {

inline constexpr int furnitureSlotCount = 10;
inline constexpr int variantCount = 4; // The base piece, then A, B and C.

// The variant that each furniture slot shows.
using Furnishing = std::array<int, furnitureSlotCount>;

struct SlotDesign {
    std::string location;
    engine::Mat4 place{1};
    std::array<engine::Model, variantCount> variants; // In their own space. The base piece may be empty.
    std::vector<int> joins;                           // What it is meant to touch: other slots, or `shellIndex`.
};

// Stands for the shell where a slot's number is expected.
inline constexpr int shellIndex = furnitureSlotCount;

struct AnimalDesign {
    std::string location;
    engine::Model figure; // About 2.8 high, facing +z, with a joint named "head" whose frame holds the unit sphere.
    engine::Vec3 seat{};
    float scale = 1;
    float roam = 0; // The radius of the circle that it walks, in room units.
    std::vector<int> joins;
};

// One file of assets/rooms/ (docs/models.md).
struct RoomDesign {
    engine::Model shell;
    std::array<SlotDesign, furnitureSlotCount> slots;
    AnimalDesign animal;

    // A variant where it stands in the room, tagged with its slot's number plus one.
    engine::Model Piece(int slot, int variant) const;

    // The shell and the pieces, without the animal.
    engine::Model Furnished(const Furnishing& furnishing) const;
};

Furnishing AllOf(int variant);

// Adds the colours and parts of models/NAME.txt.
void AddPartsFile(engine::ModelLibrary& library, std::string_view name);

// The palette and the parts that every room may use.
std::shared_ptr<const engine::ModelLibrary> LoadModelKit();

// Throws DataError with the file and line.
RoomDesign LoadRoomDesign(const std::string& assetPath, std::shared_ptr<const engine::ModelLibrary> kit);

} // namespace housing
