/*
 * Samples a mesh into a grid of bytes and reworks that grid. Voxelise writes 0 or 255 to each
 * cell; Blurred and Halved turn such a grid into a softer or a coarser one that IsSolid and
 * FullnessAt read in the same way. Blurred counts on an empty margin, and Halved on the multiples
 * of four that Voxelise rounds its bounds to.
 */
#include "engine/model/voxels.h"

namespace engine {
namespace {

constexpr int alignment = 4; // Lets a grid be halved twice.

bool IsWithin(glm::ivec3 cell, glm::ivec3 size) {
    return cell.x >= 0 && cell.y >= 0 && cell.z >= 0 && cell.x < size.x && cell.y < size.y && cell.z < size.z;
}

} // namespace

bool Voxels::IsSolid(glm::ivec3 cell) const {
    // The range test must come first, since an index from outside can land in another row.
    return IsWithin(cell - first, size) && cells[IndexOf(cell - first)] >= 128;
}

float Voxels::FullnessAt(Vec3 point) const {
    // A cell's value belongs to its centre, so the half puts the centre of the first cell at
    // exactly 0.
    const Vec3 own = point / cellSize - Vec3(first) - .5f;
    // Written as a negation so that NaN gives 0 too. The upper limits leave room for the neighbour
    // at +1 on each axis.
    if (!(own.x >= 0 && own.y >= 0 && own.z >= 0 && own.x < size.x - 1 && own.y < size.y - 1 && own.z < size.z - 1))
        return 0;
    const glm::ivec3 cell(own);
    const Vec3 t = own - Vec3(cell);
    const std::uint8_t* low = &cells[IndexOf(cell)];
    const std::uint8_t* high = low + size.x * size.z;
    const auto line = [&](const std::uint8_t* from) { return from[0] + (from[1] - from[0]) * t.z; };
    const auto sheet = [&](const std::uint8_t* from) { return glm::mix(line(from), line(from + size.z), t.x); };
    return glm::mix(sheet(low), sheet(high), t.y) * (1 / 255.f);
}

Voxels Voxelise(const Mesh& mesh, float cellSize, int margin, Surfaces which) {
    Voxels voxels{.cellSize = cellSize};
    const Bounds bounds = mesh.BoundsIn(Scaled(Vec3(1 / cellSize)));
    if (bounds.Empty()) return voxels;
    // With margin 1, an extent from 5.3 to 9.2 cells gives first = floor(4.3 / 4) * 4 = 4 and an
    // end of ceil(11.2 / 4) * 4 = 12, so size = 8.
    voxels.first = glm::ivec3(glm::floor((bounds.min - Vec3(margin)) / Vec3(alignment))) * alignment;
    voxels.size = glm::ivec3(glm::ceil((bounds.max + Vec3(margin + 1)) / Vec3(alignment))) * alignment - voxels.first;
    voxels.cells.resize(voxels.size.x * voxels.size.y * voxels.size.z);

    // Along z, count the solids entered and left; a cell is inside while the running count is not zero.
    const std::vector<Vec3> points = ProjectVertices(mesh, Moved(-Vec3(voxels.first)) * Scaled(Vec3(1 / cellSize)));
    for (const Surface& surface : mesh.surfaces) {
        if (which == Surfaces::BlockingLight && !surface.BlocksLight()) continue;
        for (unsigned i = surface.firstTriangle; i < surface.endTriangle; ++i) {
            const glm::uvec3 corners = mesh.triangles[i];
            const Vec3 a = points[corners.x], b = points[corners.y], c = points[corners.z];
            const int change = FacingArea(a, b, c) > 0 ? 1 : -1;
            ScanTriangle(a, b, c, {}, voxels.size, [&](int x, int y, float z) {
                voxels.cells[voxels.IndexOf({x, y, FirstPixel(z, 0, voxels.size.z - 1)})] += change;
            });
        }
    }
    for (auto cell = voxels.cells.begin(); cell != voxels.cells.end();) {
        std::int8_t inside = 0;
        for (int z = 0; z < voxels.size.z; ++z, ++cell) {
            // The bytes hold signed changes: -1 was stored as 255, and the cast wraps 1 + 255 back
            // to 0.
            inside = static_cast<std::int8_t>(inside + *cell);
            *cell = inside > 0 ? 255 : 0;
        }
    }
    return voxels;
}

Voxels Blurred(Voxels voxels) {
    // The empty margin makes it harmless that a row's last cell is taken to neighbour the next row's first.
    std::vector<std::uint8_t> blurred(voxels.cells.size());
    // One pass each along z, x and y. A lone 255 becomes 85, then 28, then 9, as each division
    // rounds down.
    for (const std::size_t stride : {1, voxels.size.z, voxels.size.z * voxels.size.x}) {
        const std::uint8_t* from = voxels.cells.data();
        std::uint8_t* to = blurred.data();
        for (std::size_t i = stride, end = blurred.size(); i + stride < end; ++i)
            to[i] = (from[i - stride] + from[i] + from[i + stride]) / 3u;
        voxels.cells.swap(blurred);
    }
    return voxels;
}

Voxels Halved(const Voxels& voxels) {
    Voxels half{voxels.cellSize * 2, voxels.first / 2, voxels.size / 2};
    half.cells.reserve(voxels.cells.size() / 8);
    const int row = voxels.size.z, sheet = row * voxels.size.x;
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            for (int z = 0; z < half.size.z; ++z) {
                const std::uint8_t* cell = &voxels.cells[voxels.IndexOf({2 * x, 2 * y, 2 * z})];
                int sum = 0;
                for (const int offset : {0, row, sheet, sheet + row}) sum += cell[offset] + cell[offset + 1];
                // Four full cells of eight give 1020 / 8 = 127, just under the limit in IsSolid;
                // five give 159.
                half.cells.push_back(sum / 8);
            }
        }
    }
    return half;
}

} // namespace engine
