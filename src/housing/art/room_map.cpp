/*
 * Turns rooms into small tagged maps, to place the buttons of unfurnished slots and to tell what a
 * tap hits. PlaceAnchors uses PinClearance, which draws each piece alone, so a piece counts even
 * where another hides it. TapMap draws the room as a whole, so each pixel holds only what is seen
 * there. Both use the same scale and camera, and MapPixel and MapPoint convert between room units
 * and pixels.
 */
#include "housing/art/room_map.h"

#include <algorithm>
#include <limits>

#include "housing/art/design/room_views.h"

namespace housing {
namespace {

using engine::Vec2;

// A room's map is then 96 by 104 pixels.
constexpr float pixelsPerUnit = 10;
constexpr int fingerReach = 3;          // Pixels of the map.
constexpr Vec2 anchorLimit{3.8f, 4.2f}; // Keeps a button over its room.

// Where a point of the room falls on a map of it, and back.
glm::ivec2 MapPixel(glm::ivec2 size, Vec2 point) {
    // Rows count downwards while y goes up, hence the minus. On a map of 96 by 104 the point 1.25,
    // -2 falls on pixel 60, 72.
    return glm::floor(Vec2(size) / 2.f + Vec2(point.x, -point.y) * pixelsPerUnit);
}

Vec2 MapPoint(glm::ivec2 size, glm::ivec2 pixel) {
    // Gives the middle of the pixel, so a round trip can shift a point by up to half a pixel: 60,
    // 72 comes back as 1.25, -2.05.
    return (Vec2(pixel) + .5f - Vec2(size) / 2.f) * Vec2(1, -1) / pixelsPerUnit;
}

// Low on the piece, so that the button stands where the piece will.
Vec2 FootOfPiece(const RoomDesign& room, int slot) {
    // Uses variant A, as the base piece may be empty. The point is a fifth of the height above the
    // bottom; an empty piece gives the middle of the picture.
    const engine::Bounds bounds = engine::BuildMesh(room.Piece(slot, 1), 1).BoundsIn();
    if (bounds.Empty()) return {};
    return ProjectInRoom(bounds.Centre() - engine::Vec3(0, bounds.Size().y * .3f, 0));
}

// For each slot, a count of the map's pixels that another slot's piece covers, summed from the top left corner, so
// that whether a pin's rectangle is clear takes four look-ups.
class PinClearance {
public:
    PinClearance(const RoomDesign& room, const Furnishing& shown) : size(glm::round(roomFrame * pixelsPerUnit)) {
        // One bit per slot for each pixel, so the slots must fit in 16 bits.
        std::vector<std::uint16_t> slotsAt(size.x * size.y);
        for (int slot = 0; slot < furnitureSlotCount; ++slot) {
            const engine::Mesh mesh = engine::BuildMesh(room.Piece(slot, shown[slot]), 3);
            const engine::DepthMap map = engine::RenderDepth(mesh, RoomCamera(pixelsPerUnit));
            for (std::size_t i = 0; i < slotsAt.size(); ++i) slotsAt[i] |= (map.tags[i] != 0) << slot;
        }
        // An extra row and column of zeros at the top and left let the sums be read at the edge
        // without a special case.
        const glm::ivec2 summed = size + 1;
        for (int slot = 0; slot < furnitureSlotCount; ++slot) {
            std::vector<int>& sums = covered[slot];
            sums.assign(summed.x * summed.y, 0);
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    // Clears the slot's own bit: where slots 0 and 3 both lie, slot 3 still sees
                    // slot 0, but a pixel with only slot 3 is free for it.
                    const bool other = slotsAt[y * size.x + x] & ~(1 << slot);
                    // The areas above and to the left both contain the corner block, so it is
                    // taken off once.
                    sums[(y + 1) * summed.x + x + 1] =
                        other + sums[y * summed.x + x + 1] + sums[(y + 1) * summed.x + x] - sums[y * summed.x + x];
                }
            }
        }
    }

    glm::ivec2 Size() const { return size; }

    // Whether the pin of a slot at that anchor covers nothing of the others and stays in the picture. A pixel more
    // all round makes up for the map's coarseness.
    bool IsClear(int slot, Vec2 anchor) const {
        // The anchor is the middle of the pin's lower edge. The end is exclusive, so its 2 is one
        // to include the last pixel and one for the margin.
        const glm::ivec2 min = MapPixel(size, anchor + Vec2(-pinSize.x / 2, pinSize.y)) - 1;
        const glm::ivec2 end = MapPixel(size, anchor + Vec2(pinSize.x / 2, 0)) + 2;
        if (min.x < 0 || min.y < 0 || end.x > size.x || end.y > size.y) return false;
        const std::vector<int>& sums = covered[slot];
        const int width = size.x + 1;
        // The whole up to the end corner, less the parts above and to the left, plus the corner
        // that was taken off twice. The bounds check above keeps these look-ups inside the table.
        return sums[end.y * width + end.x] - sums[min.y * width + end.x] - sums[end.y * width + min.x] +
                   sums[min.y * width + min.x] ==
               0;
    }

private:
    glm::ivec2 size;
    std::array<std::vector<int>, furnitureSlotCount> covered;
};

} // namespace

