/*
 * Builds each variant of each slot as a mesh, voxels and a depth view, tests them against the
 * shell, the animal and one another, and returns the faults as lines of text. Contact and overlap
 * are judged in cells of one grid that starts at the room's origin. Hiding is judged in pixels of
 * views that share one camera, so an index means the same spot in all of them. FitCheck builds
 * everything in its constructor; Run then walks the pieces once and moves the faults out, so an
 * instance serves for a single run.
 */
#include "housing/art/design/room_fit.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/model/voxels.h"
#include "housing/art/design/room_views.h"

namespace housing {
namespace {

using engine::Bounds;
using engine::DepthMap;
using engine::Vec3;
using Cell = glm::ivec3;

// Nine cells in a row, the fewest that count as an overlap, are .675 units long.
constexpr float cellSize = .075f;
// Sets both the detail of the meshes and the size of the views: a room's view is 134 by 146
// pixels, and 196 pixels make a square unit.
constexpr float pixelsPerUnit = 14;
constexpr Vec3 roomMin{-.25f, -.35f, -.25f}, roomMax{6.2f, 5.4f, 6.2f};
constexpr float rugHeight = .15f;                         // Pieces may overlap below this: things stand on rugs.
constexpr float wallTrimDepth = .3f;                      // Pieces may overlap the shell this close to a wall.
constexpr int harmlessOverlap = 8;                        // Cells.
constexpr float animalRadius = .75f, animalHeight = 2.6f; // In the figure's units.
constexpr float smallestTapArea = .25f;                   // Square units.
constexpr float smallestShownShare = .35f;
constexpr float mostHiddenAnimal = .12f;

// One variant, or the shell, in each form that the checks need. An empty or huge model keeps its
// mesh, bounds and view but gets no voxels or cells.
struct Solid {
    int slot = shellIndex;
    int variant = 0;
    engine::Mesh mesh;
    Bounds bounds;
    engine::Voxels voxels;
    std::vector<Cell> cells;
    DepthMap view;

    std::string Name() const {
        return slot == shellIndex ? "the shell"
                                  : fmt::format("slot {} {}", slot, std::array{"base", "A", "B", "C"}[variant]);
    }
};

// Cells are numbered from the room's origin, so cell 2 spans .15 to .225 and its centre is at
// .1875.
Vec3 CentreOf(Cell cell) {
    return (Vec3(cell) + .5f) * cellSize;
}

std::string Describe(Vec3 point) {
    return fmt::format("{:.1f} {:.1f} {:.1f}", point.x, point.y, point.z);
}

std::string Describe(const Bounds& bounds) {
    return fmt::format("from {} to {}", Describe(bounds.min), Describe(bounds.max));
}

// Taking the minimum leaves roomMin unchanged only if no coordinate lies below it, and likewise
// for the maximum. Bounds that just reach a limit still pass.
bool IsInRoom(const Bounds& bounds) {
    return glm::min(bounds.min, roomMin) == roomMin && glm::max(bounds.max, roomMax) == roomMax;
}

bool Has(const std::vector<int>& joins, int slot) {
    return std::ranges::find(joins, slot) != joins.end();
}

// The mesh comes first because the bounds, the view and the voxels are all taken from it.
Solid MakeSolid(const engine::Model& model, int slot, int variant) {
    Solid solid{slot, variant, engine::BuildMesh(model, pixelsPerUnit)};
    solid.bounds = solid.mesh.BoundsIn();
    solid.view = engine::RenderDepth(solid.mesh, RoomCamera(pixelsPerUnit));
    if (solid.bounds.Empty() || glm::length(solid.bounds.Size()) > 20) return solid; // Reported as outside the room.
    solid.voxels = engine::Voxelise(solid.mesh, cellSize, 0, engine::Surfaces::All);
    const engine::Voxels& voxels = solid.voxels;
    // The shell gets no cell list: it is only ever looked up through its voxels, while pieces are
    // walked cell by cell.
    for (int i = 0; slot != shellIndex && i < static_cast<int>(voxels.cells.size()); ++i) {
        const int line = i / voxels.size.z;
        if (voxels.cells[i])
            solid.cells.push_back(voxels.first + Cell(line % voxels.size.x, line / voxels.size.x, i % voxels.size.z));
    }
    return solid;
}

// Probes from each vertex of the piece, at the vertex itself and up to .14 away, which is just
// under two cells. The ways are down, towards the two walls and up, so a small gap to a floor,
// wall or ceiling still counts as contact.
bool Touches(const Solid& piece, const Solid& support) {
    return std::ranges::any_of(piece.mesh.vertices, [&](const engine::MeshVertex& vertex) {
        for (const float reach : {0.f, .07f, .14f}) {
            for (const Vec3 way : {Vec3(0, -1, 0), Vec3(-1, 0, 0), Vec3(0, 0, -1), Vec3(0, 1, 0)}) {
                if (support.voxels.IsSolid(glm::floor((vertex.position + way * reach) / cellSize))) return true;
            }
        }
        return false;
    });
}

// Where more than a graze of the piece's cells pass the test.
std::optional<Bounds> FindCells(const Solid& piece, const auto& test) {
    Bounds found;
    int count = 0;
    for (const Cell cell : piece.cells) {
        if (!test(cell)) continue;
        found.Include(CentreOf(cell));
        ++count;
    }
    // Eight cells or fewer give nothing; nine give the box round their centres, which the report
    // quotes.
    return count > harmlessOverlap ? std::optional(found) : std::nullopt;
}

// Counts the drawn pixels that pass the test. The test sees only indices of drawn pixels, and a
// greater depth is nearer to the camera, so an empty pixel of another view never hides one.
int CountPixels(const DepthMap& view, const auto& test) {
    int count = 0;
    for (std::size_t i = 0; i < view.depths.size(); ++i) count += view.depths[i] > engine::emptyDepth && test(i);
    return count;
}

class FitCheck {
public:
    explicit FitCheck(const RoomDesign& room)
        : room(room),
          shell(MakeSolid(room.shell, shellIndex, 0)),
          animal(engine::RenderDepth(engine::BuildMesh(SeatedAnimal(room.animal), pixelsPerUnit),
                                     RoomCamera(pixelsPerUnit))) {
        // The order matters: VariantsOf finds a slot's four variants by position, slot 3 at 12 to
        // 15.
        for (int slot = 0; slot < furnitureSlotCount; ++slot) {
            for (int variant = 0; variant < variantCount; ++variant)
                pieces.push_back(MakeSolid(room.Piece(slot, variant), slot, variant));
        }
    }

