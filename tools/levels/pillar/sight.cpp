/*
 * Reduces the running level to what a player would steer by: the ball, the pillars, the points to
 * reach and the shapes to avoid. Look sorts the placed pieces into goals and obstacles, using
 * Outline for the shapes, and then lets special cases replace the goals altogether. Those cases
 * run in order, so a shrinking piece overrules a breaking plank.
 */
#include "levels/pillar/sight.h"

#include <algorithm>

namespace pillar {

Capsule Capsule::Around(Vec2 centre, float angle, float length, float radius) {
    const Vec2 half = engine::Direction(angle) * length / 2.f;
    return {centre - half, centre + half, radius};
}

float Capsule::DistanceTo(Vec2 point) const {
    const Vec2 line = b - a;
    // The share is where the nearest point lies between a and b. From (0, 0) to (4, 0) with radius
    // 1, the point (6, 0) gives 1.5, clamped to 1, and so a distance of 2 - 1 = 1. Equal ends
    // would divide zero by zero, so they count as a circle.
    const float share = a == b ? 0 : std::clamp(glm::dot(point - a, line) / glm::dot(line, line), 0.f, 1.f);
    return glm::distance(point, a + line * share) - radius;
}

Capsule Outline(const Piece& piece, Vec2 at, float angle) {
    switch (piece.kind) {
        case PieceKind::Spinner: return {at, at, spinnerRadius};
        case PieceKind::Cage: return {at, at, cageRadius};
        case PieceKind::Sweeper: return Capsule::Around(at, angle, sweeperLength - 0.3f, 0.18f);
        // The line runs between the centres of the outer tiles. Three tiles give a line of 2 tiles
        // and, with the rounded ends, a length of 3.2; a single tile becomes a circle.
        default: return Capsule::Around(at, angle, (piece.tiles - 1) * tileSize, tileSize * 0.6f);
    }
}

Sight Look(const LevelField& field) {
    const engine::Object& ball = *field.ball->object;
    Sight sight{.ball = ball.WorldPosition(),
                .velocity = field.ball->thisRigidbody->velocity,
                .radius = ballRadius * ball.scale.x,
                .pillars = {field.leftPillar->object->position.y, field.rightPillar->object->position.y}};
    const auto pieces = field.camera->object->GetAllInChildren<PlacedPiece>();
    // With a place, asks for a cage laid at exactly that spot; without one, for any cage at all.
    const auto isCaged = [&pieces](std::optional<Vec2> place) {
        return std::ranges::any_of(pieces, [place](const PlacedPiece* other) {
            return other->piece.kind == PieceKind::Cage && (!place || other->piece.at == *place);
        });
    };
    for (const PlacedPiece* placed : pieces) {
        const Piece& piece = placed->piece;
        const Vec2 at = placed->object->WorldPosition();
        // Pieces that wait for a higher score are not out yet, so they are neither goals nor
        // obstacles.
        if (piece.after > field.clearScore) continue;
        if (piece.IsDeadly() || piece.kind == PieceKind::Cage || (piece.kind == PieceKind::Wall && !piece.onPlank)) {
            sight.obstacles.push_back(Outline(piece, at, placed->object->WorldAngle()));
        } else if ((piece.IsItem() && !isCaged(piece.at)) || piece.kind == PieceKind::Grow ||
                   piece.kind == PieceKind::Shrink) {
            sight.goals.push_back(at);
        } else if (piece.kind == PieceKind::Parcel && isCaged({})) {
            // The parcel rolls ahead of the ball, so the ball aims short of the hoop.
            sight.goals.push_back(piece.to + Vec2{-glm::sign(piece.to.x), 0});
        }
    }
    // The way to the fish under a breaking plank is across its crack.
    const auto isFarBelow = [&sight](Vec2 goal) { return goal.y < sight.ball.y - 3.7f; };
    const bool canBreak = field.paddle->object->Get<Game::BreakingGamePaddle>() && field.paddle->PoseOver(Side::Left);
    if (canBreak && std::ranges::all_of(sight.goals, isFarBelow)) {
        // Near the middle the ball keeps its direction; further out it turns back. At x = 1.6 the
        // heading is -1.6, so the goal becomes -2.2 at the ball's own height.
        const float heading = std::abs(sight.ball.x) < 1 ? sight.velocity.x : -sight.ball.x;
        sight.goals = {{std::copysign(2.2f, heading), sight.ball.y}};
    }
    // A fish in a tunnel is out of reach until the ball has shrunk.
    const auto shrink = std::ranges::find(pieces, PieceKind::Shrink, [](auto* placed) { return placed->piece.kind; });
    // Drops all goals gathered above for as long as such a piece is among the camera's children.
    if (shrink != pieces.end()) sight.goals = {(*shrink)->piece.at};
    return sight;
}

} // namespace pillar
