#pragma once

#include "engine/model/raster.h"

namespace engine {

// How full each cell of a lattice is, from 0 to 255. Cell (i, j, k) of the lattice starts at (i, j, k) * cellSize.
struct Voxels {
    float cellSize = 1;
    glm::ivec3 first{}; // The lattice cell that cells[0] stands for.
    glm::ivec3 size{};
    std::vector<std::uint8_t> cells; // z runs fastest, then x.

    int IndexOf(glm::ivec3 own) const { return (own.y * size.x + own.x) * size.z + own.z; }

    // Whether a cell of the lattice is at least half full.
    bool IsSolid(glm::ivec3 cell) const;

    // Interpolated, from 0 to 1.
    float FullnessAt(Vec3 point) const;
};

// Fills the cells whose centres are inside a solid, leaving `margin` empty cells all round.
Voxels Voxelise(const Mesh& mesh, float cellSize, int margin, Surfaces which);

// Each cell averaged with its 26 neighbours.
Voxels Blurred(Voxels voxels);

// With cells twice as large. `first` and `size` must be even.
Voxels Halved(const Voxels& voxels);

} // namespace engine