    std::vector<std::string> Run() {
        for (const Solid& piece : pieces) {
            if (piece.bounds.Empty()) continue;
            if (!IsInRoom(piece.bounds))
                Report(piece, "goes through a wall or out of the room: it reaches " + Describe(piece.bounds));
            CheckSupport(piece);
            CheckOverlaps(piece);
            if (piece.variant == 0)
                continue; // Base pieces are gone before the animal comes, and are bought by a button.
            CheckAnimal(piece);
            CheckShown(piece);
        }
        // The whole circle of the walk must lie between .6 and 5.7 on both axes. A seat at x and z
        // of 3.2 with a roam of 2 reaches 1.2 and 5.2 and passes; a roam of 2.7 reaches 5.9 and is
        // reported.
        const Vec3 seat = room.animal.seat;
        if (glm::max(seat.x, seat.z) + room.animal.roam > 5.7f || glm::min(seat.x, seat.z) - room.animal.roam < .6f)
            faults.push_back(room.animal.location + ": the animal walks off the floor or into a wall");
        return std::move(faults);
    }

private:
    // Looks up the slot's location, so it must not be given the shell, whose number is one past
    // the last slot.
    void Report(const Solid& piece, const std::string& fault) {
        faults.push_back(fmt::format("{}: {} {}", room.slots[piece.slot].location, piece.Name(), fault));
    }

    std::span<const Solid> VariantsOf(int slot) const {
        return std::span(pieces).subspan(slot * variantCount, variantCount);
    }

    // A join named by either side counts for both. The shell has no list of its own, so its number
    // must be ruled out before the second look-up.
    bool AreJoined(int slot, int other) const {
        return Has(room.slots[slot].joins, other) || (other != shellIndex && Has(room.slots[other].joins, slot));
    }

    void CheckSupport(const Solid& piece) {
        const auto holds = [&](const Solid& support) { return Touches(piece, support); };
        if (holds(shell)) return;
        for (int slot = 0; slot < furnitureSlotCount; ++slot) {
            // One missing contact is enough to refuse a support, since the other slot may show
            // whichever variant lacks it.
            if (slot != piece.slot && std::ranges::all_of(VariantsOf(slot), holds)) return;
        }
        Report(piece, "floats: it touches neither the shell nor all four pieces of another slot; it reaches " +
                          Describe(piece.bounds));
    }

    void CheckOverlap(const Solid& piece, const Solid& other, float wallMargin) {
        if (AreJoined(piece.slot, other.slot)) return;
        // Boxes that are apart on any axis cannot share a cell, which spares the walk over the
        // cells.
        if (glm::any(glm::greaterThan(glm::max(piece.bounds.min, other.bounds.min),
                                      glm::min(piece.bounds.max, other.bounds.max))))
            return;
        const auto overlap = FindCells(piece, [&](Cell cell) {
            const Vec3 point = CentreOf(cell);
            // The smaller of x and z is the distance to the nearer wall. Against the shell, cells
            // within .3 of a wall are let off; between pieces the margin is 0.
            return point.y > rugHeight && glm::min(point.x, point.z) > wallMargin && other.voxels.IsSolid(cell);
        });
        if (overlap) Report(piece, fmt::format("pokes through {} {}", other.Name(), Describe(*overlap)));
    }

