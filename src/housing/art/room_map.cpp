#include "housing/art/room_map.h"

#include "housing/art/design/room_views.h"

namespace housing {
namespace {

using engine::Vec2;

constexpr float pixelsPerUnit = 10;
constexpr int fingerReach = 3;          // Pixels of the map.
constexpr Vec2 anchorLimit{3.8f, 4.2f}; // Keeps a button over its room.

void PushApart(Vec2& a, Vec2& b) {
    const float distance = glm::distance(a, b), wanted = anchorSpacing * 1.02f;
    if (distance >= wanted) return;
    const Vec2 push = (distance > 1e-3f ? (b - a) / distance : Vec2(1, 0)) * (wanted - distance) / 2.f;
    a = glm::clamp(a - push, -anchorLimit, anchorLimit);
    b = glm::clamp(b + push, -anchorLimit, anchorLimit);
}

} // namespace

std::array<Vec2, furnitureSlotCount> PlaceAnchors(const RoomDesign& room) {
    std::array<Vec2, furnitureSlotCount> anchors{};
    for (int slot = 0; slot < furnitureSlotCount; ++slot) {
        const engine::Bounds bounds = engine::BuildMesh(room.Piece(slot, 1), 1).BoundsIn();
        if (bounds.Empty()) continue;
        // Low on the piece, so that the button stands where the piece will.
        const engine::Vec3 point = bounds.Centre() - engine::Vec3(0, bounds.Size().y * .3f, 0);
        anchors[slot] = glm::clamp(ProjectInRoom(point), -anchorLimit, anchorLimit);
    }
    for (int round = 0; round < 30; ++round) {
        for (int a = 0; a < furnitureSlotCount; ++a) {
            for (int b = 0; b < a; ++b) PushApart(anchors[a], anchors[b]);
        }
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
    return inside ? tags[pixel.y * size.x + pixel.x] - 1 : pickedNothing;
}

int TapMap::Pick(Vec2 point) const {
    const glm::ivec2 centre =
        glm::floor(Vec2(size) / 2.f + glm::clamp(Vec2(point.x, -point.y), -roomFrame, roomFrame) * pixelsPerUnit);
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
        best = (Vec2(pixel) + .5f - Vec2(size) / 2.f) * Vec2(1, -1) / pixelsPerUnit;
    }
    return best;
}

} // namespace housing
