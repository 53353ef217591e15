#pragma once

#include "engine/physics/physics_world.h"
#include "games/ballshot/level_record.h"
#include "games/ballshot/shot_rules.h"

// The solid side of the board, apart from its looks, so that the level tools shoot on the very same table.
namespace ballshot {

inline constexpr float pixelsPerUnit = 25;
inline constexpr engine::Vec2 boardHalfSize{13.28f, 17.24f};
inline constexpr float ballRadius = 1.6f;
inline constexpr float starRadius = 1.3f;
inline constexpr std::string_view wallTag = "Wall";
inline constexpr std::string_view shooterTag = "ShootingBall"; // Also its name.

// From the board's centre towards each of its four boundary walls.
inline constexpr std::array<engine::Vec2, 4> boardSides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

using Balls = std::vector<engine::Ref<engine::Body2D>>;

// At scale 1.
engine::Shape2D ObstacleShape(ObstacleKind kind);
engine::Shape2D ObstacleShape(ObstacleKind kind, const Placement& placement);

engine::Body2D& MakeBall(engine::Object& object);
void MakeStar(engine::Object& object);
void MakeObstacle(engine::Object& object, ObstacleKind kind);
// Puts the object on the middle of that side's inner edge.
void MakeBoundary(engine::Object& object, engine::Vec2 side);

void SetPlacement(engine::Object& object, const Placement& placement);
Placement PlacementOf(const engine::Object& object);

// Starts the physics afresh, so that a shot depends on where the balls lie and on nothing that went before.
void Launch(engine::Body2D& ball, engine::Vec2 velocity);

// The bodies of those objects that have one.
Balls BodiesOf(std::span<const engine::Ref<engine::Object>> objects);
Balls DynamicBodies(const engine::PhysicsWorld& world);

// One physics step's worth.
void ApplyResistance(const Balls& balls, const Resistance& resistance);
bool AnyAwake(const Balls& balls);

} // namespace ballshot