    void CheckOverlaps(const Solid& piece) {
        CheckOverlap(piece, shell, wallTrimDepth);
        for (const Solid& other : pieces) {
            // Each pair of slots is tested from the lower number only, so a clash is reported
            // once. Variants of one slot are never shown together and are not compared.
            if (other.slot > piece.slot) CheckOverlap(piece, other, 0);
        }
    }

    void CheckAnimal(const Solid& piece) {
        const AnimalDesign& design = room.animal;
        const bool joined = Has(design.joins, piece.slot);
        // With a roam of 1 and a scale of .5 the radius is 1.375, and the cells that matter are
        // between .15 and 1.3 above the seat.
        const float radius = design.roam + animalRadius * design.scale;
        const auto inTheWay = FindCells(piece, [&](Cell cell) {
            const Vec3 offset = CentreOf(cell) - design.seat;
            return offset.y > rugHeight && offset.y < animalHeight * design.scale &&
                   std::hypot(offset.x, offset.z) < radius;
        });
        if (inTheWay && !joined)
            Report(piece,
                   fmt::format("is within {:.2f} of the animal's seat, in its way, {}", radius, Describe(*inTheWay)));
        // The share of the animal's own pixels where the piece is nearer to the camera. The floor
        // of 1 avoids dividing by zero when no animal is drawn.
        const float hidden =
            1.f * CountPixels(animal, [&](std::size_t i) { return piece.view.depths[i] > animal.depths[i]; }) /
            glm::max(1, CountPixels(animal, [](std::size_t) { return true; }));
        // A piece that the animal is joined to may stand in its way and may hide up to 36% of it
        // instead of 12%.
        if (hidden > mostHiddenAnimal * (joined ? 3 : 1))
            Report(piece, fmt::format("hides {:.0f}% of the animal", 100 * hidden));
    }

    // Judged against each other slot's most concealing variant, the shell and the animal.
    void CheckShown(const Solid& piece) {
        const std::vector<float>& own = piece.view.depths;
        std::vector<bool> covered(own.size());
        // Counts only pixels that nothing has covered yet, so a pixel is blamed on the first thing
        // found to hide it. The .02 keeps surfaces at almost the same depth from hiding each
        // other.
        const auto coveredBy = [&](const DepthMap& other) {
            return CountPixels(piece.view,
                               [&](std::size_t i) { return !covered[i] && other.depths[i] > own[i] + .02f; });
        };
        const auto cover = [&](const DepthMap& other) {
            for (std::size_t i = 0; i < own.size(); ++i) covered[i] = covered[i] || other.depths[i] > own[i] + .02f;
        };
        const auto shownCount = [&] { return CountPixels(piece.view, [&](std::size_t i) { return !covered[i]; }); };
        cover(shell.view);
        // Taken after the shell but before all else: the share is of what could be seen in an
        // otherwise bare room.
        const int whole = shownCount();
        std::string culprits;
        if (coveredBy(animal) > whole / 10) culprits += ", the animal";
        cover(animal);
        for (int slot = 0; slot < furnitureSlotCount; ++slot) {
            if (slot == piece.slot) continue;
            // The worst variant is chosen by what it hides beyond the slots already handled, then
            // covers its pixels before the next slot is judged.
            const Solid& worst = *std::ranges::max_element(VariantsOf(slot), {},
                                                           [&](const Solid& other) { return coveredBy(other.view); });
            if (coveredBy(worst.view) > whole / 10) culprits += ", " + worst.Name();
            cover(worst.view);
        }
        // Both limits must be met. If 60 of 196 pixels show, the area of .31 is enough but the
        // share of 31% is not.
        const float area = shownCount() / (pixelsPerUnit * pixelsPerUnit),
                    share = 1.f * shownCount() / glm::max(1, whole);
        if (area < smallestTapArea || share < smallestShownShare)
            Report(piece, fmt::format("is too small or hidden to tap: {:.0f}% of it shows, {:.2f} square units{}",
                                      100 * share, area, culprits.empty() ? "" : "; behind" + culprits.substr(1)));
    }

    const RoomDesign& room;
    const Solid shell;
    const DepthMap animal;
    std::vector<Solid> pieces; // By slot, then variant.
    std::vector<std::string> faults;
};

} // namespace

std::vector<std::string> FindFitFaults(const RoomDesign& room) {
    return FitCheck(room).Run();
}

} // namespace housing