std::array<Vec2, furnitureSlotCount> PlaceAnchors(const RoomDesign& room, const Furnishing& shown) {
    const PinClearance clearance(room, shown);
    const glm::ivec2 size = clearance.Size();
    std::vector<Vec2> points;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 point = MapPoint(size, {x, y});
            // Leaves 76 by 84 points to try.
            if (glm::all(glm::lessThanEqual(glm::abs(point), anchorLimit))) points.push_back(point);
        }
    }
    std::array<Vec2, furnitureSlotCount> anchors{};
    std::vector<Vec2> placed;
    for (int slot = 0; slot < furnitureSlotCount; ++slot) {
        const Vec2 foot = glm::clamp(FootOfPiece(room, slot), -anchorLimit, anchorLimit);
        anchors[slot] = foot;
        // A furnished slot keeps its foot as its anchor, and does not push the others away.
        if (shown[slot] != 0) continue;
        const auto fits = [&](Vec2 point) {
            // A little over the spacing, so that rounding cannot bring two buttons too close.
            const auto near = [point](Vec2 other) { return glm::distance(point, other) < anchorSpacing * 1.02f; };
            return clearance.IsClear(slot, point) && std::ranges::none_of(placed, near);
        };
        float nearest = std::numeric_limits<float>::max();
        for (const Vec2 point : points) {
            const float distance = glm::distance(point, foot);
            // The distance is compared first, so the dearer test runs only for points that would
            // be an improvement.
            if (distance >= nearest || !fits(point)) continue;
            anchors[slot] = point;
            nearest = distance;
        }
        // Lower slots choose first. If nothing fits, the foot stays as the anchor and later slots
        // still keep clear of it.
        placed.push_back(anchors[slot]);
    }
    return anchors;
}

TapMap::TapMap(const RoomDesign& room, const Furnishing& furnishing, bool withAnimal) {
    engine::Model model = room.Furnished(furnishing);
    if (withAnimal) model.Add(SeatedAnimal(room.animal));
    engine::DepthMap map = engine::RenderDepth(engine::BuildMesh(model, pixelsPerUnit), RoomCamera(pixelsPerUnit));
    size = map.size;
    tags = std::move(map.tags);
}

int TapMap::PickedAt(glm::ivec2 pixel) const {
    static_assert(animalTag - 1 == pickedAnimal && pickedNothing == -1);
    const bool inside = pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y;
    // Tags are one more than what is picked: 0 becomes nothing, 4 becomes slot 3 and 11 the
    // animal. Pixels off the map give nothing, so callers may search across its edge.
    return inside ? tags[pixel.y * size.x + pixel.x] - 1 : pickedNothing;
}

int TapMap::Pick(Vec2 point) const {
    // The clamp keeps a far point within integer range, yet still well outside the map, so it does
    // not snap to the edge.
    const glm::ivec2 centre = MapPixel(size, glm::clamp(point, -roomFrame, roomFrame));
    // Starting at 10 admits squared distances up to 9, which makes the search a disc: an offset of
    // 2, 2 counts, but 3, 3 does not.
    int picked = pickedNothing, nearest = fingerReach * fingerReach + 1;
    for (int y = -fingerReach; y <= fingerReach; ++y) {
        for (int x = -fingerReach; x <= fingerReach; ++x) {
            const int here = PickedAt(centre + glm::ivec2(x, y));
            if (here == pickedNothing || x * x + y * y >= nearest) continue;
            picked = here;
            nearest = x * x + y * y;
        }
    }
    return picked;
}

// Finds the pixel with the most of the same thing in the 7 by 7 square round it, which keeps the
// point off thin edges. Ties go to the first from the top left, and something that is not visible
// gives no point.
std::optional<Vec2> TapMap::PointOn(int picked) const {
    std::optional<Vec2> best;
    int mostAround = 0;
    for (int i = 0; i < size.x * size.y; ++i) {
        const glm::ivec2 pixel(i % size.x, i / size.x);
        if (PickedAt(pixel) != picked) continue;
        int around = 0;
        for (int y = -fingerReach; y <= fingerReach; ++y) {
            for (int x = -fingerReach; x <= fingerReach; ++x) around += PickedAt(pixel + glm::ivec2(x, y)) == picked;
        }
        if (around <= mostAround) continue;
        mostAround = around;
        best = MapPoint(size, pixel);
    }
    return best;
}

} // namespace housing
