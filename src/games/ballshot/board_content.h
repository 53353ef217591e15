#pragma once

#include <vector>

#include "engine/scene/templates.h"
#include "games/ballshot/level_record.h"

namespace ballshot {

using Objects = std::vector<engine::Ref<engine::Object>>;

// An instance of the template at that point of the parent; null when the template is not set.
engine::Object* Spawn(const engine::Layout& layout, engine::Object& parent, engine::Vec3 at = {});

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
class InGameTheme : public engine::Component {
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
    engine::Layout TaPrefab, SqPrefab, ClPrefab, WallPrefab;

    const engine::Layout& ObstaclePrefab(ballshot::ObstacleKind kind) const;
};
