#pragma once

#include <vector>

#include "engine/scene/templates.h"
#include "games/ballshot/level_record.h"

namespace ballshot {

using Objects = std::vector<engine::Ref<engine::Object>>;

// One list for each kind of obstacle, in record order.
struct ObstacleLists {
    Objects ListTa, ListCl, ListSq, ListWall;

    Objects& ListOf(ObstacleKind kind);
    // Of every kind.
    void DestroyObstacles();
};

struct ObstacleTemplates {
    engine::Layout TaPrefab, ClPrefab, SqPrefab, WallPrefab;

    const engine::Layout& ObstaclePrefab(ObstacleKind kind) const;
};

// An instance of the template at that point of the parent; null when the template is not set.
engine::Object* Spawn(const engine::Layout& layout, engine::Object& parent, engine::Vec3 at = {});

// As Spawn, for an aid that is shown later, at that order. The template must be set.
engine::Object& SpawnHidden(const engine::Layout& layout, engine::Object& parent, int order);
// Destroys those that still exist, and empties the list.
void DestroyAll(Objects& objects);

std::vector<engine::Vec3> PositionsOf(const Objects& objects);

// Turns the object so that its up axis points that way.
void PointUp(engine::Object& object, engine::Vec2 way);

// A piece of a constellation, which grows from one point of the parent to another.
engine::Object& DrawSegment(const engine::Layout& line, engine::Object& parent, engine::Vec3 from, engine::Vec3 to,
                            float seconds);

} // namespace ballshot

// Tells a board logic where the board's balls and walls are, and what its pieces and effects are made from.
class InGameTheme : public engine::Component, public ballshot::ObstacleTemplates {
public:
    engine::Ref<engine::Object> ballToShoot;
    engine::Ref<engine::Object> mainObstacle; // The second ball of the mirrored variants.
    ballshot::Objects walls;
    ballshot::Objects dynamicObjects;
    ballshot::Objects initialDiamonds;

    engine::Layout arrowPrefab, diamondPrefab, constellationLinePrefab;
    engine::Layout itemAppearParticlePrefab, itemObtainParticlePrefab, itemObtainLargeParticlePrefab,
        itemClearParticlePrefab;
    engine::Layout ballSwapParticlePrefab, swipePointGuidePrefab, shootingTrailPrefab;
    engine::Layout wallCollisionFXPrefab, ballCollisionFXPrefab;

    // A board may fill these in; no logic reads them.
    ballshot::Objects ballsToShoot, mainObstacles;
    std::vector<engine::Layout> diamondFootPrintPrefabs;
    engine::Layout diamondInfectedPrefab;
};
