/*
 * Builds, places and destroys the pieces of a board for the board logic. Templates and lists are
 * picked by obstacle kind, and Spawn is the common way in for single pieces, hidden aids and
 * constellation lines.
 */
#include "games/ballshot/board_content.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "games/ballshot/board_physics.h"

namespace ballshot {

using namespace engine;

Objects& ObstacleLists::ListOf(ObstacleKind kind) {
    // The array order must match the values of ObstacleKind, here and in ObstaclePrefab, or pieces
    // would land in another kind's list.
    return *std::array{&ListTa, &ListCl, &ListSq, &ListWall}[static_cast<int>(kind)];
}

void ObstacleLists::DestroyObstacles() {
    for (const ObstacleKind kind : obstacleKinds) DestroyAll(ListOf(kind));
}

const Layout& ObstacleTemplates::ObstaclePrefab(ObstacleKind kind) const {
    return *std::array{&TaPrefab, &ClPrefab, &SqPrefab, &WallPrefab}[static_cast<int>(kind)];
}

Object* Spawn(const Layout& layout, Object& parent, Vec3 at) {
    if (!layout) return nullptr;
    return &Build(parent, "Piece", [&](Object& root) {
        // Set before the layout runs, so the layout already finds the root in place.
        root.position = at;
        layout(root);
    });
}

Object& SpawnHidden(const Layout& layout, Object& parent, int order) {
    Object& aid = *Spawn(layout, parent);
    aid.order = order;
    aid.SetActive(false);
    return aid;
}

void DestroyAll(Objects& objects) {
    for (const auto& object : std::exchange(objects, {}))
        if (object) object->Destroy();
}

std::vector<Vec3> PositionsOf(const Objects& objects) {
    std::vector<Vec3> positions;
    // Every entry must still exist, as none is tested.
    for (const auto& object : objects) positions.push_back(object->position);
    return positions;
}

void PointUp(Object& object, Vec2 way) {
    // An angle of 90 is straight up, where an unturned object already points, hence the 90 taken
    // off.
    object.SetWorldAngle(AngleOf(way) - 90);
}

Object& DrawSegment(const Layout& line, Object& parent, Vec3 from, Vec3 to, float seconds) {
    Object& segment = *Spawn(line, parent, from);
    // Art 200 pixels high at 100 pixels per unit is 2 units long, so a gap of 3 units needs a
    // scale of 1.5.
    const float drawnLength = segment.GetInChildren<Sprite>()->GetArt()->Size().y / pixelsPerUnit;
    PointUp(segment, to - from);
    segment.scale.y = 0;
    TweenScale(segment, {1, glm::distance(from, to) / drawnLength, 1}, seconds);
    return segment;
}

} // namespace ballshot
